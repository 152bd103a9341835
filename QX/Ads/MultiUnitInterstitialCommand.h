#pragma once

#include <memory>

#include "QX/Ads/InterstitialCommand.h"
#include "QX/Ads/Tools/MultiUnitSelection.h"

namespace QX::Ads {

// One interstitial when several units compete: the best-paying ready main or postbid unit,
// then the best reserve unit when allowed. Shows only what the loading loops loaded. Hold it
// in a shared pointer: the flow keeps itself alive until it ends.
class MultiUnitInterstitialCommand : public std::enable_shared_from_this<MultiUnitInterstitialCommand> {
public:
    using StrategyFlags = InterstitialCommand::StrategyFlags;
    using Step = InterstitialCommand::Step;

    MultiUnitInterstitialCommand(Tools::MultiUnitSelection& multiUnits, StrategyFlags strategy,
                                 InterstitialCommand::IListener& listener,
                                 IMonetizationAreaHandling& monetizationAreaHandling, Placement placement,
                                 Providers::AdCallback callback)
        : multiUnits_(multiUnits),
          strategy_(strategy),
          listener_(listener),
          monetizationAreaHandling_(monetizationAreaHandling),
          placement_(std::move(placement)),
          callback_(std::move(callback)) {}

    // An error inside the flow is logged; the area is left, OnComplete (when it has not run)
    // and the callback still run once with the result so far.
    Vantor::Task<void> Execute();
    bool IsAllowed(StrategyFlags condition) const;

    const AdCallbackResult& Result() const { return result_; }
    Providers::IInterstitialAdUnit* ResultUnit() const { return resultUnit_.get(); }

private:
    Vantor::Task<void> Run();
    Vantor::Task<void> FallbackToReserve();

    Tools::MultiUnitSelection& multiUnits_;
    StrategyFlags strategy_;
    InterstitialCommand::IListener& listener_;
    IMonetizationAreaHandling& monetizationAreaHandling_;
    Placement placement_;
    Tools::OneShotCallback callback_;
    AdCallbackResult result_ = AdCallbackResult::NotReady();
    std::shared_ptr<Providers::IInterstitialAdUnit> resultUnit_;
    bool completed_ = false;
};

}  // namespace QX::Ads
