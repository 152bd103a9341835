/*
 * Fills in what GUIPopupDefeat leaves to this kind of defeat: the analytics reason and spend
 * event, the ad placements, the ads-only switch and the description. Passing the class itself as
 * the template argument ties the base to this popup type.
 */
#pragma once

#include <string>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/GUI/GUIPopupDefeat.h"

// The defeat popup of a fire truck too late.
class GUIPopupDefeatFireTruck : public GUIPopupDefeat<GUIPopupDefeatFireTruck> {
public:
    std::string AnalyticsDefeatReason() const override { return "fire_truck"; }
    std::string AnalyticsSpendEvent() const override { return ::AnalyticsManager::EventSpendDefeatFireTruck(); }
    std::string PlacementInterstitial() const override { return AnalyticsSettings::PlacementInterFireTruck(); }
    std::string PlacementReward() const override { return AnalyticsSettings::PlacementRewardFireTruck(); }
    // Read from the rewards config at each call, so no copy is kept here.
    bool AdsOnlyConfig() const override { return MigrateSetting::RewardsConfig().adsPopupDefeatFireTruck; }
    void SetupDescription(const ReviveConfig& config) override;

    Vantor::Ref<Quorvik::Engine::GUIText> textBuy;
};
