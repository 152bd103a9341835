/*
 * Extends the common ad unit with showing, hiding and refreshing a banner; Show takes no callback,
 * unlike its fullscreen counterpart.
 */
#pragma once

#include "QX/Ads/Providers/IFullscreenAdUnit.h"

namespace QX::Ads::Providers {

class IBannerAdUnit : public IAdUnit {
public:
    virtual void Show(const Placement& placement) = 0;
    virtual void Hide() = 0;
    virtual void SetRefreshRate(Quorvik::Engine::TimeSpan refreshRate) = 0;

    Vantor::Event<IBannerAdUnit&, const Placement&, const AdCallbackResult&> BannerLoadFailed;
};

}  // namespace QX::Ads::Providers
