#pragma once

#include <functional>
#include <vector>

#include "Runtime/Engine/Async/CoroutineUtils.h"

namespace Quorvik::Engine {

// Extension forms of the routine builders.
class CoroutineExtension {
public:
    // Runs the routine, then yields each value in order.
    static Coroutine ExtYield(Coroutine enumerator, std::vector<CoroutineYield> obj);
    // Runs the routine, then the action.
    static Coroutine ExtCallback(Coroutine enumerator, std::function<void()> callback);
    static Coroutine ExtCoroutine(Vantor::Task<void> task) { return CoroutineUtils::Task(std::move(task)); }
};

}  // namespace Quorvik::Engine
