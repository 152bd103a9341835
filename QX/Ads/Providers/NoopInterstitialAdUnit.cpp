/*
 * Empties the status, tells the Shown listeners, then the caller, and reloads at once because
 * Autoload is true.
 */
#include "QX/Ads/Providers/NoopInterstitialAdUnit.h"

namespace QX::Ads::Providers {

void NoopInterstitialAdUnit::Show(const Placement& placement, AdCallback callback) {
    status_ = AdUnitStatus::Empty;
    Shown.Raise(*this, placement, AdCallbackResult::Completed());
    if (callback) callback(AdCallbackResult::Completed());
    if (Autoload()) Load();
}

}  // namespace QX::Ads::Providers
