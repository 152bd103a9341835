/*
 * Answers the questions GUIPopupDefeat asks about this defeat: how analytics names it, which
 * placements its ads use and whether the config limits it to ads. It also overrides the
 * description step, which receives the revive config.
 */
#pragma once

#include <string>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/GUI/GUIPopupDefeat.h"

// The defeat popup of a level out of hearts.
class GUIPopupDefeatLives : public GUIPopupDefeat<GUIPopupDefeatLives> {
public:
    std::string AnalyticsDefeatReason() const override { return "not_enough_lives"; }
    std::string AnalyticsSpendEvent() const override { return ::AnalyticsManager::EventSpendDefeatLives(); }
    std::string PlacementInterstitial() const override { return AnalyticsSettings::PlacementInterLive(); }
    std::string PlacementReward() const override { return AnalyticsSettings::PlacementRewardDefeatLives(); }
    // The flag belongs to this defeat alone; the other defeat popups read their own.
    bool AdsOnlyConfig() const override { return MigrateSetting::RewardsConfig().adsPopupDefeatLives; }
    void SetupDescription(const ReviveConfig& config) override;

    Vantor::Ref<Quorvik::Engine::GUIText> descriptionBuyText;
};
