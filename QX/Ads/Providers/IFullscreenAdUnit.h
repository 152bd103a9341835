#pragma once

#include <functional>
#include <optional>
#include <string>

#include "QX/Ads/AdCallbackResult.h"
#include "QX/Ads/Info/ClickInfo.h"
#include "QX/Ads/Providers/IAdUnit.h"

namespace QX::Ads::Providers {

using AdCallback = std::function<void(const AdCallbackResult&)>;
using Placement = std::optional<std::string>;

class IFullscreenAdUnit : public IAdUnit {
public:
    // Ready: shows, and the callback runs once (success after the close, or the display
    // failure). Not ready: the callback runs at once with LastFailure (or NotReady).
    virtual void Show(const Placement& placement, AdCallback callback) = 0;

    Vantor::Event<const Info::ClickInfo&> Clicked;
    // The ad was closed after a successful show.
    Vantor::Event<IFullscreenAdUnit&, const Placement&, const AdCallbackResult&> Shown;
    // The network failed to display the ad.
    Vantor::Event<IFullscreenAdUnit&, const Placement&, const AdCallbackResult&> ShowFailed;
};

class IInterstitialAdUnit : public IFullscreenAdUnit {};
class IAppOpenAdUnit : public IFullscreenAdUnit {};

class IRewardedAdUnit : public IFullscreenAdUnit {
public:
    using IAdUnit::Load;
    // Adds the callback to the pending load callbacks, then acts as Load(). A fill completes
    // them once with success; how a failed load completes them is the adapter's.
    virtual void Load(AdCallback callback) = 0;
    // Completes every pending load callback with Timeout at once; the load itself goes on.
    virtual void StopLoading() = 0;
    virtual bool IsNotReadyDebug() const = 0;
    bool IsReady() const override { return Status() == AdUnitStatus::Filled && !IsNotReadyDebug(); }
};

}  // namespace QX::Ads::Providers
