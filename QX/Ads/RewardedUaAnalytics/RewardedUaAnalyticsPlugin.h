#pragma once

#include <memory>

#include "QX/Ads/AdsPluginBase.h"
#include "QX/Ads/RewardedUaAnalytics/IAdWatchTrackingStorage.h"
#include "Vantor/Events/EventHandle.h"

namespace QX::Analytics {
class IAnalyticsTracker;
}

namespace QX::Ads::RewardedUaAnalytics {

// Counts, over the life of the installation, the interstitials (app-open ads included) and the
// rewarded ads watched, and hands each new count to the analytics tracker.
class RewardedUaAnalyticsPlugin : public AdsPluginBase {
public:
    // Without a storage the preferences-store one is used.
    RewardedUaAnalyticsPlugin(IAdsController& adsController, Analytics::IAnalyticsTracker* analyticsTracker,
                              std::shared_ptr<IAdWatchTrackingStorage> persistentStorage = nullptr);
    ~RewardedUaAnalyticsPlugin() override;

    IAdWatchTrackingStorage& Storage() const { return *persistentStorage; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInterstitialDidShow(const Placement& placement);
    void OnAppOpenDidShow(const Placement& placement, const AdCallbackResult& result);
    void OnRewardedAdDidShow(const Placement& placement, const AdCallbackResult& result);

    Analytics::IAnalyticsTracker* analyticsTracker;
    std::shared_ptr<IAdWatchTrackingStorage> persistentStorage;
    Vantor::EventHandle interstitialHandle, rewardedHandle, appOpenHandle;
};

}  // namespace QX::Ads::RewardedUaAnalytics
