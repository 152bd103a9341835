#include "Runtime/Engine/App/CountryCodeExtension.h"

#include "Runtime/Engine/App/CountryCodeUtils.h"
#include "Runtime/Engine/Helpers/StringExtension.h"

namespace Quorvik::Engine {

CountryCode CountryCodeExtension::ExtCountryCodeRegion(std::string_view regionName) {
    CountryCode code{};
    if (!StringExtension::ExtTryToEnum(regionName, code)) return CountryCode::GB;
    // The parse takes numbers too; one that names no country is no decision.
    for (const auto& member : EnumNames<CountryCode>::Members) {
        if (member.value == code) return code;
    }
    return CountryCode::GB;
}

CountryCode CountryCodeExtension::ExtCountryCodeZone(std::string_view zoneIdentifier) {
    CountryCode code = CountryCode::GB;
    CountryCodeUtils::TryFromTimeZone(zoneIdentifier, code);
    return code;
}

}  // namespace Quorvik::Engine
