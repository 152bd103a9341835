/*
 * Declares the interstitial form of the fullscreen unit, which adds just its constructor and ad
 * type; loading and showing come from the base template.
 */
#pragma once

#include "QX/Ads/AppLovin/ApplovinFullscreenAdUnit.h"

namespace QX::Ads::Providers {

// A MAX interstitial unit.
class ApplovinInterstitialProvider : public ApplovinFullscreenAdUnit<IInterstitialAdUnit> {
public:
    ApplovinInterstitialProvider(const Config::AdUnitSettings& adUnitSettings, std::shared_ptr<IApplovinAdsSettings> settings);
    Ad Type() const override { return Ad::Interstitial; }
};

}  // namespace QX::Ads::Providers
