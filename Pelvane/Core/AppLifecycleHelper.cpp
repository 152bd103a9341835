/*
 * Turns the engine's pause, focus and frame callbacks into events and measures elapsed time in
 * device UTC. A pause stores its start; the resume turns that into a duration, adds it to the
 * total and hands it to listeners. Engine waits become tasks through a coroutine that completes a
 * task source.
 */
#include "Pelvane/Core/AppLifecycleHelper.h"

#include "Runtime/Engine/Date/DateGlobal.h"
#include "Vantor/Async/TaskCompletionSource.h"
#include "Vantor/Frame/Time.h"

namespace Pelvane {
namespace {

// Gives 0 when no start is stored. The span counts 100 ns ticks, so 25,000,000 of them give 2.5 s.
float SecondsSince(const std::optional<Quorvik::Engine::DateTime>& start) {
    if (!start) return 0.0f;
    const auto span = Quorvik::Engine::DateGlobal::DeviceUtc() - *start;
    return static_cast<float>(static_cast<double>(span.count()) / 1e7);
}

// A null custom yield waits for nothing, so the task completes at once.
Vantor::Routine YieldThenComplete(Vantor::YieldInstruction wait, Vantor::TaskCompletionSource<bool> done) {
    if (auto* next = std::get_if<Vantor::NextFrame>(&wait)) co_await *next;
    else if (auto* end = std::get_if<Vantor::WaitForEndOfFrame>(&wait)) co_await *end;
    else if (auto* seconds = std::get_if<Vantor::WaitForSeconds>(&wait)) co_await *seconds;
    else if (auto* real = std::get_if<Vantor::WaitForSecondsRealtime>(&wait)) co_await *real;
    else if (auto custom = std::get<std::shared_ptr<Vantor::CustomYield>>(wait)) co_await *custom;
    done.TrySetResult(true);
}

}  // namespace

float AppLifecycleHelper::TimeFromLastPause() const { return SecondsSince(pauseDateTime); }

float AppLifecycleHelper::TimeFromLastUnfocus() const { return SecondsSince(unfocusDateTime); }

Vantor::Task<bool> AppLifecycleHelper::AsyncYieldInstruction(Vantor::YieldInstruction wait) {
    Vantor::TaskCompletionSource<bool> done;
    StartCoroutine(YieldThenComplete(std::move(wait), done));
    return done.Task();
}

void AppLifecycleHelper::OnApplicationPause(bool paused) {
    // Taken before the stored start changes, as it would read 0 after the reset. A resume 12 s
    // after the pause adds 12 and raises (false, 12).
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
    // The start stays stored when focus returns, so TimeFromLastUnfocus keeps counting until the
    // next loss of focus.
    if (!hasFocus) unfocusDateTime = Quorvik::Engine::DateGlobal::DeviceUtc();
    OnApplicationFocusEvent.Raise(hasFocus);
}

void AppLifecycleHelper::Update() { OnUpdate.Raise(Vantor::Time::deltaTime()); }

}  // namespace Pelvane
