#pragma once

#include <cstdint>
#include <functional>

namespace Vantor {

// One-shot wake-ups on the player's real (unscaled) time, fired on the main thread.
// The player calls Tick once per frame right after draining the main-thread queue.
class Timers {
public:
    // Runs `action` at the first Tick whose time is at or past Now() + seconds. Thread-safe.
    // A Tick runs its due actions earliest first; one that throws is reported and the rest run.
    static uint64_t After(double seconds, std::function<void()> action);
    static void Cancel(uint64_t id);
    static void Tick(double now);  // main thread
    static double Now();           // the time of the last Tick
    static void Reset();           // tests: drop every timer, time back to 0
};

}  // namespace Vantor
