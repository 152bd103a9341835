/*
 * Runs one rewarded request as a chain of attempts that share result_ and resultUnit_. Execute
 * wraps Run with the monetization scope and the error path; Run goes on to the next unit only
 * while result_ is no successful show. ShowRewarded and FallbackTo both go through Show, which
 * checks readiness and announces the show. The main load and ShowRewarded overwrite result_,
 * whereas a recovery writes it only on success, so a failed fallback leaves the earlier failure as
 * the one reported.
 */
#include "QX/Ads/RewardedCommand.h"

#include "QX/Ads/AdChannelExtensions.h"
#include "QX/Ads/AdExtensions.h"
#include "QX/Ads/AdFailureReasonExtensions.h"
#include "QX/Ads/MonetizationScope.h"
#include "QX/Ads/Providers/AdsProviderExtensions.h"
#include "QX/Ads/Tools/AdsDebug.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Frame/Loop/Application.h"

namespace QX::Ads {

using Providers::AdsProviderExtensions;
using Tools::AdsDebug;

namespace {

std::string Reason(const AdCallbackResult& result) { return AdFailureReasonExtensions::ToLogString(result.Failure.Reason); }
std::string ChannelName(const Providers::IAdUnit& unit) { return AdChannelExtensions::ToLogString(unit.Channel()); }
std::string KindName(const Providers::IAdUnit& unit) { return AdExtensions::ToLogString(unit.Type()); }

}  // namespace

// Every bit of the condition has to be set. Strategy 3 (reserve and interstitials) passes
// condition 3 but not 6 (postbid and interstitials), because 3 & 6 gives 2. The condition None
// passes for any strategy.
bool RewardedCommand::IsAllowed(StrategyFlags condition) const {
    auto c = static_cast<int32_t>(condition);
    return (static_cast<int32_t>(strategy_) & c) == c;
}

// Main needs the bit 2 alone, Reserve needs 3 and Postbid needs 6. Other channels, SecondInter
// among them, are refused here, so the double interstitial branch in Run opens only when an
// override accepts that channel.
bool RewardedCommand::CanFallbackToInterstitial(AdChannel adChannel) const {
    switch (adChannel) {
        case AdChannel::Main: return IsAllowed(StrategyFlags::FallbackToInterstitials);
        case AdChannel::Reserve: return IsAllowed(StrategyFlags::FallbackToReserve | StrategyFlags::FallbackToInterstitials);
        case AdChannel::Postbid: return IsAllowed(StrategyFlags::UsePostbid | StrategyFlags::FallbackToInterstitials);
        default: return false;
    }
}

Vantor::Task<void> RewardedCommand::FallBackToDoubleInterstitial() { co_return; }

Vantor::Task<void> RewardedCommand::Execute() {
    // Lives in the coroutine frame, so the command survives each suspension even if the caller
    // drops its own pointer. Without an owning shared pointer this call throws std::bad_weak_ptr.
    auto self = shared_from_this();
    MonetizationScope scope(monetizationAreaHandling_);
    try {
        co_await Run();
    } catch (...) {
        // The load's success is no show: without a counted show the caller gets a failure.
        bool counted = shown_ && IsSuccessfulShow(result_);
        callback_.Fail(std::current_exception(),
                       counted || !result_.Success ? result_ : AdCallbackResult::NotReady());
    }
    // Comes after the callback on both paths, so the scope is still open while the caller's
    // callback runs.
    scope.Dispose();
}

Vantor::Task<void> RewardedCommand::Run() {
    // The postbid unit gets no load here: if it is not ready, Show answers NotReady and the main
    // unit takes its turn.
    if (IsAllowed(StrategyFlags::UsePostbid)) {
        auto unit = First(adUnits_.PostbidRewarded);
        listener_.OnStepStarted(Step::ShowPostbidRewarded, unit.get());
        co_await ShowRewarded(unit, true);
    }
    if (!IsSuccessfulShow(result_)) {
        // First would return the fullscreen base type, but LoadMainRewarded needs the rewarded
        // interface to load and to stop loading.
        auto unit = adUnits_.MainRewardedAd.empty() ? nullptr : adUnits_.MainRewardedAd.front();
        listener_.OnStepStarted(Step::LoadMainRewarded, unit.get());
        co_await LoadMainRewarded(unit);
        // Success means only that the load worked. ShowRewarded replaces it with the outcome of
        // the show, which is what the fallbacks below must judge. A null unit fails the load, so
        // no show is tried.
        if (result_.Success) {
            listener_.OnStepStarted(Step::ShowMainRewarded, unit.get());
            co_await ShowRewarded(unit, false);
        }
    }
    // The step is announced even when its list is empty; the listener then gets a null unit and
    // FallbackTo returns without touching result_.
    if (!IsSuccessfulShow(result_) && IsAllowed(StrategyFlags::FallbackToReserve)) {
        auto unit = First(adUnits_.ReserveRewardedAd);
        listener_.OnStepStarted(Step::ShowReserveRewarded, unit.get());
        co_await FallbackTo(unit);
    }
    // With strategy 3 this step is skipped, since it needs 6, while the main interstitial (2) and
    // the reserve interstitial (3) are still open.
    if (!IsSuccessfulShow(result_) && CanFallbackToInterstitial(AdChannel::Postbid)) {
        auto unit = First(adUnits_.PostbidInterstitial);
        listener_.OnStepStarted(Step::ShowPostbidInterstitial, unit.get());
        co_await FallbackTo(unit);
    }
    if (!IsSuccessfulShow(result_)) {
        // These two are alternatives: once the double interstitial is accepted, the main one is
        // not tried, whatever the outcome. The reserve interstitial below can still follow.
        if (CanFallbackToInterstitial(AdChannel::SecondInter)) {
            co_await FallBackToDoubleInterstitial();
        } else if (CanFallbackToInterstitial(AdChannel::Main)) {
            auto unit = First(adUnits_.MainInterstitial);
            listener_.OnStepStarted(Step::ShowMainInterstitial, unit.get());
            co_await FallbackTo(unit);
        }
    }
    if (!IsSuccessfulShow(result_) && CanFallbackToInterstitial(AdChannel::Reserve)) {
        auto unit = First(adUnits_.ReserveInterstitial);
        listener_.OnStepStarted(Step::ShowReserveInterstitial, unit.get());
        co_await FallbackTo(unit);
    }
    // After a failure this is the main rewarded unit, because failed recoveries do not set
    // resultUnit_.
    std::string id = resultUnit_ && !resultUnit_->AdUnitId().empty() ? resultUnit_->AdUnitId() : std::string("none");
    // A dismissed show takes this branch too, so OnSuccess can receive a result whose Success is
    // false.
    if (IsSuccessfulShow(result_)) {
        AdsDebug::Log("rewarded ad succeeded, placement=" + AdsDebug::OrNull(placement_) + ", unit=" + id);
        listener_.OnSuccess(placement_, resultUnit_.get(), result_);
    } else {
        AdsDebug::Log("rewarded ad failed, reason=" + Reason(result_) + ", placement=" + AdsDebug::OrNull(placement_) +
                      ", unit=" + id);
        listener_.OnFail(placement_, result_);
    }
    callback_.Invoke(result_);
}

Vantor::Task<AdCallbackResult> RewardedCommand::Load(std::shared_ptr<Providers::IRewardedAdUnit> unit) {
    if (!unit) co_return AdCallbackResult::NotReady();
    // Asked before the network check, so an ad loaded earlier can still be shown offline.
    if (unit->IsReady()) {
        AdsDebug::Log("rewarded ad is already loaded, placement=" + AdsDebug::OrNull(placement_) +
                      ", channel=" + ChannelName(*unit));
        co_return AdCallbackResult::Completed();
    }
    if (Vantor::Application::internetReachability() == Vantor::NetworkReachability::NotReachable) {
        AdsDebug::Log("can't show rewarded ad while internet not reachable, placement=" + AdsDebug::OrNull(placement_));
        co_return AdCallbackResult::FromFailure(AdFailure::NoConnection());
    }
    // Placed before LoadAsync, so a zero time-out starts no load at all.
    if (timeoutSpan_ && *timeoutSpan_ == TimeSpan::zero()) co_return AdCallbackResult::NotReady();
    AdsDebug::Log("load rewarded, channel=" + ChannelName(*unit));
    auto load = AdsProviderExtensions::LoadAsync(*unit);
    if (!timeoutSpan_) co_return co_await load;

    auto token = timeoutController_.Timeout(*timeoutSpan_);
    // Turns the token into a task, so that WhenAny ends the wait on whichever comes first, the
    // load or the cancellation.
    Vantor::TaskCompletionSource<void> cancelled;
    auto registration = token.Register([cancelled] { cancelled.TrySetResult(); });
    co_await Vantor::Tasks::WhenAny(load.AsVoid(), cancelled.Task());
    registration.Dispose();
    // Tested before the time-out, so a load that has finished by now counts even if the time ran
    // out as well.
    if (load.IsCompletedSuccessfully()) {
        timeoutController_.Reset();
        co_return load.Result();
    }
    if (timeoutController_.IsTimeout()) {
        unit->StopLoading();
        co_return AdCallbackResult::FromFailure(AdFailure::Timeout());
    }
    // Covers a load task that faulted or was cancelled, and a token cancelled for a reason other
    // than the time-out. With no time-out set, an exception of the load travels up to Execute
    // instead.
    co_return AdCallbackResult::NotReady();
}

// The listener gets the start and end calls even when the unit is null or already loaded; the
// OnError of a failed load falls between them.
Vantor::Task<void> RewardedCommand::LoadMainRewarded(std::shared_ptr<Providers::IRewardedAdUnit> unit) {
    listener_.OnLoadStarted();
    result_ = co_await Load(unit);
    resultUnit_ = unit;
    if (!result_.Success) {
        listener_.OnError(placement_, Ad::Rewarded, unit.get(), result_.Failure);
        AdsDebug::Log("failed to load rewarded ad, reason=" + Reason(result_) + ", placement=" +
                      AdsDebug::OrNull(placement_) + ", unit=" + (unit ? unit->AdUnitId() : std::string()));
    }
    listener_.OnLoadEnded();
}

Vantor::Task<void> RewardedCommand::ShowRewarded(Unit unit, bool postbid) {
    if (postbid) AdsDebug::Log("showing postbid rewarded ad, placement=" + AdsDebug::OrNull(placement_));
    result_ = co_await Show(unit);
    resultUnit_ = unit;
    shown_ = true;
    // A dismissed show leaves here as well: it raises no error and opens no fallback.
    if (IsSuccessfulShow(result_)) co_return;
    listener_.OnError(placement_, Ad::Rewarded, unit.get(), result_.Failure);
    AdsDebug::Log("failed to show rewarded ad, reason=" + Reason(result_) + ", placement=" +
                  AdsDebug::OrNull(placement_) +
                  (postbid ? std::string(", channel=postbid")
                           : ", channel=main unit=" + (unit ? unit->AdUnitId() : std::string())));
}

Vantor::Task<AdCallbackResult> RewardedCommand::Show(Unit unit) {
    // Units that cannot show are turned away before ReportWillShow, so OnWillShow is sent only
    // when a show is about to be requested.
    if (!unit || !unit->IsReady()) co_return AdCallbackResult::NotReady();
    ReportWillShow();
    AdsDebug::Log("show " + KindName(*unit) + ", placement=" + AdsDebug::OrNull(placement_) +
                  ", channel=" + ChannelName(*unit));
    co_return co_await AdsProviderExtensions::ShowAsync(*unit, placement_);
}

Vantor::Task<void> RewardedCommand::FallbackTo(Unit unit) {
    if (!unit) co_return;
    AdsDebug::Log("recovering rewarded ad with " + ChannelName(*unit) + " " + KindName(*unit) +
                  " unit, placement=" + AdsDebug::OrNull(placement_) + ", unit=" + unit->AdUnitId());
    auto recovery = co_await Show(unit);
    if (!IsSuccessfulShow(recovery)) listener_.OnError(placement_, unit->Type(), unit.get(), recovery.Failure);
    TryRecover(recovery, unit);
}

// Dereferences the unit at once; FallbackTo has already returned if it was null.
void RewardedCommand::TryRecover(const AdCallbackResult& recovery, const Unit& unit) {
    std::string where = ", placement=" + AdsDebug::OrNull(placement_) + ", ad=" + KindName(*unit) +
                        ", channel=" + ChannelName(*unit);
    if (IsSuccessfulShow(recovery)) {
        AdsDebug::Log("recovery succeed" + where);
        result_ = recovery;
        resultUnit_ = unit;
        shown_ = true;
    } else {
        AdsDebug::Log("recovery failed, reason=" + Reason(recovery) + where);
    }
}

// One request may attempt several shows, but the listener hears of the first only.
void RewardedCommand::ReportWillShow() {
    if (haveReportedWillShow_) return;
    haveReportedWillShow_ = true;
    listener_.OnWillShow(placement_);
}

}  // namespace QX::Ads
