/*
 * Shows one interstitial from the main or postbid units and, if that fails and the strategy allows
 * it, one from the reserve channel. Execute runs Run inside the monetization area, then tells the
 * listener and the caller. The outcome travels through result_ and resultUnit_, which start as not
 * ready and null, so there is something to report even after an early error.
 */
#include "QX/Ads/MultiUnitInterstitialCommand.h"

#include "QX/Ads/AdChannelExtensions.h"
#include "QX/Ads/Providers/AdsProviderExtensions.h"
#include "QX/Ads/Tools/AdsDebug.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Vantor/Frame/Time.h"

namespace QX::Ads {

using Providers::AdsProviderExtensions;
using Tools::AdsDebug;

bool MultiUnitInterstitialCommand::IsAllowed(StrategyFlags condition) const {
    auto c = static_cast<int32_t>(condition);
    // A condition made of several flags passes only when all of them are set.
    return (static_cast<int32_t>(strategy_) & c) == c;
}

Vantor::Task<void> MultiUnitInterstitialCommand::Execute() {
    // Keeps the command alive across the awaits, since the lambda below captures only a bare this.
    auto self = shared_from_this();
    auto error = co_await Tools::OneShotCallback::InArea(monetizationAreaHandling_, [this] { return Run(); });
    // An error from Run arrives as a value and is only logged, so the completion steps below still
    // run.
    if (error) AdsDebug::LogException(error);
    try {
        if (!error && result_.Success)
            AdsDebug::Log("interstitial was shown, time=" +
                          Quorvik::Engine::StringExtension::ExtToString(Vantor::Time::realtimeSinceStartupAsDouble()) +
                          ", unit=" + (resultUnit_ ? resultUnit_->AdUnitId() : std::string("null")) + ", channel=" +
                          (resultUnit_ ? AdChannelExtensions::ToLogString(resultUnit_->Channel()) : std::string("null")));
        if (!completed_) {
            // Marked before the call, so the flag already stands if OnComplete throws.
            completed_ = true;
            listener_.OnComplete(placement_, resultUnit_.get(), result_);
        }
        callback_.Invoke(result_);
    } catch (...) {
        // Reached when OnComplete or the callback throws; the one-shot callback gets the error
        // together with the result so far.
        callback_.Fail(std::current_exception(), result_);
    }
}

Vantor::Task<void> MultiUnitInterstitialCommand::Run() {
    auto unit = std::dynamic_pointer_cast<Providers::IInterstitialAdUnit>(
        multiUnits_.SelectMainWithPostbid(Ad::Interstitial, Tools::AdShowContext::Interstitial(placement_, false), true));
    // Stored before the readiness check, so a later OnError names the unit that was selected, or
    // null if there was none.
    resultUnit_ = unit;
    if (unit && unit->IsReady()) {
        listener_.OnStepStarted(Step::ShowMain, unit.get());
        AdsDebug::Log("show interstitial, placement=" + AdsDebug::OrNull(placement_) +
                      ", channel=" + AdChannelExtensions::ToLogString(unit->Channel()) + ", unit=" + unit->AdUnitId());
        result_ = co_await AdsProviderExtensions::ShowAsync(*unit, placement_);
    } else {
        AdsDebug::Log("interstitial not ready");
        result_ = AdCallbackResult::NotReady();
    }
    if (!result_.Success && IsAllowed(StrategyFlags::FallbackToReserve)) co_await FallbackToReserve();
    // Comes after the fallback, so a main failure made good by the reserve unit raises no OnError,
    // and two failures raise just one.
    if (!result_.Success) listener_.OnError(placement_, resultUnit_.get(), result_.Failure);
}

Vantor::Task<void> MultiUnitInterstitialCommand::FallbackToReserve() {
    AdsDebug::Log("interstitial failed on main channel, switching to reserve channel");
    auto unit = std::dynamic_pointer_cast<Providers::IInterstitialAdUnit>(
        multiUnits_.Select(Ad::Interstitial, AdChannel::Reserve, Tools::AdShowContext::Interstitial(placement_, true), true));
    // Returning here leaves the main attempt's failure in result_, and OnStepStarted is not raised
    // for the reserve step.
    if (!unit || !unit->IsReady()) co_return;
    AdsDebug::Log("show reserve interstitial, placement=" + AdsDebug::OrNull(placement_) + ", unit=" + unit->AdUnitId());
    listener_.OnStepStarted(Step::ShowReserve, unit.get());
    auto result = co_await AdsProviderExtensions::ShowAsync(*unit, placement_);
    // Only a success replaces the stored outcome. If main and reserve both fail, the listener and
    // the caller get the main unit's failure.
    if (result.Success) {
        result_ = result;
        resultUnit_ = unit;
    }
}

}  // namespace QX::Ads
