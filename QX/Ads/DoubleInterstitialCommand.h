#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "QX/Ads/AdCallbackResult.h"
#include "QX/Ads/AdUnits.h"
#include "QX/Ads/IAdsSessionValues.h"
#include "QX/Ads/IMonetizationAreaHandling.h"
#include "QX/Ads/InterstitialCommand.h"
#include "QX/Ads/Providers/IFullscreenAdUnit.h"
#include "QX/Ads/Tools/OneShotCallback.h"
#include "Vantor/Async/Task.h"

namespace QX::Ads {

// Two interstitials back to back behind a curtain: the first main unit (with the reserve
// fallback), then, one frame later, the first second-channel unit. Hold it in a shared
// pointer: the flow keeps itself alive until it ends.
class DoubleInterstitialCommand : public std::enable_shared_from_this<DoubleInterstitialCommand> {
public:
    enum class Step : int32_t { ShowFirstAd = 0, ShowSecondAd = 1 };
    using StrategyFlags = InterstitialCommand::StrategyFlags;

    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void SetCurtain(bool enable) = 0;
        virtual void OnStepStarted(Step step, Providers::IInterstitialAdUnit* adUnit) = 0;
        virtual void OnStepCompleted(Step step, Providers::IInterstitialAdUnit* adUnit,
                                     const AdCallbackResult& result) = 0;
        virtual void OnError(const Placement& placement, Providers::IInterstitialAdUnit* adUnit,
                             const AdFailure& failure) = 0;
        virtual void OnComplete(const Placement& placement, const AdCallbackResult& firstResult,
                                const AdCallbackResult& secondResult) = 0;
    };

    // Raises the curtain when made and drops it once when disposed.
    class CurtainScope {
    public:
        explicit CurtainScope(IListener& listener) : listener_(&listener) { listener_->SetCurtain(true); }
        CurtainScope(const CurtainScope&) = delete;
        CurtainScope& operator=(const CurtainScope&) = delete;
        ~CurtainScope() { Dispose(); }
        void Dispose() {
            if (!listener_) return;
            auto* listener = listener_;
            listener_ = nullptr;
            listener->SetCurtain(false);
        }

    private:
        IListener* listener_;
    };

    DoubleInterstitialCommand(const AdUnits& adUnits, IListener& listener,
                              IMonetizationAreaHandling& monetizationAreaHandling, Placement placement,
                              Providers::AdCallback callback, StrategyFlags strategy)
        : adUnits_(adUnits),
          listener_(listener),
          monetizationAreaHandling_(monetizationAreaHandling),
          placement_(std::move(placement)),
          callback_(std::move(callback)),
          strategy_(strategy) {}

    static std::string GetStepName(Step step);

    // An error inside the flow is logged; OnComplete (when it has not run) and the callback
    // still run once with the results so far, then the curtain drops and the area is left.
    Vantor::Task<void> Execute();
    bool IsAllowed(StrategyFlags condition) const;
    bool CanFallbackToReserve() const;

private:
    Vantor::Task<void> Run();
    Vantor::Task<AdCallbackResult> ShowForFirstStep();
    Vantor::Task<AdCallbackResult> Show(std::shared_ptr<Providers::IInterstitialAdUnit> adUnit, Step step);
    Vantor::Task<AdCallbackResult> ShowFromUnitAndReportIfFailure(std::shared_ptr<Providers::IInterstitialAdUnit> adUnit,
                                                                  Step step);
    void ReportIfFailure(const AdCallbackResult& result, Providers::IInterstitialAdUnit* adUnit);

    const AdUnits& adUnits_;
    IListener& listener_;
    IMonetizationAreaHandling& monetizationAreaHandling_;
    Placement placement_;
    Tools::OneShotCallback callback_;
    StrategyFlags strategy_;
    AdCallbackResult first_ = AdCallbackResult::NotReady();
    AdCallbackResult second_ = AdCallbackResult::NotReady();
    bool completed_ = false;
};

}  // namespace QX::Ads
