#pragma once

#include "QX/Ads/Providers/IBannerAdUnit.h"
#include "QX/Ads/Providers/NoopAdUnit.h"

namespace QX::Ads::Providers {

// Filled after a load or a hide, Showing after a show.
class NoopBannerAdUnit : public NoopAdUnit<IBannerAdUnit> {
public:
    using NoopAdUnit::NoopAdUnit;
    Ad Type() const override { return Ad::Banner; }
    void Show(const Placement&) override { status_ = AdUnitStatus::Showing; }
    void Hide() override { status_ = AdUnitStatus::Filled; }
    void SetRefreshRate(Quorvik::Engine::TimeSpan) override {}
};

}  // namespace QX::Ads::Providers
