#pragma once

#include "QX/Ads/Providers/IFullscreenAdUnit.h"
#include "QX/Ads/Providers/NoopAdUnit.h"

namespace QX::Ads::Providers {

// Loads and shows at once and always succeeds, then fills again.
class NoopRewardedAdUnit : public NoopAdUnit<IRewardedAdUnit> {
public:
    using NoopAdUnit::NoopAdUnit;
    Ad Type() const override { return Ad::Rewarded; }
    bool Autoload() const { return true; }
    bool IsNotReadyDebug() const override { return false; }
    void Load() override { Load(nullptr); }
    void Load(AdCallback callback) override;
    void StopLoading() override {}
    void Show(const Placement& placement, AdCallback callback) override;
};

}  // namespace QX::Ads::Providers
