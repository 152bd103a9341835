#pragma once

#include <functional>

namespace Quorvik::Engine {

// Dispatch of actions across threads. So far only the main-thread test and the foreground
// relay exist; the relay posts straight to the main thread's queue, kept in posting order.
class Async {
public:
    static bool IsMain();
    // Runs the action on the main thread at a later drain of its queue.
    static void Foreground(std::function<void()> action);
};

}  // namespace Quorvik::Engine
