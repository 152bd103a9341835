#pragma once

#include <cstddef>
#include <functional>

namespace Vantor {

// The engine's main thread and its queue of work posted from any thread.
// The player drains the queue once per frame; tests may drain it by hand.
class MainThread {
public:
    // The calling thread becomes the main thread (the first caller of IsMain binds too).
    static void Bind();
    static bool IsMain();
    // Thread-safe; the action runs on the main thread at the next drain, in posting order.
    static void Post(std::function<void()> action);
    // Runs the actions queued before the call (ones posted meanwhile wait for the next drain).
    // An action that throws is reported (FaultReport) and the rest still run.
    // Main thread only. Returns how many ran.
    static std::size_t Drain();
    static std::size_t Pending();
};

}  // namespace Vantor
