#pragma once

#include <functional>
#include <vector>

#include "Runtime/Engine/Async/Coroutine.h"
#include "Vantor/Async/Task.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {

// Builders of small frame routines.
class CoroutineUtils {
public:
    using Action = std::function<void()>;
    using Starter = std::function<void(Coroutine)>;

    // One empty step: costs one frame under the runner.
    static Coroutine Null();
    // Yields `yield` once (a routine runs to its end first), then runs `callback` if set.
    static Coroutine Callback(CoroutineYield yield, Action callback);
    // Yields an empty value per step until the task has ended in any way.
    static Coroutine Task(Vantor::Task<void> task);
    // Yields the elements in order.
    static Coroutine Yield(std::vector<CoroutineYield> yield);
    // Starts every item through `starter` in its first step, then ends once all have finished.
    static Coroutine Batch(Starter starter, std::vector<CoroutineYield> yield);

    // The routine as the engine's runner runs it: an empty value waits for the next frame, a
    // nested routine runs to its end at once, a wait object is asked once per frame.
    static Vantor::Routine Run(Coroutine routine);
};

}  // namespace Quorvik::Engine
