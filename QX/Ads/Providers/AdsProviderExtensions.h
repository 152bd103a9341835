#pragma once

#include <memory>

#include "QX/Ads/Providers/IAdsProvider.h"
#include "Vantor/Async/Task.h"

namespace QX::Ads::Providers {

// Tasks over the callback operations; each completes with the first callback only and adds
// no time-out.
class AdsProviderExtensions {
public:
    static Vantor::Task<bool> InitializeAsync(IAdsProvider& provider, std::shared_ptr<AdsControllerConfig> config);
    static Vantor::Task<AdCallbackResult> ShowAsync(IFullscreenAdUnit& unit, const Placement& placement);
    static Vantor::Task<AdCallbackResult> LoadAsync(IRewardedAdUnit& unit);
};

}  // namespace QX::Ads::Providers
