#pragma once

#include <string>

namespace Pelvane {

// The device language as a tag ("en-US" when unknown): three-part tags keep two parts, and a
// bare Chinese tag takes its script from the system language.
class LanguageCode {
public:
    static constexpr const char* ClassName = "com.pelvane.languageCode.LanguageCode";
    static std::string Get();
    // The rules above over one native answer.
    static std::string FromLocale(const std::string& locale, const std::string& systemLanguage);
};

}  // namespace Pelvane
