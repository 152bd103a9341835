#pragma once

#include <string>
#include <string_view>

namespace Quorvik::Engine {

// Text lookups in the current language's table.
class LocaleExtension {
public:
    static std::string ExtLocale(std::string_view key);
    static std::string ExtLocaleOrKey(std::string_view key);
};

}  // namespace Quorvik::Engine
