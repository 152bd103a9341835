#pragma once

#include <string>
#include <utility>

#include "QX/Ads/IAdsController.h"
#include "QX/Ads/Providers/IFullscreenAdUnit.h"

namespace QX::Ads {

// The controller as the loaders and the scene tools of the core call it: its contract plus
// the load gate and the two show requests. The ads controller implements it; tests drive the
// loaders, floors and tools through a controller of their own.
class IAdsControllerInternal : public IAdsController {
public:
    // (allowed, reason); the reason is empty when allowed.
    virtual std::pair<bool, std::string> CanLoadAdUnit(Providers::IAdUnit* adUnit) = 0;
    virtual void ShowInterstitial(const Placement& placement, Providers::AdCallback adCallback) = 0;
    virtual void ShowAppOpenAd(const Placement& placement, Providers::AdCallback adCallback) = 0;
};

}  // namespace QX::Ads
