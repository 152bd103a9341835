#pragma once

#include "QX/Ads/AppLovin/ApplovinFullscreenAdUnit.h"

namespace QX::Ads::Providers {

// A MAX app-open unit: an interstitial without the review creative id's waits.
class ApplovinAppOpenAdUnit : public ApplovinFullscreenAdUnit<IAppOpenAdUnit> {
public:
    explicit ApplovinAppOpenAdUnit(const Config::AdUnitSettings& adUnitSettings);
    Ad Type() const override { return Ad::AppOpen; }

protected:
    bool WaitsForCreativeId() const override { return false; }
};

}  // namespace QX::Ads::Providers
