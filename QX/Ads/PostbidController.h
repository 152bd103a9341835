#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "QX/Ads/AdsControllerConfig.h"
#include "QX/Ads/AdUnits.h"
#include "QX/Ads/IAdsSessionValues.h"
#include "QX/Ads/Tools/MultiUnitSelection.h"
#include "QX/Ads/Tools/PostbidPriceFloorState.h"

namespace QX::Ads {

// Keeps one price floor per postbid unit, moves it with the reference and postbid load
// results, starts postbid units once a reference revenue exists, burns postbid ads below the
// burn threshold and counts postbid shows in a row.
class PostbidController {
public:
    using Trigger = Tools::PostbidPriceFloorState::Trigger;

    PostbidController(const AdUnits& adUnits, IAdsSessionValues& sessionValues,
                      std::shared_ptr<AdsControllerConfig> config)
        : adUnits_(adUnits), sessionValues_(sessionValues), config_(std::move(config)) {}

    void InitializeAdUnits();
    // Null units are refused ("Check logic").
    void OnAdLoaded(Providers::IAdUnit* loadedUnit);
    void OnAdLoadFailed(Providers::IAdUnit* failedUnit, const AdFailure& failure);
    void OnInterstitialAdShown(Providers::IAdUnit& adUnit);
    void OnRewardedAdShown(Providers::IAdUnit& adUnit);
    void TryStartupLoading(std::string* report);
    // Interstitial or Rewarded; another kind is refused ("Check logic") with false / Disable.
    bool ShouldUsePostbid(Ad adType) const;
    Tools::MultiUnitSelection::PostbidStrategy GetPostbidStrategy(Ad adType) const;

    // The highest USD revenue among the ready main units of the kind.
    std::optional<double> HighestReferenceRevenue(Ad type) const;
    // The floor state of a postbid unit, or null.
    const Tools::PostbidPriceFloorState* State(const std::string& adUnitId) const;
    bool IsNoFill(const std::string& adUnitId) const { return noFillUnits_.count(adUnitId) > 0; }

    // A network revenue that can be compared: finite and not negative; else none.
    static std::optional<double> UsableRevenue(const std::optional<double>& revenue);
    // The loaded ad's revenue when it is in USD (and usable).
    static std::optional<double> UsdRevenue(const Providers::IAdUnit& adUnit);

private:
    bool Enabled() const { return config_ && config_->Postbid() && config_->Postbid()->Enabled; }
    bool IsSupported(Ad adType) const;
    AdUnitList<Providers::IAdUnit> Units(Ad type, AdChannel channel) const { return adUnits_.Get(type, channel); }
    void UpdateState(Providers::IAdUnit& adUnit, Trigger trigger, std::optional<double> triggerRevenue);
    void TryStartupAdUnit(Providers::IAdUnit& adUnit);
    static bool Satisfies(const Providers::IAdUnit& adUnit, double floor);

    const AdUnits& adUnits_;
    IAdsSessionValues& sessionValues_;
    std::shared_ptr<AdsControllerConfig> config_;
    std::map<std::string, Tools::PostbidPriceFloorState> priceFloorStates_;
    std::set<std::string> noFillUnits_;
    std::set<std::string> startedPostbidUnits_;
};

}  // namespace QX::Ads
