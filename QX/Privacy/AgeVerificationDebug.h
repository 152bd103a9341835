#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace QX::Privacy {

enum class TreatmentGroup : int32_t { Unknown = 0, A = 1, B = 2, C = 3, D = 4 };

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
    static std::optional<TreatmentGroup> OverrideTreatmentGroup();
    static void SetOverrideTreatmentGroup(std::optional<TreatmentGroup> value);

    // Empty -> "US" -> "BR" -> "AU" -> "BY" -> empty; any other value -> empty.
    static std::string NextRegion(const std::string& region);
    // Not set -> Unknown -> A -> B -> C -> D -> not set.
    static std::optional<TreatmentGroup> NextGroup(std::optional<TreatmentGroup> group);
    static std::string GroupName(TreatmentGroup group);
};

}  // namespace QX::Privacy
