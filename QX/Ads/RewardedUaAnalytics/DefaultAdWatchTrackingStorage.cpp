/*
 * Maps each counter to one integer preference and caches nothing, so each getter call goes to the
 * store. An absent entry reads as 0. Only reading clamps: a setter given -3 stores -3, and the
 * next read returns 0.
 */
#include "QX/Ads/RewardedUaAnalytics/DefaultAdWatchTrackingStorage.h"

#include "Vantor/Prefs/Prefs.h"

namespace QX::Ads::RewardedUaAnalytics {

namespace {
int32_t Read(const char* key) {
    const int32_t value = Vantor::Prefs::GetInt(key, 0);
    return value > 0 ? value : 0;
}
void Write(const char* key, int32_t value) {
    Vantor::Prefs::SetInt(key, value);
    Vantor::Prefs::Save();
}
}  // namespace

int32_t DefaultAdWatchTrackingStorage::LifetimeInterstitialWatchCount() const { return Read(InterstitialKey); }
void DefaultAdWatchTrackingStorage::SetLifetimeInterstitialWatchCount(int32_t value) { Write(InterstitialKey, value); }
int32_t DefaultAdWatchTrackingStorage::LifetimeRewardedAdsWatchCount() const { return Read(RewardedKey); }
void DefaultAdWatchTrackingStorage::SetLifetimeRewardedAdsWatchCount(int32_t value) { Write(RewardedKey, value); }

}  // namespace QX::Ads::RewardedUaAnalytics
