/*
 * Serves one rewarded request from load to callback: it waits for a main unit, shows the best
 * rewarded unit, and falls back to interstitials when that show does not count. Run sets the
 * order, and LoadRewarded does the waiting through the shared observer and time-out controller.
 * result_ first holds the outcome of the load and later that of a show; shown_ tells the two
 * apart. Execute holds the area around it all and, after an error, completes whichever of the
 * listener report and the callback is still due.
 */
#include "QX/Ads/MultiUnitRewardedCommand.h"

#include <algorithm>

#include "QX/Ads/AdChannelExtensions.h"
#include "QX/Ads/AdExtensions.h"
#include "QX/Ads/AdFailureReasonExtensions.h"
#include "QX/Ads/AdsControllerConfig.h"
#include "QX/Ads/MonetizationScope.h"
#include "QX/Ads/Providers/AdsProviderExtensions.h"
#include "QX/Ads/Tools/AdsDebug.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Async/OperationCanceled.h"
#include "Vantor/Frame/Loop/Application.h"

namespace QX::Ads {

using Providers::AdsProviderExtensions;
using Quorvik::Engine::EnumUtils;
using Tools::AdsDebug;

namespace {

std::string Reason(const AdCallbackResult& result) { return AdFailureReasonExtensions::ToLogString(result.Failure.Reason); }

}  // namespace

bool MultiUnitRewardedCommand::IsAllowed(StrategyFlags condition) const {
    auto c = static_cast<int32_t>(condition);
    // Combined flags must all be present, so asking for FallbackToInterstitials |
    // UseDoubleInterstitials fails when only one of them is set.
    return (static_cast<int32_t>(strategy_) & c) == c;
}

// Completes at once without a show and leaves result_ alone, so a request that takes this branch
// goes on to report the outcome it already had.
Vantor::Task<void> MultiUnitRewardedCommand::FallBackToDoubleInterstitial() { co_return; }

Vantor::Task<void> MultiUnitRewardedCommand::Execute() {
    // Holds the command until the coroutine ends, even if the caller drops its pointer during a
    // load or a show.
    auto self = shared_from_this();
    MonetizationScope scope(monetizationAreaHandling_);
    try {
        co_await Run();
    } catch (...) {
        AdsDebug::LogException(std::current_exception());
        // The load's success is no show: without a counted show the caller gets a failure.
        if (!shown_ && result_.Success) result_ = AdCallbackResult::NotReady();
        // The report and the callback have separate try blocks, so a listener that throws cannot
        // keep the caller from getting its result.
        try {
            ReportOutcome();
        } catch (...) {
            AdsDebug::LogException(std::current_exception());
        }
        try {
            callback_.Invoke(result_);
        } catch (...) {
            AdsDebug::LogException(std::current_exception());
        }
    }
    scope.Dispose();
}

Vantor::Task<void> MultiUnitRewardedCommand::Run() {
    listener_.OnStepStarted(Step::LoadMainRewarded, nullptr);
    co_await LoadMainRewarded();
    // Selection runs even after a failed load, because a postbid unit may be ready when no main
    // unit is.
    auto unit = multiUnits_.SelectMainWithPostbid(Ad::Rewarded, Tools::AdShowContext::RewardedAd(placement_, false), true);
    if (unit && unit->IsReady()) {
        listener_.OnStepStarted(Step::ShowMainRewarded, unit.get());
        co_await Show(unit, false);
    } else {
        AdsDebug::Log("rewarded ad not ready");
        resultUnit_ = unit;
        // A load that succeeded gives nothing to show when no ready unit passes the gate.
        if (result_.Success) result_ = AdCallbackResult::NotReady();
    }
    // The test is whether the show counts, not the bare Success flag, which a finished load sets
    // as well.
    if (!IsSuccessfulShow(result_)) {
        // The double case is tested first because its flags include the single one; the other way
        // round, this branch could never be reached.
        if (IsAllowed(StrategyFlags::FallbackToInterstitials | StrategyFlags::UseDoubleInterstitials)) {
            co_await FallBackToDoubleInterstitial();
        } else if (IsAllowed(StrategyFlags::FallbackToInterstitials)) {
            AdsDebug::Log("falling back to interstitial");
            auto inter = multiUnits_.SelectMainWithPostbid(Ad::Interstitial,
                                                           Tools::AdShowContext::RewardedAd(placement_, true), true);
            if (inter && inter->IsReady()) {
                listener_.OnStepStarted(Step::ShowMainInterstitial, inter.get());
                co_await Show(inter, true);
            } else {
                AdsDebug::Log("interstitial fallback not ready");
            }
            // FallbackToInterstitials already holds in this branch, so the reserve flag decides.
            // The reserve unit is tried both when the main interstitial was not ready and when its
            // show did not count.
            if (!IsSuccessfulShow(result_) &&
                IsAllowed(StrategyFlags::FallbackToReserve | StrategyFlags::FallbackToInterstitials))
                co_await FallbackToReserveInterstitial();
        }
    }
    ReportOutcome();
    callback_.Invoke(result_);
}

void MultiUnitRewardedCommand::ReportOutcome() {
    if (reported_) return;
    // Set before the listener is called. If OnSuccess or OnFail throws, the second call from
    // Execute returns at once and the listener is not told twice.
    reported_ = true;
    if (IsSuccessfulShow(result_)) {
        AdsDebug::Log("rewarded ad succeeded, placement=" + AdsDebug::OrNull(placement_) +
                      ", unit=" + (resultUnit_ ? resultUnit_->AdUnitId() : std::string("none")));
        listener_.OnSuccess(placement_, resultUnit_.get(), result_);
    } else {
        AdsDebug::Log("rewarded ad failed, reason=" + Reason(result_) + ", placement=" + AdsDebug::OrNull(placement_) +
                      ", unit=" + (resultUnit_ ? resultUnit_->AdUnitId() : std::string("none")));
        listener_.OnFail(placement_, result_);
    }
}

Vantor::Task<void> MultiUnitRewardedCommand::LoadMainRewarded() {
    listener_.OnLoadStarted();
    auto units = multiUnits_.GetPermittedUnits(Ad::Rewarded, AdChannel::Main,
                                               Tools::AdShowContext::RewardedAd(placement_, false));
    // Success here means only that a unit is ready. Run must turn it into a show result or a
    // failure before reporting.
    result_ = co_await LoadRewarded(units, AdChannel::Main);
    resultUnit_ = nullptr;
    if (!result_.Success) {
        // The load concerns the whole group, so the first permitted unit stands for it, or null
        // when none is permitted.
        listener_.OnError(placement_, Ad::Rewarded, units.empty() ? nullptr : units.front().get(), result_.Failure);
        AdsDebug::Log("failed to load rewarded ad, reason=" + EnumUtils::Name(result_.Failure.Reason) +
                      ", placement=" + AdsDebug::OrNull(placement_) + ", channel=main");
    }
    listener_.OnLoadEnded();
}

Vantor::Task<AdCallbackResult> MultiUnitRewardedCommand::LoadRewarded(const std::vector<Unit>& units, AdChannel channel) {
    if (units.empty()) co_return AdCallbackResult::NotReady();
    // Ready units are looked for before the network check, so an ad that is already loaded can be
    // shown offline.
    for (const auto& unit : units)
        if (unit && unit->IsReady()) {
            AdsDebug::Log("rewarded ad is already loaded, placement=" + AdsDebug::OrNull(placement_) +
                          ", unit=" + unit->AdUnitId());
            co_return AdCallbackResult::Completed();
        }
    if (Vantor::Application::internetReachability() == Vantor::NetworkReachability::NotReachable) {
        AdsDebug::Log("can't show rewarded ad while internet not reachable, placement=" + AdsDebug::OrNull(placement_));
        co_return AdCallbackResult::FromFailure(AdFailure::NoConnection());
    }
    // The list is not empty here, so the result is not true by default. A unit that is not a
    // rewarded one makes it false, and the real wait goes ahead.
    const bool allPretend = std::all_of(units.begin(), units.end(), [](const Unit& unit) {
        auto rewarded = std::dynamic_pointer_cast<Providers::IRewardedAdUnit>(unit);
        return rewarded && rewarded->IsNotReadyDebug();
    });
    if (allPretend) co_return AdCallbackResult::FromFailure(AdFailure::NotReady());
    // A zero time-out asks for no waiting at all: a ready unit was accepted above, and otherwise
    // the request fails without touching the loader.
    if (timeoutSpan_ && *timeoutSpan_ == TimeSpan::zero()) co_return AdCallbackResult::NotReady();
    std::string report = "Load rewarded, channel=" + AdChannelExtensions::ToLogString(channel) + ":\n";
    // Brings a load that is waiting out a delay forward to now; otherwise the time-out could run
    // down before the load had even begun.
    AdsLoader.FlushScheduledLoading(Ad::Rewarded, channel, &report);
    AdsDebug::Log(report);
    // Without a time-out a unit that never answers would hold the area for good: wait a bound.
    auto span = timeoutSpan_ ? *timeoutSpan_ : AdsControllerConfig::Seconds(static_cast<float>(waitLimitSeconds_));
    auto token = timeoutController_.Timeout(span);
    AdCallbackResult result;
    try {
        result = co_await LoadingObserver.WhenLoaded(Ad::Rewarded, channel, token);
    } catch (const Vantor::OperationCanceled&) {
        // Both a time-out and an outside cancellation end up here. Only the time-out asks the
        // observer for what is known so far; IsTimeout has to be read before the Reset below.
        result = timeoutController_.IsTimeout() ? LoadingObserver.GetIntermediateResult(Ad::Rewarded, channel)
                                                : AdCallbackResult::NotReady();
    }
    // The controller is held by reference and outlives this wait, so the timer is reset once the
    // result is known.
    timeoutController_.Reset();
    co_return result;
}

Vantor::Task<void> MultiUnitRewardedCommand::Show(Unit unit, bool isFallback) {
    ReportWillShow();
    AdsDebug::Log("show " + AdExtensions::ToLogString(unit->Type()) + ", placement=" + AdsDebug::OrNull(placement_) +
                  ", unit=" + unit->AdUnitId());
    auto r = co_await AdsProviderExtensions::ShowAsync(*unit, placement_);
    // A rewarded show is recorded whatever its result, a fallback only if it counts. If the
    // rewarded show fails and the interstitial fails too, the caller still gets the rewarded
    // failure.
    if (IsSuccessfulShow(r) || !isFallback) {
        result_ = r;
        resultUnit_ = unit;
        shown_ = true;
    }
    if (!IsSuccessfulShow(r)) {
        // Raised for each failed show, with Ad::Rewarded even for a fallback interstitial; the
        // unit pointer tells which ad it was.
        listener_.OnError(placement_, Ad::Rewarded, unit.get(), r.Failure);
        AdsDebug::Log("failed to show " + EnumUtils::Name(unit->Type()) + ", reason=" + Reason(r) +
                      ", placement=" + AdsDebug::OrNull(placement_) + ", unit=" + unit->AdUnitId());
    }
}

Vantor::Task<void> MultiUnitRewardedCommand::FallbackToReserveInterstitial() {
    AdsDebug::Log("falling back to reserve interstitial");
    auto unit = multiUnits_.Select(Ad::Interstitial, AdChannel::Reserve, Tools::AdShowContext::RewardedAd(placement_, true),
                                   true);
    // Leaves the earlier failure in place and starts no step, so the final report gives the reason
    // from before this fallback.
    if (!unit || !unit->IsReady()) {
        AdsDebug::Log("reserve interstitial fallback not ready");
        co_return;
    }
    listener_.OnStepStarted(Step::ShowReserveInterstitial, unit.get());
    co_await Show(unit, true);
}

void MultiUnitRewardedCommand::ReportWillShow() {
    // Show calls this for each attempt, but a request announces itself once: a fallback after a
    // failed rewarded show does not raise OnWillShow again.
    if (haveReportedWillShow_) return;
    haveReportedWillShow_ = true;
    listener_.OnWillShow(placement_);
}

}  // namespace QX::Ads
