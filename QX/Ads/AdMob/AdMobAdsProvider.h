/*
 * Declares the AdMob provider and the two pieces of state its start-up relies on: the age setting
 * and a lifetime flag. The age setter only stores its value, so it must be called before the
 * main-thread step of Initialize runs to have any effect.
 */
#pragma once

#include <memory>
#include <optional>

#include "QX/Ads/Providers/IAdsProvider.h"

namespace QX::Ads::Providers {

// The provider over Google Mobile Ads: interstitial and rewarded units only.
class AdMobAdsProvider : public IAdsProvider {
public:
    AdMobAdsProvider();
    ~AdMobAdsProvider() override;

    void Initialize(std::shared_ptr<AdsControllerConfig> config, std::function<void(bool)> initializeCallback) override;
    std::shared_ptr<IInterstitialAdUnit> CreateInterstitialAdUnit(Settings settings) override;
    std::shared_ptr<IRewardedAdUnit> CreateRewardedAdUnit(Settings settings) override;
    std::shared_ptr<IBannerAdUnit> CreateBannerAdUnit(Settings settings) override;
    // Null even for valid settings, as for app-open below.
    std::shared_ptr<IAudioAdUnit> CreateAudioAdUnit(Settings) override { return nullptr; }
    std::shared_ptr<IAppOpenAdUnit> CreateAppOpenAdUnit(Settings) override { return nullptr; }
    void OpenDebugMenu() override;
    void SetUserId(const std::string&) override {}
    void SetHasUserConsent(bool) override {}
    void SetDoNotSell(bool) override {}
    // Read once, when the SDK has started.
    void SetIsAgeRestrictedUser(bool value) override { isAgeRestrictedUser = value; }

private:
    // Empty until the setter is called, which keeps "not told" apart from false.
    std::optional<bool> isAgeRestrictedUser;
    // Callbacks hold this weakly, so they do not prolong its life.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace QX::Ads::Providers
