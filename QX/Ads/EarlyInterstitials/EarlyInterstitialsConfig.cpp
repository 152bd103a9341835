/*
 * Looks up the stage for a level and the group and flags for a unit id, comparing ids through
 * AdIdComparer; stage lookups rely on SortStages having run first.
 */
#include "QX/Ads/EarlyInterstitials/EarlyInterstitialsConfig.h"

#include <algorithm>

#include "QX/Ads/Tools/AdIdComparer.h"

namespace QX::Ads::EarlyInterstitials {

namespace {

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::any_of(ids.begin(), ids.end(), [&](const std::string& each) { return Tools::AdIdComparer::Equals(each, id); });
}

}  // namespace

void EarlyInterstitialsConfig::SortStages() {
    // The stable sort keeps the given order for equal MaxLevel values, so the earlier of two such
    // stages is the one GetStage finds.
    std::stable_sort(Stages.begin(), Stages.end(), [](const Stage& a, const Stage& b) { return a.MaxLevel < b.MaxLevel; });
}

// With MaxLevel 5 and 10, level 4 gives the first stage, 5 the second and 10 null. The pointer
// leads into Stages, so it must not outlive a change to that vector.
const EarlyInterstitialsConfig::Stage* EarlyInterstitialsConfig::GetStage(int32_t level) const {
    for (const auto& stage : Stages)
        if (stage.MaxLevel > level) return &stage;
    return nullptr;
}

bool EarlyInterstitialsConfig::IsEarlyUnit(const std::string& id) const { return Holds(EarlyUnitIds, id); }
bool EarlyInterstitialsConfig::IsLateUnit(const std::string& id) const { return Holds(LateUnitIds, id); }

EarlyInterstitialUnitFlags EarlyInterstitialsConfig::GetUnitFlags(const std::string& id) const {
    if (!UnitFlagsMap) return EarlyInterstitialUnitFlags::None;
    // The first matching entry wins; its flags are not merged with those of later duplicates.
    for (const auto& entry : *UnitFlagsMap)
        if (Tools::AdIdComparer::Equals(entry.UnitId, id)) return entry.Flags;
    return EarlyInterstitialUnitFlags::None;
}

}  // namespace QX::Ads::EarlyInterstitials
