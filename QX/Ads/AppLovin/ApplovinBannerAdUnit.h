#pragma once

#include <memory>
#include <optional>
#include <string>

#include "QX/Ads/AppLovin/IApplovinAdsSettings.h"
#include "QX/Ads/Providers/IBannerAdUnit.h"

namespace QX::Ads::Providers {

// The MAX banner: created once at the bottom centre, then refreshed by the SDK itself; shown and
// hidden by the controller's banner logic.
class ApplovinBannerAdUnit : public IBannerAdUnit {
public:
    ApplovinBannerAdUnit(const Config::AdUnitSettings& adUnitSettings, std::shared_ptr<IApplovinAdsSettings> settings);
    ~ApplovinBannerAdUnit() override;

    const std::string& AdUnitId() const override { return adUnitId_; }
    std::shared_ptr<Config::AdUnitSettings> Settings() const override { return settings_; }
    void SetSettings(std::shared_ptr<Config::AdUnitSettings> settings) override { settings_ = std::move(settings); }
    Ad Type() const override { return Ad::Banner; }
    AdChannel Channel() const override { return channel_; }
    std::optional<AdDetails> LoadedAdDetails() const override { return loadedAdDetails_; }
    std::optional<AdFailure> LastFailure() const override { return lastFailure_; }
    AdUnitStatus Status() const override { return status_; }
    const Placement& CurrentPlacement() const { return placement_; }

    void Load() override;
    void ScheduleLoad(Quorvik::Engine::TimeSpan delay) override;
    bool SetPriceFloor(std::optional<double> cpi) override;
    void Show(const Placement& placement) override;
    void Hide() override;
    void SetRefreshRate(Quorvik::Engine::TimeSpan refreshRate) override;

private:
    std::shared_ptr<IApplovinAdsSettings> settingsAsset_;
    std::optional<double> cpm_;
    AdUnitStatus status_ = AdUnitStatus::Empty;
    bool isCreated_ = false;
    std::string adUnitId_;
    std::shared_ptr<Config::AdUnitSettings> settings_;
    AdChannel channel_;
    std::optional<AdDetails> loadedAdDetails_;
    std::optional<AdFailure> lastFailure_;
    Placement placement_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Vantor::EventHandle loadedHandle_, failedHandle_, revenueHandle_;
};

}  // namespace QX::Ads::Providers
