#pragma once

#include "QX/Ads/Providers/IAdsProvider.h"

namespace QX::Ads::Providers {

// Runs the core without any network: its units load and show instantly and always succeed.
// Audio and app-open units are not served.
class NoAdsProvider : public IAdsProvider {
public:
    void Initialize(std::shared_ptr<AdsControllerConfig> config, std::function<void(bool)> initializeCallback) override;
    std::shared_ptr<IInterstitialAdUnit> CreateInterstitialAdUnit(Settings settings) override;
    std::shared_ptr<IRewardedAdUnit> CreateRewardedAdUnit(Settings settings) override;
    std::shared_ptr<IBannerAdUnit> CreateBannerAdUnit(Settings settings) override;
    std::shared_ptr<IAudioAdUnit> CreateAudioAdUnit(Settings) override { return nullptr; }
    std::shared_ptr<IAppOpenAdUnit> CreateAppOpenAdUnit(Settings) override { return nullptr; }
    void OpenDebugMenu() override {}
    void SetUserId(const std::string&) override {}
    void SetHasUserConsent(bool) override {}
    void SetDoNotSell(bool) override {}
    void SetIsAgeRestrictedUser(bool) override {}
};

}  // namespace QX::Ads::Providers
