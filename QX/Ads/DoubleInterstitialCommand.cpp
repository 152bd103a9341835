/*
 * Shows two interstitials in a row and hands one result to the callback. Execute opens the
 * monetization and curtain scopes and awaits Run, which shows the first ad, waits for the next
 * frame, shows the second and then informs the listener and the callback. Only the first step may
 * turn to the reserve unit. The results live in first_ and second_, so Execute can still pass them
 * to Recover when an exception cuts Run short.
 */
#include "QX/Ads/DoubleInterstitialCommand.h"

#include "QX/Ads/MonetizationScope.h"
#include "QX/Ads/Providers/AdsProviderExtensions.h"
#include "QX/Ads/Tools/AdsDebug.h"
#include "QX/Ads/Tools/DoubleInterstitialFlow.h"
#include "Runtime/Engine/Values/EnumUtils.h"

namespace QX::Ads {

using Tools::AdsDebug;

std::string DoubleInterstitialCommand::GetStepName(Step step) {
    switch (step) {
        case Step::ShowFirstAd: return "first";
        case Step::ShowSecondAd: return "second";
    }
    AdsDebug::CheckLogic("step out of range <" + std::to_string(static_cast<int32_t>(step)) + ">");
    return "";
}

bool DoubleInterstitialCommand::IsAllowed(StrategyFlags condition) const {
    // All bits of the condition must be set: with strategy 5, condition 4 is allowed but 6 is not,
    // as 5 & 6 is 4.
    auto c = static_cast<int32_t>(condition);
    return (static_cast<int32_t>(strategy_) & c) == c;
}

bool DoubleInterstitialCommand::CanFallbackToReserve() const {
    if (!IsAllowed(StrategyFlags::FallbackToReserve) || adUnits_.ReserveInterstitial.empty()) return false;
    const auto& first = adUnits_.ReserveInterstitial.front();
    return first && first->IsReady();
}

Vantor::Task<void> DoubleInterstitialCommand::Execute() {
    // Keeps the command alive across the awaits even if its owner lets go. The object must be
    // owned by a shared_ptr, or this throws.
    auto self = shared_from_this();
    AdsDebug::Log("show double interstitial, placement=" + AdsDebug::OrNull(placement_));
    MonetizationScope area(monetizationAreaHandling_);
    CurtainScope curtain(listener_);
    try {
        co_await Run();
    } catch (...) {
        Tools::DoubleInterstitialFlow::Recover(std::current_exception(), completed_, callback_, first_, second_,
                                               [this] { listener_.OnComplete(placement_, first_, second_); });
    }
    // Closed in the reverse order of opening, also after a recovered exception.
    curtain.Dispose();
    area.Dispose();
}

Vantor::Task<void> DoubleInterstitialCommand::Run() {
    first_ = co_await ShowForFirstStep();
    co_await Tools::DoubleInterstitialFlow::NextFrame();
    auto second = adUnits_.SecondInterstitial.empty() ? nullptr : adUnits_.SecondInterstitial.front();
    // Tried even if the first ad failed.
    second_ = co_await Show(second, Step::ShowSecondAd);
    Tools::DoubleInterstitialFlow::LogSummary(first_, second_, [this](bool firstSucceeded) {
        const auto& failed = firstSucceeded ? second_ : first_;
        return std::string(", success channel=") + (firstSucceeded ? "Main" : "SecondInter") +
               ", fail reason=" + Quorvik::Engine::EnumUtils::Name(failed.Failure.Reason) +
               ", errorCode=" + std::to_string(failed.Failure.ErrorCode);
    });
    // Set before the listener and callback run, so an exception from either reaches Recover with
    // completed_ true.
    completed_ = true;
    listener_.OnComplete(placement_, first_, second_);
    // The second result is used only if it succeeded: a shown first ad and a failed second give
    // the first's success, and two failures give the first's failure.
    callback_.Invoke(second_.Success ? second_ : first_);
}

Vantor::Task<AdCallbackResult> DoubleInterstitialCommand::ShowForFirstStep() {
    auto unit = adUnits_.MainInterstitial.empty() ? nullptr : adUnits_.MainInterstitial.front();
    AdsDebug::Log("show first interstitial, placement=" + AdsDebug::OrNull(placement_) +
                  ", unit=" + (unit ? unit->AdUnitId() : std::string("null")));
    listener_.OnStepStarted(Step::ShowFirstAd, unit.get());
    auto result = co_await ShowFromUnitAndReportIfFailure(unit, Step::ShowFirstAd);
    if (!result.Success && CanFallbackToReserve()) {
        AdsDebug::Log("interstitial failed on main channel, switching to reserve channel");
        // CanFallbackToReserve has just found a non-null, ready unit at the head, so no null test
        // is needed here.
        unit = adUnits_.ReserveInterstitial.front();
        AdsDebug::Log("show interstitial, placement=" + AdsDebug::OrNull(placement_) + ", unit=" + unit->AdUnitId());
        // A second start for the same step; OnStepCompleted still comes once, with the unit tried
        // last. The main unit's failure has already gone to OnError, even if the reserve ad then
        // succeeds.
        listener_.OnStepStarted(Step::ShowFirstAd, unit.get());
        result = co_await ShowFromUnitAndReportIfFailure(unit, Step::ShowFirstAd);
    }
    listener_.OnStepCompleted(Step::ShowFirstAd, unit.get(), result);
    co_return result;
}

Vantor::Task<AdCallbackResult> DoubleInterstitialCommand::Show(std::shared_ptr<Providers::IInterstitialAdUnit> adUnit,
                                                               Step step) {
    AdsDebug::Log("show " + GetStepName(step) + " interstitial, placement=" + AdsDebug::OrNull(placement_) +
                  ", unit=" + (adUnit ? adUnit->AdUnitId() : std::string("null")));
    listener_.OnStepStarted(step, adUnit.get());
    auto result = co_await ShowFromUnitAndReportIfFailure(adUnit, step);
    listener_.OnStepCompleted(step, adUnit.get(), result);
    co_return result;
}

// The unit is taken by value, so the coroutine holds its own reference and the unit lives until
// the show ends.
Vantor::Task<AdCallbackResult> DoubleInterstitialCommand::ShowFromUnitAndReportIfFailure(
    std::shared_ptr<Providers::IInterstitialAdUnit> adUnit, Step step) {
    AdCallbackResult result;
    if (adUnit && adUnit->IsReady()) {
        result = co_await Providers::AdsProviderExtensions::ShowAsync(*adUnit, placement_);
    } else {
        AdsDebug::Log(GetStepName(step) + " interstitial not ready");
        result = AdCallbackResult::NotReady();
    }
    ReportIfFailure(result, adUnit.get());
    co_return result;
}

void DoubleInterstitialCommand::ReportIfFailure(const AdCallbackResult& result, Providers::IInterstitialAdUnit* adUnit) {
    // The unit is null when its list was empty, so the listener must accept null.
    if (!result.Success) listener_.OnError(placement_, adUnit, result.Failure);
}

}  // namespace QX::Ads
