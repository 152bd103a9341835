/*
 * Declares the rewarded form of the fullscreen unit. It overrides the base's hooks to track two
 * things: whether the current show earned its reward, and which callers still wait for a load.
 */
#pragma once

#include <utility>
#include <vector>

#include "QX/Ads/AppLovin/ApplovinFullscreenAdUnit.h"

namespace QX::Ads::Providers {

// A MAX rewarded unit: the close is Completed only after the reward event; callers may wait for
// a load.
class ApplovinRewardedAdProvider : public ApplovinFullscreenAdUnit<IRewardedAdUnit> {
public:
    ApplovinRewardedAdProvider(const Config::AdUnitSettings& adUnitSettings, std::shared_ptr<IApplovinAdsSettings> settings);
    Ad Type() const override { return Ad::Rewarded; }
    bool IsNotReadyDebug() const override { return false; }
    using ApplovinFullscreenAdUnit::Load;
    // A null callback queues nothing, so this just starts a load.
    void Load() override { Load(nullptr); }
    void Load(AdCallback callback) override;
    void StopLoading() override;

protected:
    // Cleared for a new show, so a reward from an earlier one can't make this close count as
    // Completed.
    void OnShowStart() override { isRewarded = false; }
    // Waiting callbacks are destroyed without being called, unlike in StopLoading.
    void OnReleaseCallbacks() override { auto dropped = std::exchange(cachedLoadCallback, {}); }
    void OnFilled() override;
    void OnReward(const Sdk::MaxReward& reward) override;
    AdCallbackResult HiddenResult() const override {
        return isRewarded ? AdCallbackResult::Completed() : AdCallbackResult::Dismissed();
    }
    AdFailureReason LoadFailureReason() const override { return AdFailureReason::NotReadyFailed; }

private:
    bool isRewarded = false;
    std::vector<AdCallback> cachedLoadCallback;
};

}  // namespace QX::Ads::Providers
