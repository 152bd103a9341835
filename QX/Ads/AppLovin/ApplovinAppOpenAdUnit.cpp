/*
 * Binds the shared fullscreen unit to the SDK's app-open calls, passing no MAX settings asset.
 */
#include "QX/Ads/AppLovin/ApplovinAppOpenAdUnit.h"

namespace QX::Ads::Providers {

ApplovinAppOpenAdUnit::ApplovinAppOpenAdUnit(const Config::AdUnitSettings& adUnitSettings)
    : ApplovinFullscreenAdUnit(adUnitSettings, nullptr, Format::AppOpen, &Sdk::LoadAppOpenAd, &Sdk::IsAppOpenAdReady,
                               &Sdk::ShowAppOpenAd, &Sdk::SetAppOpenAdExtraParameter) {
    Tools::AdsDebug::Log("Creating Applovin app open ad unit for " + adUnitId_);
    // The argument false leaves the reward event unsubscribed.
    Subscribe(false);
}

}  // namespace QX::Ads::Providers
