#pragma once

#include <memory>
#include <utility>

#include "QX/Ads/DoubleInterstitialCommand.h"
#include "QX/Ads/Tools/MultiUnitSelection.h"

namespace QX::Ads {

// The double interstitial when several units compete or postbid is in use: each step shows the
// best-paying ready, permitted unit the selection finds. Hold it in a shared pointer: the flow
// keeps itself alive until it ends.
class MultiUnitDoubleInterstitialCommand : public std::enable_shared_from_this<MultiUnitDoubleInterstitialCommand> {
public:
    using Step = DoubleInterstitialCommand::Step;
    using StrategyFlags = InterstitialCommand::StrategyFlags;
    using UsagePurpose = Tools::AdShowContext::UsagePurpose;
    using Unit = std::shared_ptr<Providers::IInterstitialAdUnit>;

    MultiUnitDoubleInterstitialCommand(Tools::MultiUnitSelection& multiUnits, DoubleInterstitialCommand::IListener& listener,
                                       IMonetizationAreaHandling& monetizationAreaHandling, Placement placement,
                                       StrategyFlags strategy, UsagePurpose usagePurpose, Providers::AdCallback callback)
        : multiUnits_(multiUnits),
          listener_(listener),
          monetizationAreaHandling_(monetizationAreaHandling),
          placement_(std::move(placement)),
          callback_(std::move(callback)),
          strategy_(strategy),
          usagePurpose_(usagePurpose) {}

    // As the plain double command on an error.
    Vantor::Task<void> Execute();
    bool IsAllowed(StrategyFlags condition) const;
    bool CanFallbackToReserve() const;

private:
    Vantor::Task<void> Run();
    Vantor::Task<std::pair<AdCallbackResult, Unit>> ShowForFirstStep();
    Vantor::Task<AdCallbackResult> Show(Unit adUnit, Step step);
    Vantor::Task<AdCallbackResult> ShowFromUnitAndReportIfFailure(Unit adUnit, Step step);
    void ReportIfFailure(const AdCallbackResult& result, Providers::IInterstitialAdUnit* adUnit);
    Tools::AdShowContext StepContext() const { return {placement_, usagePurpose_, false}; }

    Tools::MultiUnitSelection& multiUnits_;
    DoubleInterstitialCommand::IListener& listener_;
    IMonetizationAreaHandling& monetizationAreaHandling_;
    Placement placement_;
    Tools::OneShotCallback callback_;
    StrategyFlags strategy_;
    UsagePurpose usagePurpose_;
    AdCallbackResult first_ = AdCallbackResult::NotReady();
    AdCallbackResult second_ = AdCallbackResult::NotReady();
    bool completed_ = false;
};

}  // namespace QX::Ads
