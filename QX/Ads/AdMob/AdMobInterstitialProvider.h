/*
 * Binds the shared full-screen unit to the SDK's interstitial load call and keeps the default
 * hooks, so a close counts as Completed.
 */
#pragma once

#include "QX/Ads/AdMob/AdMobFullscreenAdUnit.h"

namespace QX::Ads::Providers {

// An AdMob interstitial unit.
class AdMobInterstitialProvider : public AdMobFullscreenAdUnit<IInterstitialAdUnit> {
public:
    explicit AdMobInterstitialProvider(const Config::AdUnitSettings& settings)
        : AdMobFullscreenAdUnit(settings, &Sdk::LoadInterstitialAd) {}
    Ad Type() const override { return Ad::Interstitial; }
};

}  // namespace QX::Ads::Providers
