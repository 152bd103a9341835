/*
 * Connects the early-interstitials config to the ads controller, the units' progress ranges and
 * the price floors. Enabling loads the saved states, writes the ranges, registers the early units
 * and applies the current stage's floor. After that, ad shows and level changes are passed to the
 * price floor controller while the plugin is enabled and not muted. UpdateConfig swaps the config
 * in a running plugin and repeats the range and floor steps.
 */
#include "QX/Ads/EarlyInterstitials/EarlyInterstitialsPlugin.h"

#include <set>

#include "QX/Ads/AdUnits.h"
#include "QX/Ads/AdsControllerConfig.h"
#include "QX/Ads/Tools/AdIdComparer.h"
#include "QX/Ads/Tools/AdsDebug.h"

namespace QX::Ads::EarlyInterstitials {

using Tools::AdsDebug;

EarlyInterstitialsPlugin::EarlyInterstitialsPlugin(IAdsController& adsController, EarlyInterstitialsConfig config)
    : AdsPluginBase(adsController), config_(std::move(config)), priceFloors_(states_) {
    // GetStage takes the first match, so the stages must be in order before anything asks for a
    // level.
    config_.SortStages();
    conditions_ = std::make_unique<EarlyInterstitialsConditions>(*this);
    SetExtraConditions(conditions_.get());
}

std::optional<double> EarlyInterstitialsPlugin::ComputeEarlyUnitsPriceFloor() const {
    if (!IsPluginActive()) return std::nullopt;
    const auto* stage = config_.GetStage(CurrentLevel());
    return stage ? std::optional<double>(stage->PriceFloor) : std::nullopt;
}

void EarlyInterstitialsPlugin::ApplyUnitsProperties(const std::vector<std::string>& units,
                                                    const std::optional<EarlyInterstitialsConfig::UnitProperties>& properties) {
    // Absent properties leave the units' current ranges as they are; they do not reset them.
    if (!properties || !AdUnits()) return;
    for (const auto& id : units) {
        auto unit = AdUnits()->FindUnit(id);
        auto settings = unit ? unit->Settings() : nullptr;
        if (!settings) continue;
        settings->ProgressToLoad = Tools::RangeFilter(properties->FromProgressToLoad, std::nullopt);
        settings->ProgressToShow = Tools::RangeFilter(properties->FromProgressToShow, std::nullopt);
    }
}

void EarlyInterstitialsPlugin::SyncSharedUnitsPropertiesWithPluginState() {
    ApplyUnitsProperties(config_.EarlyUnitIds, IsPluginActive() ? config_.EnabledProperties : config_.DisabledProperties);
    // Runs second, so for an id in both lists these ranges replace the ones just written, when
    // DisabledProperties is present.
    ApplyUnitsProperties(config_.LateUnitIds, config_.DisabledProperties);
}

void EarlyInterstitialsPlugin::OnEnable() {
    // Loaded before the units are added, because priceFloors_ works on the same states_ and should
    // find the saved multipliers there.
    if (AdUnits()) states_.Load(*AdUnits());
    SyncSharedUnitsPropertiesWithPluginState();
    if (AdUnits())
        for (const auto& unit : AdUnits()->AllFullscreenAdUnits())
            if (unit && config_.IsEarlyUnit(unit->AdUnitId())) priceFloors_.AddUnit(unit);
    priceFloors_.UpdatePriceFloor(ComputeEarlyUnitsPriceFloor(), false, CurrentLevel());
}

void EarlyInterstitialsPlugin::OnDisable() {
    SyncSharedUnitsPropertiesWithPluginState();
    if (!keepSavedStates_) priceFloors_.RemovePriceFloors();
}

void EarlyInterstitialsPlugin::OnAdShown(Providers::IAdUnit& adUnit, const Placement&, const AdCallbackResult&) {
    if (!IsPluginActive()) return;
    priceFloors_.OnAdShown(adUnit, config_.PriceFloorReductionMultiplier);
}

void EarlyInterstitialsPlugin::OnGameProgressChanged(int32_t oldLevel, int32_t newLevel) {
    if (!IsPluginActive()) return;
    const auto* oldStage = config_.GetStage(oldLevel);
    const auto* newStage = config_.GetStage(newLevel);
    // Compares addresses within the same Stages vector, so two stages with equal floors still
    // count as a change. With MaxLevel 5 and 10, going from 4 to 5 updates the floor alone, while
    // 9 to 10 passes no floor and also syncs the conditions.
    if (oldStage != newStage) {
        AdsDebug::Log("Early interstitials stage changed");
        priceFloors_.UpdatePriceFloor(newStage ? std::optional<double>(newStage->PriceFloor) : std::nullopt, true,
                                      CurrentLevel());
    }
    if (conditions_->ShouldSyncConditions(oldLevel, newLevel)) Controller().SyncConditions();
}

void EarlyInterstitialsPlugin::UpdateConfig(EarlyInterstitialsConfig config) {
    // The old config is kept until the end of the call, since its ids and disabled ranges are
    // needed to reset its units.
    EarlyInterstitialsConfig old = std::move(config_);
    config_ = std::move(config);
    config_.SortStages();
    // A disabled plugin just stores the config; OnEnable applies it later.
    if (!IsEnabled()) return;
    std::vector<std::string> named;
    for (const auto* list : {&old.EarlyUnitIds, &old.LateUnitIds})
        for (const auto& id : *list) {
            bool seen = false;
            for (const auto& each : named) seen = seen || Tools::AdIdComparer::Equals(each, id);
            if (!seen) named.push_back(id);
        }
    // The reset must come before the sync: a unit dropped from the lists is left with the old
    // disabled ranges, while one still named gets the new ones on top. The other order would
    // overwrite the new ranges.
    ApplyUnitsProperties(named, old.DisabledProperties);
    SyncSharedUnitsPropertiesWithPluginState();
    Controller().SyncConditions();
    priceFloors_.UpdatePriceFloor(ComputeEarlyUnitsPriceFloor(), false, CurrentLevel());
    if (!Controller().IsReadyToLoadAds() || !IsPluginActive() || !config_.IsEarlyLevel(CurrentLevel()) || !AdUnits())
        return;
    auto step = Controller().Config() ? Controller().Config()->AdUnitsPreloadInterval() : Quorvik::Engine::TimeSpan::zero();
    auto delay = Quorvik::Engine::TimeSpan::zero();
    for (const auto& id : config_.EarlyUnitIds) {
        auto unit = AdUnits()->FindUnit(id);
        if (!unit || unit->Status() != Providers::AdUnitStatus::Empty) continue;
        unit->ScheduleLoad(delay);
        // Grows just after a scheduled load, so skipped units leave no gap: with a step of 2
        // seconds and the second of three units not empty, the loads start at 0 and 2 seconds.
        delay += step;
    }
}

}  // namespace QX::Ads::EarlyInterstitials
