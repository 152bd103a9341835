#pragma once

#include <optional>

#include "Runtime/Engine/Values/TimeSpan.h"
#include "Vantor/Async/Task.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Frame/CustomYield.h"
#include "Vantor/Frame/RoutineRunner.h"
#include "Vantor/Frame/YieldInstruction.h"

namespace Pelvane {

// The SDK's relay of the application's pause, focus and frame callbacks, keeping count of
// the time spent paused (device UTC).
class AppLifecycleHelper : public Vantor::Behaviour {
public:
    Vantor::Event<bool, float> OnApplicationPauseEvent;
    Vantor::Event<bool> OnApplicationFocusEvent;
    Vantor::Event<float> OnUpdate;
    Vantor::Event<> OnApplicationQuitEvent;

    float TimeFromLastPause() const;
    float TotalPauseTime() const { return totalPauseTime + TimeFromLastPause(); }
    float TimeFromLastUnfocus() const;
    // Completes with true once the engine has finished the wait (a routine on this component
    // yields it once); never when the component goes first.
    Vantor::Task<bool> AsyncYieldInstruction(Vantor::YieldInstruction wait);
    Vantor::RoutineHandle StartRoutine(Vantor::Routine routine) { return StartCoroutine(std::move(routine)); }

    // The engine's callbacks, public so hosts and tests can relay them.
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override { OnApplicationQuitEvent.Raise(); }

protected:
    void Update() override;

private:
    float totalPauseTime = 0.0f;
    std::optional<Quorvik::Engine::DateTime> pauseDateTime;
    std::optional<Quorvik::Engine::DateTime> unfocusDateTime;
};

}  // namespace Pelvane
