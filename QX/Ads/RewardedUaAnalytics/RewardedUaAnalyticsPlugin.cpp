/*
 * Turns the controller's show events into lifetime totals. OnEnable adds the listeners and
 * OnDisable removes them through the handles kept in between. Each event that counts reads the
 * total from the storage, raises it by one, writes it back, logs it and passes it to the tracker
 * if there is one.
 */
#include "QX/Ads/RewardedUaAnalytics/RewardedUaAnalyticsPlugin.h"

#include <limits>

#include "QX/Ads/RewardedUaAnalytics/DefaultAdWatchTrackingStorage.h"
#include "QX/Ads/Tools/AdsDebug.h"
#include "QX/Analytics/IAnalyticsTracker.h"

namespace QX::Ads::RewardedUaAnalytics {

namespace {
// Stays at 2147483647 once reached, since signed overflow is undefined; further shows then report
// that same total.
int32_t Next(int32_t count) { return count < std::numeric_limits<int32_t>::max() ? count + 1 : count; }
}  // namespace

// The tracker is a borrowed pointer that has to outlive the plugin, and it may be null: totals are
// then stored and logged but not sent.
RewardedUaAnalyticsPlugin::RewardedUaAnalyticsPlugin(IAdsController& adsController,
                                                     Analytics::IAnalyticsTracker* analyticsTracker,
                                                     std::shared_ptr<IAdWatchTrackingStorage> persistentStorage)
    : AdsPluginBase(adsController),
      analyticsTracker(analyticsTracker),
      persistentStorage(persistentStorage ? std::move(persistentStorage)
                                          : std::make_shared<DefaultAdWatchTrackingStorage>()) {}

// The listeners capture this, so they have to be removed before the members go. Inside a
// destructor the call reaches this class's own OnDisable, not an override.
RewardedUaAnalyticsPlugin::~RewardedUaAnalyticsPlugin() { OnDisable(); }

// Must alternate with OnDisable: a second call in a row would overwrite the handles, and the first
// listeners could no longer be removed.
void RewardedUaAnalyticsPlugin::OnEnable() {
    interstitialHandle = Controller().InterstitialDidShow.Add([this](const Placement& p) { OnInterstitialDidShow(p); });
    rewardedHandle = Controller().RewardedDidShow.Add(
        [this](const Placement& p, const AdCallbackResult& r) { OnRewardedAdDidShow(p, r); });
    appOpenHandle = Controller().AppOpenDidShow.Add(
        [this](const Placement& p, const AdCallbackResult& r) { OnAppOpenDidShow(p, r); });
}

void RewardedUaAnalyticsPlugin::OnDisable() {
    Controller().InterstitialDidShow.Remove(interstitialHandle);
    Controller().RewardedDidShow.Remove(rewardedHandle);
    Controller().AppOpenDidShow.Remove(appOpenHandle);
    interstitialHandle = rewardedHandle = appOpenHandle = Vantor::EventHandle{};
}

void RewardedUaAnalyticsPlugin::OnInterstitialDidShow(const Placement&) {
    const int32_t count = Next(persistentStorage->LifetimeInterstitialWatchCount());
    persistentStorage->SetLifetimeInterstitialWatchCount(count);
    Tools::AdsDebug::Log("LifetimeInterstitialWatchCount increased: " + std::to_string(count));
    if (analyticsTracker != nullptr) analyticsTracker->TrackInterstitialPlacementWatched(count);
}

// Raises the interstitial total and makes the interstitial tracker call; the result is not
// consulted.
void RewardedUaAnalyticsPlugin::OnAppOpenDidShow(const Placement& placement, const AdCallbackResult&) {
    OnInterstitialDidShow(placement);
}

void RewardedUaAnalyticsPlugin::OnRewardedAdDidShow(const Placement&, const AdCallbackResult& result) {
    // Stricter than RewardedCommand::IsSuccessfulShow: a dismissed ad whose Success is false does
    // not count as watched.
    if (!result.Success) return;
    const int32_t count = Next(persistentStorage->LifetimeRewardedAdsWatchCount());
    persistentStorage->SetLifetimeRewardedAdsWatchCount(count);
    Tools::AdsDebug::Log("LifetimeRewardedAdWatchCount increased: " + std::to_string(count));
    if (analyticsTracker != nullptr) analyticsTracker->TrackRewardedAdPlacementWatched(count);
}

}  // namespace QX::Ads::RewardedUaAnalytics
