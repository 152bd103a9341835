/*
 * Supplies GUIPopupDefeat with the analytics names, ad placements, ads-only switch and description
 * step for this defeat. The methods with bodies only return a literal or forward to settings.
 */
#pragma once

#include <string>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/GUI/GUIPopupDefeat.h"

// The defeat popup of a level out of moves.
class GUIPopupDefeatMoves : public GUIPopupDefeat<GUIPopupDefeatMoves> {
public:
    std::string AnalyticsDefeatReason() const override { return "not_enough_moves"; }
    std::string AnalyticsSpendEvent() const override { return ::AnalyticsManager::EventSpendDefeatMoves(); }
    // The placements here go by Retry and Defeat, so searching the settings for "Moves" won't find
    // them.
    std::string PlacementInterstitial() const override { return AnalyticsSettings::PlacementInterRetry(); }
    std::string PlacementReward() const override { return AnalyticsSettings::PlacementRewardDefeat(); }
    bool AdsOnlyConfig() const override { return MigrateSetting::RewardsConfig().adsPopupDefeatMoves; }
    void SetupDescription(const ReviveConfig& config) override;

    Vantor::Ref<Quorvik::Engine::GUIText> textMovesBuy;
};
