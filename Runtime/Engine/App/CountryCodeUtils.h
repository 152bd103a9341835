#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Runtime/Engine/App/CountryCode.h"

namespace Quorvik::Engine {

// The country of a time-zone identifier, from the zone table embedded in the program.
class CountryCodeUtils {
public:
    // Identifiers compare exactly, letter case included.
    static const std::unordered_map<std::string, std::string>& TimeZone2CountryCode();
    static const std::vector<std::pair<std::string, std::string>>& CountryCode2TimeZone();

    // False and GB when the identifier is not a listed zone.
    static bool TryFromTimeZone(std::string_view identifier, CountryCode& code);
};

}  // namespace Quorvik::Engine
