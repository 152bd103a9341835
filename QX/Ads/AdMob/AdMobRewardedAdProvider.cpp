/*
 * Adds load waiters and a reward flag to the shared full-screen unit. Callbacks given to Load
 * queue in loadingListeners until OnFilled answers them with Completed or StopLoading with a
 * failure.
 */
#include "QX/Ads/AdMob/AdMobRewardedAdProvider.h"

namespace QX::Ads::Providers {

AdMobRewardedAdProvider::AdMobRewardedAdProvider(const Config::AdUnitSettings& settings)
    : AdMobFullscreenAdUnit(settings, &Sdk::LoadRewardedAd) {
    Tools::AdsDebug::Log("Creating AdMob rewarded ad provider for " + adUnitId_);
}

void AdMobRewardedAdProvider::Load(AdCallback callback) {
    if (callback) loadingListeners.push_back(std::move(callback));
    AdMobFullscreenAdUnit::Load();
}

void AdMobRewardedAdProvider::StopLoading() {
    const AdCallbackResult result = AdCallbackResult::FromFailure(lastFailure_.value_or(AdFailure::NotReady()));
    // Swapped out first, so a listener that calls Load queues for the next answer instead of
    // growing the list being walked.
    auto listeners = std::exchange(loadingListeners, {});
    for (auto& listener : listeners) listener(result);
}

void AdMobRewardedAdProvider::OnFilled() {
    Tools::AdsDebug::Log("Rewarded ad loaded successfully");
    // An old failure must not be what a later StopLoading reports.
    lastFailure_.reset();
    auto listeners = std::exchange(loadingListeners, {});
    for (auto& listener : listeners) listener(AdCallbackResult::Completed());
}

void AdMobRewardedAdProvider::ShowAd(Sdk::FullScreenAd& ad) {
    // The reward comes on the SDK's thread ahead of the close; posted, it stays ahead.
    ad.Show(Posted<Sdk::Reward>(this, [](AdMobRewardedAdProvider& unit, const Sdk::Reward&) { unit.isRewarded = true; }));
}

}  // namespace QX::Ads::Providers
