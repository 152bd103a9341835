#pragma once

#include <cstdint>
#include <memory>

#include "QX/Ads/AdUnits.h"
#include "QX/Ads/IAdsSessionValues.h"
#include "QX/Ads/IMonetizationAreaHandling.h"
#include "QX/Ads/Tools/OneShotCallback.h"
#include "Vantor/Async/Task.h"

namespace QX::Ads {

// Shows the main interstitial and, when it fails and the reserve may stand in, the first
// reserve interstitial if that one is ready. One command per request; hold it in a shared
// pointer: the flow keeps itself alive until it ends.
class InterstitialCommand : public std::enable_shared_from_this<InterstitialCommand> {
public:
    enum class StrategyFlags : int32_t { None = 0, FallbackToReserve = 1, UsePostbid = 2 };
    enum class Step : int32_t { ShowPostbid = 0, ShowMain = 1, ShowReserve = 2 };

    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnComplete(const Placement& placement, Providers::IInterstitialAdUnit* adUnit,
                                const AdCallbackResult& result) = 0;
        virtual void OnStepStarted(Step step, Providers::IInterstitialAdUnit* adUnit) = 0;
        virtual void OnError(const Placement& placement, Providers::IInterstitialAdUnit* adUnit,
                             const AdFailure& failure) = 0;
    };

    InterstitialCommand(const AdUnits& adUnits, IListener& listener, IMonetizationAreaHandling& monetizationAreaHandling,
                        Placement placement, StrategyFlags strategy, Providers::AdCallback callback)
        : adUnits_(adUnits),
          listener_(listener),
          monetizationAreaHandling_(monetizationAreaHandling),
          placement_(std::move(placement)),
          strategy_(strategy),
          callback_(std::move(callback)) {}

    // An error inside the flow is logged; the area is left and the callback still runs once.
    Vantor::Task<void> Execute();
    bool IsAllowed(StrategyFlags condition) const;
    bool CanFallbackToReserve() const;

    const AdCallbackResult& Result() const { return result_; }
    Providers::IInterstitialAdUnit* ResultUnit() const { return resultUnit_.get(); }

private:
    Vantor::Task<void> Run();
    Vantor::Task<void> FallbackToReserve(std::shared_ptr<Providers::IInterstitialAdUnit> adUnit);

    const AdUnits& adUnits_;
    IListener& listener_;
    IMonetizationAreaHandling& monetizationAreaHandling_;
    Placement placement_;
    StrategyFlags strategy_;
    Tools::OneShotCallback callback_;
    AdCallbackResult result_{false, AdFailure()};
    std::shared_ptr<Providers::IInterstitialAdUnit> resultUnit_;
};

constexpr InterstitialCommand::StrategyFlags operator|(InterstitialCommand::StrategyFlags a,
                                                       InterstitialCommand::StrategyFlags b) {
    return static_cast<InterstitialCommand::StrategyFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

}  // namespace QX::Ads
