/*
 * Supplies the ambulance crash's analytics texts, ad placements and ads-only switch to the shared
 * defeat popup, which does all the work.
 */
#pragma once

#include <string>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/GUI/GUIPopupDefeat.h"

// The defeat popup of a crashed ambulance.
class GUIPopupDefeatAmbulance : public GUIPopupDefeat<GUIPopupDefeatAmbulance> {
public:
    // Logged with the defeat result on retry and on a revive by coins, ad or tickets.
    std::string AnalyticsDefeatReason() const override { return "ambulance"; }
    std::string AnalyticsSpendEvent() const override { return ::AnalyticsManager::EventSpendDefeatAmbulance(); }
    std::string PlacementInterstitial() const override { return AnalyticsSettings::PlacementInterAmbulance(); }
    std::string PlacementReward() const override { return AnalyticsSettings::PlacementRewardAmbulance(); }
    // The ambulance shares the gas truck's switch.
    bool AdsOnlyConfig() const override { return MigrateSetting::RewardsConfig().adsPopupDefeatGasTruck; }
};
