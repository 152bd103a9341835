/*
 * Tells GUIPopupDefeat how to report this defeat, where its ads are placed and whether it is
 * limited to ads. It adds no fields and no description override.
 */
#pragma once

#include <string>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/GUI/GUIPopupDefeat.h"

// The defeat popup of a hit pedestrian.
class GUIPopupDefeatPedestrian : public GUIPopupDefeat<GUIPopupDefeatPedestrian> {
public:
    std::string AnalyticsDefeatReason() const override { return "pedestrian"; }
    std::string AnalyticsSpendEvent() const override { return ::AnalyticsManager::EventSpendDefeatPedestrian(); }
    // This defeat uses the Revive and Fail placements; neither is named after the pedestrian.
    std::string PlacementInterstitial() const override { return AnalyticsSettings::PlacementInterRevive(); }
    std::string PlacementReward() const override { return AnalyticsSettings::PlacementRewardFail(); }
    bool AdsOnlyConfig() const override { return MigrateSetting::RewardsConfig().adsPopupDefeatPedestrian; }
};
