#pragma once

#include "QX/Ads/Providers/IFullscreenAdUnit.h"
#include "QX/Ads/Providers/NoopAdUnit.h"

namespace QX::Ads::Providers {

// Shows at once and always succeeds, then fills again.
class NoopInterstitialAdUnit : public NoopAdUnit<IInterstitialAdUnit> {
public:
    using NoopAdUnit::NoopAdUnit;
    Ad Type() const override { return Ad::Interstitial; }
    bool Autoload() const { return true; }
    void Show(const Placement& placement, AdCallback callback) override;
};

}  // namespace QX::Ads::Providers
