#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "QX/Ads/Loader/IAdsLoader.h"
#include "QX/Ads/RewardedCommand.h"
#include "QX/Ads/Tools/AdsLoadingObserver.h"
#include "QX/Ads/Tools/MultiUnitSelection.h"

namespace QX::Ads {

// One rewarded request when several rewarded units compete: waits (under the time-out) for the
// loading loops to fill a main unit, shows the best-paying ready main or postbid unit, and when
// that show does not count, the best interstitial in its place (main and postbid, then
// reserve). Never shows the reserve rewarded unit. Hold it in a shared pointer: the flow keeps
// itself alive until it ends.
class MultiUnitRewardedCommand : public std::enable_shared_from_this<MultiUnitRewardedCommand> {
public:
    using StrategyFlags = RewardedCommand::StrategyFlags;
    using Step = RewardedCommand::Step;
    using TimeSpan = Quorvik::Engine::TimeSpan;
    using Unit = std::shared_ptr<Providers::IFullscreenAdUnit>;

    // A request without a time-out still waits no longer than this for a load.
    static constexpr double DefaultWaitLimitSeconds = 10.0;

    MultiUnitRewardedCommand(Tools::MultiUnitSelection& multiUnits, RewardedCommand::IListener& listener,
                             Tools::AdsLoadingObserver& loadingObserver, Loader::IAdsLoader& adsLoader,
                             Tools::TimeoutController& timeoutController,
                             IMonetizationAreaHandling& monetizationAreaHandling, std::optional<TimeSpan> timeoutSpan,
                             Placement placement, StrategyFlags strategy, Providers::AdCallback callback,
                             double waitLimitSeconds = DefaultWaitLimitSeconds)
        : multiUnits_(multiUnits),
          AdsLoader(adsLoader),
          LoadingObserver(loadingObserver),
          listener_(listener),
          timeoutController_(timeoutController),
          monetizationAreaHandling_(monetizationAreaHandling),
          timeoutSpan_(timeoutSpan),
          placement_(std::move(placement)),
          callback_(std::move(callback)),
          strategy_(strategy),
          waitLimitSeconds_(waitLimitSeconds) {}
    virtual ~MultiUnitRewardedCommand() = default;

    // An error inside the flow is logged; the area is left, OnSuccess or OnFail (when neither
    // ran) and the callback still run once with the result so far.
    virtual Vantor::Task<void> Execute();
    static bool IsSuccessfulShow(const AdCallbackResult& result) { return RewardedCommand::IsSuccessfulShow(result); }
    bool IsAllowed(StrategyFlags condition) const;

    const AdCallbackResult& Result() const { return result_; }
    Providers::IFullscreenAdUnit* ResultUnit() const { return resultUnit_.get(); }

protected:
    virtual Vantor::Task<void> FallBackToDoubleInterstitial();

private:
    Vantor::Task<void> Run();
    Vantor::Task<void> LoadMainRewarded();
    Vantor::Task<AdCallbackResult> LoadRewarded(const std::vector<Unit>& units, AdChannel channel);
    Vantor::Task<void> Show(Unit unit, bool isFallback);
    Vantor::Task<void> FallbackToReserveInterstitial();
    void ReportWillShow();
    void ReportOutcome();

    Tools::MultiUnitSelection& multiUnits_;
    Loader::IAdsLoader& AdsLoader;
    Tools::AdsLoadingObserver& LoadingObserver;
    RewardedCommand::IListener& listener_;
    Tools::TimeoutController& timeoutController_;
    IMonetizationAreaHandling& monetizationAreaHandling_;
    std::optional<TimeSpan> timeoutSpan_;
    Placement placement_;
    Tools::OneShotCallback callback_;
    StrategyFlags strategy_;
    double waitLimitSeconds_;
    bool haveReportedWillShow_ = false;
    bool reported_ = false;
    bool shown_ = false;  // result_ came from a show, not from the load
    AdCallbackResult result_ = AdCallbackResult::NotInitialized();
    Unit resultUnit_;
};

}  // namespace QX::Ads
