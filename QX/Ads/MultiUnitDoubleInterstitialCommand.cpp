/*
 * Shows two interstitials in a row inside one monetization area and one curtain, then reports both
 * results together. Execute owns the scopes and the error path, while Run does the two steps and
 * stores their results in first_ and second_. Both steps go through
 * ShowFromUnitAndReportIfFailure, but only the first may switch to the reserve channel. The
 * results are members so that Execute can still report them when Run throws halfway.
 */
#include "QX/Ads/MultiUnitDoubleInterstitialCommand.h"

#include "QX/Ads/MonetizationScope.h"
#include "QX/Ads/Providers/AdsProviderExtensions.h"
#include "QX/Ads/Tools/AdsDebug.h"
#include "QX/Ads/Tools/DoubleInterstitialFlow.h"

namespace QX::Ads {

using Tools::AdsDebug;

namespace {

// Gives null both for a null unit and for one that is not an interstitial, so callers need just
// one null check.
MultiUnitDoubleInterstitialCommand::Unit AsInterstitial(std::shared_ptr<Providers::IFullscreenAdUnit> unit) {
    return std::dynamic_pointer_cast<Providers::IInterstitialAdUnit>(unit);
}

}  // namespace

bool MultiUnitDoubleInterstitialCommand::IsAllowed(StrategyFlags condition) const {
    auto c = static_cast<int32_t>(condition);
    // Every bit of the condition must be set. With strategy 5, condition 4 passes (5 & 4 = 4),
    // while condition 6 fails (5 & 6 = 4).
    return (static_cast<int32_t>(strategy_) & c) == c;
}

bool MultiUnitDoubleInterstitialCommand::CanFallbackToReserve() const {
    return IsAllowed(StrategyFlags::FallbackToReserve) &&
           multiUnits_.IsReady(Ad::Interstitial, AdChannel::Reserve, Tools::AdShowContext::Interstitial(placement_, true));
}

Vantor::Task<void> MultiUnitDoubleInterstitialCommand::Execute() {
    // The coroutine frame holds this pointer, so the command outlives its caller's reference while
    // a show is awaited.
    auto self = shared_from_this();
    AdsDebug::Log("show double interstitial, placement=" + AdsDebug::OrNull(placement_));
    MonetizationScope area(monetizationAreaHandling_);
    DoubleInterstitialCommand::CurtainScope curtain(listener_);
    try {
        co_await Run();
    } catch (...) {
        // Whatever Run had stored by the time of the error is handed over, along with completed_,
        // which tells whether the normal completion had been reached.
        Tools::DoubleInterstitialFlow::Recover(std::current_exception(), completed_, callback_, first_, second_,
                                               [this] { listener_.OnComplete(placement_, first_, second_); });
    }
    // The curtain ends before the area is left, the reverse of the order in which they were made.
    curtain.Dispose();
    area.Dispose();
}

Vantor::Task<void> MultiUnitDoubleInterstitialCommand::Run() {
    auto step = co_await ShowForFirstStep();
    first_ = step.first;
    Unit firstUnit = step.second;
    co_await Tools::DoubleInterstitialFlow::NextFrame();
    // The second unit is chosen only after the first show has ended, so readiness and price are
    // judged at that moment.
    auto secondUnit = AsInterstitial(multiUnits_.Select(Ad::Interstitial, AdChannel::SecondInter, StepContext(), true));
    second_ = co_await Show(secondUnit, Step::ShowSecondAd);
    Tools::DoubleInterstitialFlow::LogSummary(first_, second_, [&](bool firstSucceeded) {
        const auto& unit = firstSucceeded ? firstUnit : secondUnit;
        return ", unit=" + (unit ? unit->AdUnitId() : std::string("null"));
    });
    // Set before the listener runs, so that an exception from OnComplete reaches Recover with the
    // flow already marked as completed.
    completed_ = true;
    listener_.OnComplete(placement_, first_, second_);
    // One success is enough for the caller. If the first show succeeds and the second fails, the
    // first result is passed; if both fail, the first failure is.
    callback_.Invoke(second_.Success ? second_ : first_);
}

Vantor::Task<std::pair<AdCallbackResult, MultiUnitDoubleInterstitialCommand::Unit>>
MultiUnitDoubleInterstitialCommand::ShowForFirstStep() {
    auto unit = AsInterstitial(multiUnits_.SelectMainWithPostbid(Ad::Interstitial, StepContext(), true));
    auto result = co_await ShowFromUnitAndReportIfFailure(unit, Step::ShowFirstAd);
    // The reserve unit is tried only after the main attempt has failed, and its result then
    // replaces that of the main attempt.
    if (!result.Success && CanFallbackToReserve()) {
        AdsDebug::Log("interstitial failed on main channel, switching to reserve channel");
        unit = AsInterstitial(multiUnits_.Select(Ad::Interstitial, AdChannel::Reserve,
                                                 Tools::AdShowContext::Interstitial(placement_, true), true));
        result = co_await ShowFromUnitAndReportIfFailure(unit, Step::ShowFirstAd);
    }
    // Raised once for the step, with the last unit tried, even when both main and reserve were
    // attempted.
    listener_.OnStepCompleted(Step::ShowFirstAd, unit.get(), result);
    co_return std::make_pair(result, unit);
}

Vantor::Task<AdCallbackResult> MultiUnitDoubleInterstitialCommand::Show(Unit adUnit, Step step) {
    auto result = co_await ShowFromUnitAndReportIfFailure(adUnit, step);
    listener_.OnStepCompleted(step, adUnit.get(), result);
    co_return result;
}

Vantor::Task<AdCallbackResult> MultiUnitDoubleInterstitialCommand::ShowFromUnitAndReportIfFailure(Unit adUnit, Step step) {
    const std::string name = DoubleInterstitialCommand::GetStepName(step);
    AdsDebug::Log("show " + name + " interstitial, placement=" + AdsDebug::OrNull(placement_) +
                  ", unit=" + (adUnit ? adUnit->AdUnitId() : std::string("null")));
    // With no unit the step ends before OnStepStarted and without OnError; the caller still raises
    // OnStepCompleted with a null unit.
    if (!adUnit) co_return AdCallbackResult::NotReady();
    listener_.OnStepStarted(step, adUnit.get());
    AdCallbackResult result;
    // A unit can be selected and yet not be ready here; that counts as a started step that failed,
    // so OnError follows.
    if (adUnit->IsReady()) {
        result = co_await Providers::AdsProviderExtensions::ShowAsync(*adUnit, placement_);
    } else {
        AdsDebug::Log(name + " interstitial not ready");
        result = AdCallbackResult::NotReady();
    }
    ReportIfFailure(result, adUnit.get());
    co_return result;
}

void MultiUnitDoubleInterstitialCommand::ReportIfFailure(const AdCallbackResult& result,
                                                        Providers::IInterstitialAdUnit* adUnit) {
    if (!result.Success) listener_.OnError(placement_, adUnit, result.Failure);
}

}  // namespace QX::Ads
