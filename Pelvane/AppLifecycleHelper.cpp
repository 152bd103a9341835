/*
 * Relays pause, focus and frame callbacks as events and measures time by the device clock. Pausing
 * and losing focus store a timestamp, from which the elapsed seconds are later computed;
 * separately, a coroutine wait is offered as a task.
 */
#include "Pelvane/AppLifecycleHelper.h"

#include "Runtime/Engine/Date/DateGlobal.h"
#include "Vantor/Async/TaskCompletionSource.h"
#include "Vantor/Frame/Time.h"

namespace Pelvane {
namespace {

float SecondsSince(const std::optional<Quorvik::Engine::DateTime>& start) {
    if (!start) return 0.0f;
    // The count is in steps of 100 ns, so 25,000,000 becomes 2.5 s.
    const auto span = Quorvik::Engine::DateGlobal::DeviceUtc() - *start;
    return static_cast<float>(static_cast<double>(span.count()) / 1e7);
}

// The source is taken by value because the coroutine runs on after the caller's local variable is
// gone.
Vantor::Routine YieldOnce(float seconds, Vantor::TaskCompletionSource<bool> done) {
    co_await Vantor::WaitForSeconds{seconds};
    done.TrySetResult(true);
}

}  // namespace

float AppLifecycleHelper::TimeFromLastPause() const { return SecondsSince(pauseDateTime); }

float AppLifecycleHelper::TimeFromLastUnfocus() const { return SecondsSince(unfocusDateTime); }

Vantor::Task<bool> AppLifecycleHelper::AsyncYieldInstruction(float seconds) {
    Vantor::TaskCompletionSource<bool> done;
    StartCoroutine(YieldOnce(seconds, done));
    return done.Task();
}

void AppLifecycleHelper::OnApplicationPause(bool paused) {
    // Read before the timestamp changes; after the reset below it would be 0. A resume with no
    // stored pause adds 0.
    const float seconds = TimeFromLastPause();
    if (paused) {
        pauseDateTime = Quorvik::Engine::DateGlobal::DeviceUtc();
    } else {
        pauseDateTime.reset();
        totalPauseTime += seconds;
    }
    OnApplicationPauseEvent.Raise(paused, seconds);
}

void AppLifecycleHelper::OnApplicationFocus(bool hasFocus) {
    // Focus returning does not clear the timestamp, so handlers of that event can still read how
    // long the absence lasted.
    if (!hasFocus) unfocusDateTime = Quorvik::Engine::DateGlobal::DeviceUtc();
    OnApplicationFocusEvent.Raise(hasFocus);
}

void AppLifecycleHelper::Update() { OnUpdate.Raise(Vantor::Time::deltaTime()); }

}  // namespace Pelvane
