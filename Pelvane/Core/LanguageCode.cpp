/*
 * Asks the native plugin for the device locale and shortens or completes the answer into a
 * language tag, using the engine's system language where the locale alone is not enough.
 */
#include "Pelvane/Core/LanguageCode.h"

#include <vector>

#include "Pelvane/Logs/ExceptionLog.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Services/Native/AndroidJavaClass.h"

namespace Pelvane {

std::string LanguageCode::Get() {
    std::string locale = "en-US";
    Vantor::AndroidJavaClass plugin(ClassName);
    if (plugin.Valid()) {
        const auto result = plugin.CallStatic("getDefaultLocale", {});
        // A successful but empty answer keeps "en-US" and logs nothing; only a failed call is
        // logged.
        if (result.ok && result.text && !result.text->empty()) locale = *result.text;
        else if (!result.ok) ExceptionLog::Write("AndroidJavaException", result.error);
    }
    return FromLocale(locale, Vantor::Device::Profile().systemLanguage);
}

std::string LanguageCode::FromLocale(const std::string& locale, const std::string& systemLanguage) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t dash = locale.find('-', start);
        // At the last part dash is npos, so the length is huge and substr takes everything left.
        parts.push_back(locale.substr(start, dash - start));
        if (dash == std::string::npos) break;
        start = dash + 1;
    }
    // "zh-Hans-CN" becomes "zh-Hans", so the script rule below sees only tags of one or two parts.
    if (parts.size() >= 3) return parts[0] + "-" + parts[1];
    if (locale.rfind("zh", 0) == 0) {
        if (systemLanguage == "ChineseSimplified") return "zh-Hans";
        if (systemLanguage == "ChineseTraditional") return "zh-Hant";
    }
    return locale;
}

}  // namespace Pelvane
