/*
 * Completes loads and shows inside the call itself: a load tells its caller before the Loaded
 * listeners, a show tells the Shown listeners before its caller.
 */
#include "QX/Ads/Providers/NoopRewardedAdUnit.h"

namespace QX::Ads::Providers {

void NoopRewardedAdUnit::Load(AdCallback callback) {
    status_ = AdUnitStatus::Filled;
    if (callback) callback(AdCallbackResult::Completed());
    Loaded.Raise(*this);
}

void NoopRewardedAdUnit::Show(const Placement& placement, AdCallback callback) {
    status_ = AdUnitStatus::Empty;
    Shown.Raise(*this, placement, AdCallbackResult::Completed());
    if (callback) callback(AdCallbackResult::Completed());
    if (Autoload()) Load();
}

}  // namespace QX::Ads::Providers
