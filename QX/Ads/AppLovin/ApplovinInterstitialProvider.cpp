/*
 * Binds the shared fullscreen unit to the SDK's interstitial calls for load, readiness, show and
 * extra parameters, then subscribes with the flag false, where the rewarded unit passes true.
 */
#include "QX/Ads/AppLovin/ApplovinInterstitialProvider.h"

namespace QX::Ads::Providers {

ApplovinInterstitialProvider::ApplovinInterstitialProvider(const Config::AdUnitSettings& adUnitSettings,
                                                           std::shared_ptr<IApplovinAdsSettings> settings)
    : ApplovinFullscreenAdUnit(adUnitSettings, std::move(settings), Format::Interstitial, &Sdk::LoadInterstitial,
                               &Sdk::IsInterstitialReady, &Sdk::ShowInterstitial, &Sdk::SetInterstitialExtraParameter) {
    Subscribe(false);
}

}  // namespace QX::Ads::Providers
