/*
 * Declares the command with its strategy bits, its step numbers and the listener it reports to.
 * The units, the listener, the time-out controller and the area handling are held by reference, so
 * they must outlive the whole flow and not just the call that starts it. A derived class can alter
 * the flow through Execute, the double interstitial step and the choice of interstitial channels.
 * Result and ResultUnit can change with each step and are final only when the flow has ended.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "QX/Ads/AdUnits.h"
#include "QX/Ads/IAdsSessionValues.h"
#include "QX/Ads/IMonetizationAreaHandling.h"
#include "QX/Ads/Tools/OneShotCallback.h"
#include "QX/Ads/Tools/TimeoutController.h"
#include "Runtime/Engine/Values/TimeSpan.h"
#include "Vantor/Async/Task.h"

namespace QX::Ads {

// One rewarded request: the postbid unit when allowed, then the main unit loaded under the
// optional time-out and shown, then (while no show counted) the reserve rewarded unit and the
// interstitial fallbacks. One command per request; hold it in a shared pointer: the flow
// keeps itself alive until it ends.
class RewardedCommand : public std::enable_shared_from_this<RewardedCommand> {
public:
    // Bits to be joined with operator| and tested by IsAllowed. The value 5 is reserve plus
    // postbid; it lacks bit 2, so CanFallbackToInterstitial in this class refuses every channel.
    enum class StrategyFlags : int32_t {
        None = 0,
        FallbackToReserve = 1,
        FallbackToInterstitials = 2,
        UsePostbid = 4,
        UseDoubleInterstitials = 8
    };
    // Values 0 to 6 follow the order in which Run takes the steps. 7 stands outside it: the double
    // interstitial has its turn in place of ShowMainInterstitial.
    enum class Step : int32_t {
        ShowPostbidRewarded = 0,
        LoadMainRewarded = 1,
        ShowMainRewarded = 2,
        ShowReserveRewarded = 3,
        ShowPostbidInterstitial = 4,
        ShowMainInterstitial = 5,
        ShowReserveInterstitial = 6,
        ShowDoubleInterstitialSubstep = 7
    };

    // Hears of each step before its unit is tried, of each failed load or attempted show through
    // OnError, and of the outcome just before the callback runs. An exception in the flow can end
    // it before OnSuccess or OnFail is sent.
    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnLoadStarted() = 0;
        virtual void OnLoadEnded() = 0;
        virtual void OnWillShow(const Placement& placement) = 0;
        virtual void OnFail(const Placement& placement, const AdCallbackResult& result) = 0;
        virtual void OnSuccess(const Placement& placement, Providers::IFullscreenAdUnit* adUnit,
                               const AdCallbackResult& result) = 0;
        // The unit is null when the list for the step is empty.
        virtual void OnStepStarted(Step step, Providers::IFullscreenAdUnit* adUnit) = 0;
        virtual void OnError(const Placement& placement, Ad adType, Providers::IFullscreenAdUnit* adUnit,
                             const AdFailure& failure) = 0;
    };

    using TimeSpan = Quorvik::Engine::TimeSpan;

    RewardedCommand(const AdUnits& adUnits, IListener& listener, Tools::TimeoutController& timeoutController,
                    IMonetizationAreaHandling& monetizationAreaHandling, std::optional<TimeSpan> timeoutSpan,
                    Placement placement, StrategyFlags strategy, Providers::AdCallback callback)
        : adUnits_(adUnits),
          listener_(listener),
          timeoutController_(timeoutController),
          monetizationAreaHandling_(monetizationAreaHandling),
          timeoutSpan_(timeoutSpan),
          placement_(std::move(placement)),
          strategy_(strategy),
          callback_(std::move(callback)) {}
    virtual ~RewardedCommand() = default;

    // An error inside the flow is logged; the area is left and the callback still runs once
    // with the result so far.
    virtual Vantor::Task<void> Execute();
    // A dismissed show counts although its Success may be false. The test cannot tell a load's
    // result from a show's, since both use the same type.
    static bool IsSuccessfulShow(const AdCallbackResult& result) { return result.Success || result.IsDismissed(); }
    bool IsAllowed(StrategyFlags condition) const;

    const AdCallbackResult& Result() const { return result_; }
    Providers::IFullscreenAdUnit* ResultUnit() const { return resultUnit_.get(); }

protected:
    virtual Vantor::Task<void> FallBackToDoubleInterstitial();
    virtual bool CanFallbackToInterstitial(AdChannel adChannel) const;

private:
    using Unit = std::shared_ptr<Providers::IFullscreenAdUnit>;

    Vantor::Task<void> Run();
    Vantor::Task<void> LoadMainRewarded(std::shared_ptr<Providers::IRewardedAdUnit> unit);
    Vantor::Task<void> ShowRewarded(Unit unit, bool postbid);
    Vantor::Task<void> FallbackTo(Unit unit);
    Vantor::Task<AdCallbackResult> Load(std::shared_ptr<Providers::IRewardedAdUnit> unit);
    Vantor::Task<AdCallbackResult> Show(Unit unit);
    void TryRecover(const AdCallbackResult& recovery, const Unit& unit);
    void ReportWillShow();
    // Only the front unit of a list takes part in a request. An empty list gives null, which Show
    // and FallbackTo both accept.
    template <class T>
    static Unit First(const std::vector<std::shared_ptr<T>>& list) {
        return list.empty() ? nullptr : list.front();
    }

    const AdUnits& adUnits_;
    IListener& listener_;
    Tools::TimeoutController& timeoutController_;
    IMonetizationAreaHandling& monetizationAreaHandling_;
    // Empty waits for the load without a limit, zero accepts only an ad that is already loaded,
    // and a positive value limits the wait.
    std::optional<TimeSpan> timeoutSpan_;
    Placement placement_;
    StrategyFlags strategy_;
    Tools::OneShotCallback callback_;
    bool haveReportedWillShow_ = false;
    bool shown_ = false;  // result_ came from a show, not from the load
    AdCallbackResult result_ = AdCallbackResult::NotInitialized();
    // Set together with result_; null if the main rewarded list was empty and nothing recovered
    // the request.
    Unit resultUnit_;
};

// A scoped enum has no bit operators of its own; CanFallbackToInterstitial needs this one to ask
// for two flags at once.
constexpr RewardedCommand::StrategyFlags operator|(RewardedCommand::StrategyFlags a, RewardedCommand::StrategyFlags b) {
    return static_cast<RewardedCommand::StrategyFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

}  // namespace QX::Ads
