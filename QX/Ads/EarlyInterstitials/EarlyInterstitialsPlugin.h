#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "QX/Ads/AdsPluginBase.h"
#include "QX/Ads/EarlyInterstitials/EarlyIntersPriceFloorState.h"
#include "QX/Ads/EarlyInterstitials/EarlyInterstitialsConditions.h"
#include "QX/Ads/EarlyInterstitials/EarlyInterstitialsConfig.h"
#include "QX/Ads/EarlyInterstitials/EarlyInterstitialsPriceFloorController.h"

namespace QX::Ads::EarlyInterstitials {

// Early units serve new players' first levels at a per-stage floor, discounted per show and kept
// across runs; late units take over after the last stage; no interstitial shows below the
// activation level. Rewrites the early and late units' progress ranges while it is active.
class EarlyInterstitialsPlugin : public AdsPluginBase {
public:
    EarlyInterstitialsPlugin(IAdsController& adsController, EarlyInterstitialsConfig config);

    const EarlyInterstitialsConfig& Config() const { return config_; }
    int32_t CurrentLevel() const { return SessionValues().GameProgress(); }
    bool IsPluginActive() const { return IsEnabled() && !Mute(); }
    // The early units with their states, in order.
    std::vector<IUnitStates::Entry> UnitStates() const { return states_.Entries(); }
    // The current stage's floor; none while inactive or past the stages.
    std::optional<double> ComputeEarlyUnitsPriceFloor() const;

    void UpdateConfig(EarlyInterstitialsConfig config);
    // For a host that shuts down: the disable that follows keeps the saved discounts (a disable
    // while the game runs erases them).
    void KeepSavedStatesOnDisable() { keepSavedStates_ = true; }
    void OnGameProgressChanged(int32_t oldLevel, int32_t newLevel) override;
    void OnAdShown(Providers::IAdUnit& adUnit, const Placement& placement, const AdCallbackResult& result) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyUnitsProperties(const std::vector<std::string>& units,
                              const std::optional<EarlyInterstitialsConfig::UnitProperties>& properties);
    void SyncSharedUnitsPropertiesWithPluginState();

    EarlyInterstitialsConfig config_;
    std::unique_ptr<EarlyInterstitialsConditions> conditions_;
    EarlyIntersPriceFloorState states_;
    EarlyInterstitialsPriceFloorController priceFloors_;
    bool keepSavedStates_ = false;
};

}  // namespace QX::Ads::EarlyInterstitials
