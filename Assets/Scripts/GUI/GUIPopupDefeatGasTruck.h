/*
 * Gives GUIPopupDefeat the answers for this kind of defeat, namely the analytics names, ad
 * placements and ads-only switch, and keeps no state of its own. The description is left to the
 * base.
 */
#pragma once

#include <string>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/GUI/GUIPopupDefeat.h"

// The defeat popup of a crashed gas truck.
class GUIPopupDefeatGasTruck : public GUIPopupDefeat<GUIPopupDefeatGasTruck> {
public:
    std::string AnalyticsDefeatReason() const override { return "gas_truck"; }
    std::string AnalyticsSpendEvent() const override { return ::AnalyticsManager::EventSpendDefeatGasTruck(); }
    std::string PlacementInterstitial() const override { return AnalyticsSettings::PlacementInterGasTruck(); }
    std::string PlacementReward() const override { return AnalyticsSettings::PlacementRewardGasTruck(); }
    // Asks the rewards config anew each time instead of storing the flag.
    bool AdsOnlyConfig() const override { return MigrateSetting::RewardsConfig().adsPopupDefeatGasTruck; }
};
