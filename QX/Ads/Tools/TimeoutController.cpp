/*
 * Runs a re-armable time-out with two cancellation sources: source_ gives the caller's token, and
 * watch_ ends the internal wait. Reset cancels only watch_, which is how it disarms without firing
 * the token.
 */
#include "QX/Ads/Tools/TimeoutController.h"

#include <memory>

#include "QX/Ads/AdsControllerConfig.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Frame/Time.h"

namespace QX::Ads::Tools {

Vantor::CancellationToken TimeoutController::Timeout(Quorvik::Engine::TimeSpan timeout) {
    Reset();
    uint64_t generation = ++generation_;
    source_ = Vantor::CancellationTokenSource();
    watch_ = Vantor::CancellationTokenSource();
    double due = Vantor::Time::timeAsDouble() + AdsControllerConfig::TotalSeconds(timeout);
    auto source = source_;
    auto wait = Vantor::Tasks::WaitUntil([due] { return Vantor::Time::timeAsDouble() >= due; }, watch_.Token());
    // A cancelled watch (Reset, or this object gone) ends without reading this object.
    wait.ContinueWith([this, generation, source](const Vantor::Task<void>& done) {
        // Drops a callback that belongs to an earlier arming. The first arming captures 2 (Reset
        // makes the counter 1, Timeout makes it 2), and a later Reset moves it to 3, so the
        // numbers no longer match.
        if (!done.IsCompletedSuccessfully() || generation != generation_) return;
        fired_ = true;
        source.Cancel();
    });
    return source_.Token();
}

void TimeoutController::Reset() {
    ++generation_;
    fired_ = false;
    watch_.Cancel();
}

}  // namespace QX::Ads::Tools
