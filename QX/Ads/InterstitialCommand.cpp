/*
 * Runs one interstitial request from the show to the final callback. Execute wraps Run in the
 * monetization area, and Run shows the first main unit and, on failure, may go on to the first
 * reserve unit. Both steps leave their outcome in result_ and resultUnit_, which Execute reads
 * once the flow has ended to finish the callback and notify the listener.
 */
#include "QX/Ads/InterstitialCommand.h"

#include "QX/Ads/AdChannelExtensions.h"
#include "QX/Ads/Providers/AdsProviderExtensions.h"
#include "QX/Ads/Tools/AdsDebug.h"

namespace QX::Ads {

using Providers::AdsProviderExtensions;
using Tools::AdsDebug;

// True when all bits of the condition are set. A strategy of 3 allows FallbackToReserve (3 & 1 ==
// 1), a strategy of 2 does not (2 & 1 == 0), and None is allowed by any strategy.
bool InterstitialCommand::IsAllowed(StrategyFlags condition) const {
    auto c = static_cast<int32_t>(condition);
    return (static_cast<int32_t>(strategy_) & c) == c;
}

bool InterstitialCommand::CanFallbackToReserve() const {
    if (!IsAllowed(StrategyFlags::FallbackToReserve) || adUnits_.ReserveInterstitial.empty()) return false;
    // Only the front reserve unit counts; a ready unit further back does not enable the fallback.
    const auto& first = adUnits_.ReserveInterstitial.front();
    return first && first->IsReady();
}

Vantor::Task<void> InterstitialCommand::Execute() {
    // The coroutine frame holds this reference across the suspensions, since the lambdas below use
    // members through a raw this.
    auto self = shared_from_this();
    AdsDebug::Log("show interstitial, placement=" + AdsDebug::OrNull(placement_) +
                  ", channel=" + AdChannelExtensions::ToLogString(AdChannel::Main));
    auto error = co_await Tools::OneShotCallback::InArea(monetizationAreaHandling_, [this] { return Run(); });
    callback_.Finish(error, result_, Tools::OneShotCallback::ShownLine("interstitial", resultUnit_.get()),
                     [&] { listener_.OnComplete(placement_, resultUnit_.get(), result_); });
}

Vantor::Task<void> InterstitialCommand::Run() {
    auto unit = adUnits_.MainInterstitial.empty() ? nullptr : adUnits_.MainInterstitial.front();
    if (unit) {
        listener_.OnStepStarted(Step::ShowMain, unit.get());
        result_ = co_await AdsProviderExtensions::ShowAsync(*unit, placement_);
    } else {
        // No main unit (interstitials configured only in other channels): nothing to show.
        AdsDebug::Log("interstitial is not ready, no main unit");
        result_ = AdCallbackResult::NotReady();
    }
    // Set on failure too, so the listener and the final report can name the main unit; it is null
    // when there was none.
    resultUnit_ = unit;
    if (result_.Success) co_return;
    listener_.OnError(placement_, resultUnit_.get(), result_.Failure);
    if (CanFallbackToReserve()) {
        auto reserve = adUnits_.ReserveInterstitial.front();
        listener_.OnStepStarted(Step::ShowReserve, reserve.get());
        co_await FallbackToReserve(reserve);
    }
}

Vantor::Task<void> InterstitialCommand::FallbackToReserve(std::shared_ptr<Providers::IInterstitialAdUnit> adUnit) {
    AdsDebug::Log("interstitial failed on main channel, switching to reserve channel");
    AdsDebug::Log("show interstitial, placement=" + AdsDebug::OrNull(placement_) + ", unit=" + adUnit->AdUnitId());
    auto result = co_await AdsProviderExtensions::ShowAsync(*adUnit, placement_);
    if (result.Success) {
        // The result and the unit are replaced together and only on success. If the reserve fails
        // as well, the listener hears of that error, but the command still ends with the main
        // unit's failure.
        result_ = result;
        resultUnit_ = adUnit;
    } else {
        listener_.OnError(placement_, adUnit.get(), result.Failure);
    }
}

}  // namespace QX::Ads
