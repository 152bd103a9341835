/*
 * Binds the fullscreen unit to the SDK's rewarded calls and serves callers who wait for a load.
 * Load queues a callback, and OnFilled or StopLoading answers the whole queue with success or a
 * timeout.
 */
#include "QX/Ads/AppLovin/ApplovinRewardedAdProvider.h"

namespace QX::Ads::Providers {

ApplovinRewardedAdProvider::ApplovinRewardedAdProvider(const Config::AdUnitSettings& adUnitSettings,
                                                       std::shared_ptr<IApplovinAdsSettings> settings)
    : ApplovinFullscreenAdUnit(adUnitSettings, std::move(settings), Format::Rewarded, &Sdk::LoadRewardedAd,
                               &Sdk::IsRewardedAdReady, &Sdk::ShowRewardedAd, &Sdk::SetRewardedAdExtraParameter) {
    Tools::AdsDebug::Log("Creating Applovin rewarded ad provider for " + adUnitId_);
    Subscribe(true);
}

void ApplovinRewardedAdProvider::Load(AdCallback callback) {
    if (callback) cachedLoadCallback.push_back(std::move(callback));
    ApplovinFullscreenAdUnit::Load();
}

void ApplovinRewardedAdProvider::StopLoading() {
    // The queue is emptied before any callback runs, so a callback that calls Load again adds to a
    // fresh list, not to the one being looped over.
    auto callbacks = std::exchange(cachedLoadCallback, {});
    for (auto& callback : callbacks) callback(AdCallbackResult::FromFailure(AdFailure::Timeout()));
}

void ApplovinRewardedAdProvider::OnFilled() {
    auto callbacks = std::exchange(cachedLoadCallback, {});
    for (auto& callback : callbacks) callback(AdCallbackResult::Completed());
}

void ApplovinRewardedAdProvider::OnReward(const Sdk::MaxReward& reward) {
    Tools::AdsDebug::Log("rewarded ad received reward, " + reward.ToString());
    // Only noted here; HiddenResult turns it into the outcome at close.
    isRewarded = true;
}

}  // namespace QX::Ads::Providers
