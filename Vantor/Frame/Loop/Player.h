#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Vantor/Frame/Clock.h"

namespace Vantor {

class VirtualClock;

// Runs frames. One frame: clock and time → main-thread queue → timers → scene loads over
// frames → input hook → fixed steps → pending Start → Update → tweens → routines after Update →
// LateUpdate → immediate-mode GUI pass (OnGUI) → end-of-frame routines → pending destroys →
// frameCount + 1. A quit request is handled after the frame: OnApplicationQuit, quitting
// callbacks, every scene torn down, stop.
class Player {
public:
    // The default clock is a VirtualClock of 1/60 s frames.
    static void SetClock(std::shared_ptr<Clock> clock);
    static Clock& clock();
    // The clock as a VirtualClock, or null.
    static VirtualClock* virtualClock();
    static void SetInputHook(std::function<void()> hook);

    // Runs n frames (none after quitting, none while paused unless runWhilePaused).
    static void Step(int32_t frames = 1);
    // Tests of code that must stay quiet while paused can keep frames running (default off).
    static void SetRunWhilePaused(bool run);
    // Runs until quit, or maxFrames when it is not negative; returns the exit code.
    static int32_t Run(int32_t maxFrames = -1);
    static bool stopped();

    // Platform notices: each reaches every awake behaviour of an active object, then the
    // Application callbacks. Repeating the current state does nothing.
    static void Pause(bool paused);
    static void Focus(bool focused);
    static void LowMemory();
    static void OpenDeepLink(std::string url);
    // Quits at once (outside a frame).
    static void Quit(int32_t exitCode = 0);

    // Tests: drops every object, scene, routine, template, timer, input and callback; time to zero;
    // a fresh VirtualClock; Application playing.
    static void Reset();

private:
    static void RunFrame();
    static void FinishQuit();
};

}  // namespace Vantor
