#pragma once

#include <cstdint>

#include "QX/Ads/AdCallbackResult.h"
#include "QX/Ads/Conditions/IAdsConditions.h"
#include "QX/Ads/Providers/IAdUnit.h"

namespace QX::Ads {

// An object registered on the controller that receives ad events and game progress and may
// add conditions.
class IAdsPlugin {
public:
    virtual ~IAdsPlugin() = default;
    // May be null.
    virtual Conditions::IAdsConditions* ExtraConditions() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void OnAdLoaded(Providers::IAdUnit& adUnit) = 0;
    virtual void OnAdLoadFailed(Providers::IAdUnit& adUnit, const AdFailure& failure) = 0;
    virtual void OnAdShown(Providers::IAdUnit& adUnit, const Placement& placement, const AdCallbackResult& result) = 0;
    virtual void OnGameProgressChanged(int32_t oldProgress, int32_t newProgress) = 0;
};

}  // namespace QX::Ads
