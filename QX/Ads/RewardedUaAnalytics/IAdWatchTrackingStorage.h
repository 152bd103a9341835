/*
 * Keeps the counting apart from where the counts are stored; the setters take the new total, not
 * an increment, so callers read, add and write back.
 */
#pragma once

#include <cstdint>

namespace QX::Ads::RewardedUaAnalytics {

// The two lifetime ad-watch counters.
class IAdWatchTrackingStorage {
public:
    virtual ~IAdWatchTrackingStorage() = default;
    virtual int32_t LifetimeInterstitialWatchCount() const = 0;
    virtual void SetLifetimeInterstitialWatchCount(int32_t value) = 0;
    virtual int32_t LifetimeRewardedAdsWatchCount() const = 0;
    virtual void SetLifetimeRewardedAdsWatchCount(int32_t value) = 0;
};

}  // namespace QX::Ads::RewardedUaAnalytics
