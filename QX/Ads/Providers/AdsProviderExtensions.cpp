/*
 * Wraps the callback operations of providers and ad units in tasks. The source is made before the
 * operation starts, so a callback that runs during the call already finds it, and the returned
 * task is then complete.
 */
#include "QX/Ads/Providers/AdsProviderExtensions.h"

#include "Vantor/Async/TaskCompletionSource.h"

namespace QX::Ads::Providers {

Vantor::Task<bool> AdsProviderExtensions::InitializeAsync(IAdsProvider& provider,
                                                          std::shared_ptr<AdsControllerConfig> config) {
    Vantor::TaskCompletionSource<bool> done;
    provider.Initialize(std::move(config), [done](bool ok) { done.TrySetResult(ok); });
    return done.Task();
}

Vantor::Task<AdCallbackResult> AdsProviderExtensions::ShowAsync(IFullscreenAdUnit& unit, const Placement& placement) {
    Vantor::TaskCompletionSource<AdCallbackResult> done;
    unit.Show(placement, [done](const AdCallbackResult& result) { done.TrySetResult(result); });
    return done.Task();
}

Vantor::Task<AdCallbackResult> AdsProviderExtensions::LoadAsync(IRewardedAdUnit& unit) {
    Vantor::TaskCompletionSource<AdCallbackResult> done;
    // The lambda selects the Load overload that takes a callback. StopLoading on the unit ends
    // this wait early with Timeout.
    unit.Load([done](const AdCallbackResult& result) { done.TrySetResult(result); });
    return done.Task();
}

}  // namespace QX::Ads::Providers
