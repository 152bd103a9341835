#pragma once

#include <cstdint>
#include <memory>

#include "QX/Ads/IAdsSessionValues.h"
#include "QX/Ads/IMonetizationAreaHandling.h"
#include "QX/Ads/Tools/MultiUnitSelection.h"
#include "QX/Ads/Tools/OneShotCallback.h"
#include "Vantor/Async/Task.h"

namespace QX::Ads {

// Shows an app-open ad for one request: the ready, permitted app-open unit with the highest
// revenue; no fallback. Hold it in a shared pointer: the flow keeps itself alive until it ends.
class AppOpenCommand : public std::enable_shared_from_this<AppOpenCommand> {
public:
    enum class Step : int32_t { ShowMain = 0 };

    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnError(const Placement& placement, Providers::IAppOpenAdUnit* adUnit, const AdFailure& failure) = 0;
        virtual void OnComplete(const Placement& placement, Providers::IAppOpenAdUnit* adUnit,
                                const AdCallbackResult& result) = 0;
        virtual void OnStepStarted(Step step, Providers::IAppOpenAdUnit* adUnit) = 0;
    };

    AppOpenCommand(Tools::MultiUnitSelection& multiUnitSelection, IListener& listener,
                   IMonetizationAreaHandling& monetizationAreaHandling, Placement placement,
                   Providers::AdCallback callback)
        : multiUnitSelection_(multiUnitSelection),
          listener_(listener),
          monetizationAreaHandling_(monetizationAreaHandling),
          placement_(std::move(placement)),
          callback_(std::move(callback)) {}

    // An error inside the flow is logged; the area is left, OnComplete and the callback still run
    // once with the result so far.
    Vantor::Task<void> Execute();

    const AdCallbackResult& Result() const { return result_; }
    Providers::IAppOpenAdUnit* ResultUnit() const { return resultUnit_.get(); }

private:
    Vantor::Task<void> Run();
    std::shared_ptr<Providers::IAppOpenAdUnit> Select() const;

    Tools::MultiUnitSelection& multiUnitSelection_;
    IListener& listener_;
    IMonetizationAreaHandling& monetizationAreaHandling_;
    Placement placement_;
    Tools::OneShotCallback callback_;
    std::shared_ptr<Providers::IAppOpenAdUnit> resultUnit_;
    AdCallbackResult result_{false, AdFailure()};
};

}  // namespace QX::Ads
