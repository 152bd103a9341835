/*
 * Reads and writes the developer overrides in the preferences store, and steps through their
 * values for a control that cycles. Nothing is cached here, so a change is seen at the next read,
 * and each setter saves at once. An unset override is a missing key rather than a special value.
 */
#include "QX/Privacy/AgeVerificationDebug.h"

#include "QX/Privacy/AgeVerificationFlow.h"
#include "QX/Utilities/DevLog.h"
#include "Vantor/Prefs/Prefs.h"

namespace QX::Privacy {

namespace {

// These names address values already stored on devices; renaming one loses the override saved
// under it.
constexpr const char* ForceKey = "ForceAgeRegulations";
constexpr const char* JurisdictionKey = "AgeVerificationDebugJurisdiction";
constexpr const char* GeoIpKey = "AgeVerificationDebugGeoIp";
constexpr const char* GroupKey = "OverrideTreatmentGroup";

// Empty text deletes the key, so clearing an override leaves nothing behind and the getters return
// their empty default.
void SetText(const char* key, const std::string& value) {
    if (value.empty())
        Vantor::Prefs::DeleteKey(key);
    else
        Vantor::Prefs::SetString(key, value);
    Vantor::Prefs::Save();
}

}  // namespace

bool AgeVerificationDebug::ForceAgeRegulations() { return Vantor::Prefs::GetInt(ForceKey, 0) != 0; }
void AgeVerificationDebug::SetForceAgeRegulations(bool value) {
    Vantor::Prefs::SetInt(ForceKey, value ? 1 : 0);
    Vantor::Prefs::Save();
}
std::string AgeVerificationDebug::OverrideJurisdiction() { return Vantor::Prefs::GetString(JurisdictionKey, ""); }
void AgeVerificationDebug::SetOverrideJurisdiction(const std::string& value) { SetText(JurisdictionKey, value); }
std::string AgeVerificationDebug::OverrideGeoIp() { return Vantor::Prefs::GetString(GeoIpKey, ""); }
void AgeVerificationDebug::SetOverrideGeoIp(const std::string& value) { SetText(GeoIpKey, value); }

std::optional<AgeTreatmentGroup> AgeVerificationDebug::OverrideTreatmentGroup() {
    if (!Vantor::Prefs::HasKey(GroupKey)) return std::nullopt;
    // The key exists at this point, so the default of -1 matters only when no integer can be read;
    // it then fails the range check below.
    const int32_t value = Vantor::Prefs::GetInt(GroupKey, -1);
    if (value < 0 || value > 4) {
        Utilities::DevLog::Warn(AgeVerificationFlow::LogCategory,
                                "Stored treatment group " + std::to_string(value) + " is out of range, no override");
        return std::nullopt;
    }
    return static_cast<AgeTreatmentGroup>(value);
}

void AgeVerificationDebug::SetOverrideTreatmentGroup(std::optional<AgeTreatmentGroup> value) {
    if (value)
        Vantor::Prefs::SetInt(GroupKey, static_cast<int32_t>(*value));
    else
        Vantor::Prefs::DeleteKey(GroupKey);
    Vantor::Prefs::Save();
}

std::string AgeVerificationDebug::NextRegion(const std::string& region) {
    if (region.empty()) return "US";
    if (region == "US") return "BR";
    if (region == "BR") return "AU";
    if (region == "AU") return "BY";
    return "";
}

std::optional<AgeTreatmentGroup> AgeVerificationDebug::NextGroup(std::optional<AgeTreatmentGroup> group) {
    // Unknown is a real override, distinct from no override, so the cycle passes through both.
    if (!group) return AgeTreatmentGroup::Unknown;
    if (*group == AgeTreatmentGroup::D) return std::nullopt;
    // Relies on the groups being numbered without gaps: B is 2, so the next is 3, which is C. D
    // has already left above.
    return static_cast<AgeTreatmentGroup>(static_cast<int32_t>(*group) + 1);
}

std::string AgeVerificationDebug::GroupName(AgeTreatmentGroup group) {
    static const char* const names[] = {"Unknown", "A", "B", "C", "D"};
    const auto index = static_cast<int32_t>(group);
    // The range check keeps a number cast from outside the enum from indexing past the five names.
    return index >= 0 && index <= 4 ? names[index] : "Unknown";
}

}  // namespace QX::Privacy
