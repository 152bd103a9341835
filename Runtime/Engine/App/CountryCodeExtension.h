#pragma once

#include <string_view>

#include "Runtime/Engine/App/CountryCode.h"

namespace Quorvik::Engine {

// Countries from the platform's region and time-zone descriptors; GB when undecided.
class CountryCodeExtension {
public:
    // The region's two-letter ISO name, parsed in exact letter case.
    static CountryCode ExtCountryCodeRegion(std::string_view regionName);
    // The time zone's identifier, looked up in the zone table.
    static CountryCode ExtCountryCodeZone(std::string_view zoneIdentifier);
};

}  // namespace Quorvik::Engine
