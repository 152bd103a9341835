#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "QX/Privacy/AgeTreatmentGroup.h"

namespace QX::Privacy {

enum class RestrictionMode : int32_t { Allowed = 0, Blocked = 1 };

// Bit flags; 0 is none.
enum class EligibilitySource : int32_t { None = 0, Jurisdiction = 1, GeoIp = 2 };

std::string_view Name(AgeTreatmentGroup group);
std::string_view Name(RestrictionMode mode);
// "Jurisdiction", "GeoIp"; a combination as "Jurisdiction, GeoIp"; none as "0".
std::string Name(EligibilitySource source);
// All bits of `source` are set in `sources`.
bool HasSource(EligibilitySource sources, EligibilitySource source);

struct AgeTreatment {
    RestrictionMode AppEntry = RestrictionMode::Allowed;
    RestrictionMode TargetedAds = RestrictionMode::Allowed;
    RestrictionMode AdjustCoppa = RestrictionMode::Allowed;

    AgeTreatment() = default;
    AgeTreatment(RestrictionMode appEntry, RestrictionMode targetedAds, RestrictionMode adjustCoppa)
        : AppEntry(appEntry), TargetedAds(targetedAds), AdjustCoppa(adjustCoppa) {}
    // "{AppEntry: Allowed, TargetedAds: Blocked, AdjustCoppa: Allowed}"
    std::string ToString() const;
    bool operator==(const AgeTreatment&) const = default;
};

// Ordinal comparison without regard to ASCII letter case.
struct CaseInsensitiveLess {
    bool operator()(const std::string& left, const std::string& right) const;
};

// The regional age rules document in memory.
struct AgeRestrictionsConfig {
    struct RegionRestrictions {
        EligibilitySource EligibilitySources = EligibilitySource::None;
        AgeTreatmentGroup AppEntry = AgeTreatmentGroup::B;
        AgeTreatmentGroup TargetedAds = AgeTreatmentGroup::B;
        AgeTreatmentGroup AdjustCoppa = AgeTreatmentGroup::B;
    };

    std::map<std::string, RegionRestrictions, CaseInsensitiveLess> Regions;
    AgeTreatment Defaults;

    static constexpr std::size_t MaxBytes = 1u << 20;
    static constexpr int32_t MaxDepth = 16;

    enum class ReadResult { Read, Null, Invalid };
    // Reads the document's text: `Null` for the JSON literal null (no document), `Invalid` with
    // the reason for anything else that does not read (not JSON, another shape, a name or number
    // out of range, over MaxBytes or MaxDepth). `out` changes only when it reads.
    static ReadResult Read(std::string_view text, AgeRestrictionsConfig& out, std::string& error);
};

}  // namespace QX::Privacy
