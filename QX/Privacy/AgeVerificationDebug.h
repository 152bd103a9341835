#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "QX/Privacy/AgeTreatmentGroup.h"

namespace QX::Privacy {

// The developer overrides of the age verification, kept in the preferences store.
class AgeVerificationDebug {
public:
    static bool ForceAgeRegulations();
    static void SetForceAgeRegulations(bool value);
    // Empty: no override.
    static std::string OverrideJurisdiction();
    static void SetOverrideJurisdiction(const std::string& value);
    static std::string OverrideGeoIp();
    static void SetOverrideGeoIp(const std::string& value);
    // A stored number outside 0 to 4 reads as no override (logged).
    static std::optional<AgeTreatmentGroup> OverrideTreatmentGroup();
    static void SetOverrideTreatmentGroup(std::optional<AgeTreatmentGroup> value);

    // Empty -> "US" -> "BR" -> "AU" -> "BY" -> empty; any other value -> empty.
    static std::string NextRegion(const std::string& region);
    // Not set -> Unknown -> A -> B -> C -> D -> not set.
    static std::optional<AgeTreatmentGroup> NextGroup(std::optional<AgeTreatmentGroup> group);
    static std::string GroupName(AgeTreatmentGroup group);
};

}  // namespace QX::Privacy
