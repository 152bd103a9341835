#pragma once

#include <memory>
#include <optional>
#include <string>

#include "QX/Ads/AppLovin/IApplovinAdsSettings.h"
#include "QX/Ads/Providers/IBannerAdUnit.h"
#include "QX/Ads/Providers/SdkAdUnit.h"

namespace QX::Ads::Providers {

// The MAX banner: created once at the bottom centre, then refreshed by the SDK itself; shown and
// hidden by the controller's banner logic.
class ApplovinBannerAdUnit : public SdkAdUnit<IBannerAdUnit> {
public:
    ApplovinBannerAdUnit(const Config::AdUnitSettings& adUnitSettings, std::shared_ptr<IApplovinAdsSettings> settings);
    ~ApplovinBannerAdUnit() override;

    Ad Type() const override { return Ad::Banner; }
    const Placement& CurrentPlacement() const { return placement_; }

    void Load() override;
    bool SetPriceFloor(std::optional<double> cpi) override;
    void Show(const Placement& placement) override;
    void Hide() override;
    void SetRefreshRate(Quorvik::Engine::TimeSpan refreshRate) override;

private:
    std::shared_ptr<IApplovinAdsSettings> settingsAsset_;
    std::optional<double> cpm_;
    bool isCreated_ = false;
    Placement placement_;
    Vantor::EventHandle loadedHandle_, failedHandle_, revenueHandle_;
};

}  // namespace QX::Ads::Providers
