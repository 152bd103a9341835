/*
 * Turns the load states of ad units into awaitable waits, each for one ad type and channel.
 * WhenLoaded answers at once when a unit is Filled, else it stores a promise in subscriptions_.
 * That promise is settled by CheckPromises or by the token's callback, and both take the entry out
 * of the list. Nothing here polls, so a wait without a token ends only through CheckPromises.
 */
#include "QX/Ads/Tools/AdsLoadingObserver.h"

#include <algorithm>
#include <memory>

namespace QX::Ads::Tools {

bool AdsLoadingObserver::HasLoaded(Ad type, AdChannel channel) const {
    auto* units = adsController_.AdUnits();
    if (!units) return false;
    for (const auto& unit : units->Get(type, channel))
        if (unit && unit->Status() == Providers::AdUnitStatus::Filled) return true;
    return false;
}

AdCallbackResult AdsLoadingObserver::GetIntermediateResult(Ad type, AdChannel channel) const {
    if (HasLoaded(type, channel)) return AdCallbackResult::Completed();
    auto* units = adsController_.AdUnits();
    // Only the first unit's failure is looked at, whatever the later units report. A null first
    // unit, or one without a failure, gives NotReady.
    auto first = units ? units->Get(type, channel)[0] : nullptr;
    if (first) {
        if (auto failure = first->LastFailure()) return AdCallbackResult::FromFailure(*failure);
    }
    return AdCallbackResult::FromFailure(AdFailure::NotReady());
}

Vantor::Task<AdCallbackResult> AdsLoadingObserver::Subscribe(Ad type, AdChannel channel,
                                                             const Vantor::CancellationToken& cancel,
                                                             Vantor::CancellationTokenRegistration& registration) {
    Vantor::TaskCompletionSource<AdCallbackResult> promise;
    // Stored before the token is registered, so that whenever the callback runs, its Unsubscribe
    // can find the entry.
    Subscribe(promise, type, channel);
    // The observer lives as long as the controller; the registration goes with the wait.
    registration = cancel.Register([this, promise, type, channel] {
        // CheckPromises may have settled the promise while the registration still stands, hence
        // the Try form.
        promise.TrySetResult(GetIntermediateResult(type, channel));
        Unsubscribe(promise);
    });
    return promise.Task();
}

Vantor::Task<AdCallbackResult> AdsLoadingObserver::WhenLoaded(Ad type, AdChannel channel,
                                                              Vantor::CancellationToken cancel) {
    auto now = GetIntermediateResult(type, channel);
    if (now.Success) co_return now;
    // Released on every end of the wait, also when the frame is dropped unresumed. The frame
    // holds only the task: once the observer drops the promise, the wait is dropped too.
    struct Release {
        Vantor::CancellationTokenRegistration registration;
        ~Release() { registration.Dispose(); }
    } release;
    auto waiting = Subscribe(type, channel, cancel, release.registration);
    co_return co_await waiting;
}

// Searches afresh after each completion, because code resumed by TrySetResult may change
// subscriptions_ and would invalidate a kept iterator. The search runs from the back, so with
// waits A, B and C all ready, C completes first and A last.
void AdsLoadingObserver::CheckPromises() {
    for (;;) {
        auto found = std::find_if(subscriptions_.rbegin(), subscriptions_.rend(),
                                  [this](const Subscription& s) { return HasLoaded(s.Type, s.Channel); });
        if (found == subscriptions_.rend()) return;
        // Copied because the erase invalidates `found`, and removed before it is completed so that
        // a nested CheckPromises does not meet it again.
        Subscription ready = *found;
        subscriptions_.erase(std::find(subscriptions_.begin(), subscriptions_.end(), ready));
        ready.Promise.TrySetResult(AdCallbackResult::Completed());
    }
}

void AdsLoadingObserver::Subscribe(const Vantor::TaskCompletionSource<AdCallbackResult>& promise, Ad type,
                                   AdChannel channel) {
    subscriptions_.push_back({promise, type, channel});
}

void AdsLoadingObserver::Unsubscribe(const Vantor::TaskCompletionSource<AdCallbackResult>& promise) {
    auto it = std::find_if(subscriptions_.begin(), subscriptions_.end(),
                           [&](const Subscription& s) { return s.Promise == promise; });
    // Finding nothing is normal: the entry is already gone once CheckPromises has completed it.
    if (it != subscriptions_.end()) subscriptions_.erase(it);
}

}  // namespace QX::Ads::Tools
