#pragma once

#include "QX/Ads/RewardedUaAnalytics/IAdWatchTrackingStorage.h"

namespace QX::Ads::RewardedUaAnalytics {

// The counters in the preferences store, each write saved at once. A stored negative count
// (no count can be) reads as 0.
class DefaultAdWatchTrackingStorage : public IAdWatchTrackingStorage {
public:
    // The interstitial key keeps its shipped spelling: installed games hold their counts there.
    static constexpr const char* InterstitialKey = "LifetimeIntersitialWatchCount";
    static constexpr const char* RewardedKey = "LifetimeRewardedAdWatchCount";

    int32_t LifetimeInterstitialWatchCount() const override;
    void SetLifetimeInterstitialWatchCount(int32_t value) override;
    int32_t LifetimeRewardedAdsWatchCount() const override;
    void SetLifetimeRewardedAdsWatchCount(int32_t value) override;
};

}  // namespace QX::Ads::RewardedUaAnalytics
