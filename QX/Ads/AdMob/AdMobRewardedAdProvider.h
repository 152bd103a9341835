#pragma once

#include <vector>

#include "QX/Ads/AdMob/AdMobFullscreenAdUnit.h"

namespace QX::Ads::Providers {

// An AdMob rewarded unit: the close is Completed only after the reward callback; callers may
// wait for a load, and a failed load leaves them waiting for the next report or StopLoading.
class AdMobRewardedAdProvider : public AdMobFullscreenAdUnit<IRewardedAdUnit> {
public:
    explicit AdMobRewardedAdProvider(const Config::AdUnitSettings& settings);
    Ad Type() const override { return Ad::Rewarded; }
    bool IsNotReadyDebug() const override { return isNotReadyDebug; }
    using AdMobFullscreenAdUnit::Load;
    void Load() override { Load(nullptr); }
    void Load(AdCallback callback) override;
    void StopLoading() override;

protected:
    void ShowAd(Sdk::FullScreenAd& ad) override;
    void OnShowStart() override { isRewarded = false; }
    void OnReleaseCallbacks() override { auto dropped = std::exchange(loadingListeners, {}); }
    void OnAdDropped() override { loadedAdDetails_.reset(); }
    void OnFilled() override;
    AdCallbackResult ClosedResult() const override {
        return isRewarded ? AdCallbackResult::Completed() : AdCallbackResult::Dismissed();
    }
    AdFailureReason LoadFailureReason() const override { return AdFailureReason::NotReadyFailed; }
    std::string LoadFailureLine(const Sdk::AdError& error) const override {
        return "Rewarded ad loading failed: " + error.ToString();
    }

private:
    bool isRewarded = false;
    bool isNotReadyDebug = false;
    std::vector<AdCallback> loadingListeners;
};

}  // namespace QX::Ads::Providers
