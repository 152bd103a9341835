#pragma once

#include <functional>
#include <memory>

#include "Runtime/Engine/Async/Coroutine.h"
#include "Vantor/Async/CancellationToken.h"
#include "Vantor/Async/Task.h"

namespace Quorvik::Engine {

// Tasks made of the dispatcher's update queue and of the routine registry.
class AsyncUtils {
public:
    // Completes on the main thread at the next update-queue step (at once without a queue).
    static Vantor::Task<void> WaitUpdate();
    static Vantor::Task<void> WaitUpdate(Vantor::CancellationToken token);
    // Steps the routine by update-queue steps, no runner involved: a nested routine or wait
    // object holds it until done, any other value costs one step. A failing step fails it.
    static Vantor::Task<void> WaitUpdate(Coroutine enumerator);
    static Vantor::Task<void> WaitUpdate(Coroutine enumerator, Vantor::CancellationToken token);
    // Completes once the routine registry has run the routine (or wait) to its end.
    static Vantor::Task<void> WaitCoroutine(Coroutine enumerator);
    static Vantor::Task<void> WaitCoroutine(std::shared_ptr<Vantor::CustomYield> enumerator);
    static Vantor::Task<void> WaitCoroutine(Coroutine enumerator, Vantor::CancellationToken token);
    static Vantor::Task<void> WaitCoroutine(std::shared_ptr<Vantor::CustomYield> enumerator,
                                            Vantor::CancellationToken token);

    // Calls the factory; a throw becomes the warning "AsyncUtils" with its message, an empty
    // task and false. Only the start is guarded.
    template <typename T>
    static bool SafeTask(const std::function<Vantor::Task<T>()>& func, Vantor::Task<T>& task);

    static void WarnSafeTask(const std::string& message);
};

template <typename T>
bool AsyncUtils::SafeTask(const std::function<Vantor::Task<T>()>& func, Vantor::Task<T>& task) {
    try {
        task = func();
        return true;
    } catch (const std::exception& e) {
        WarnSafeTask(e.what());
    } catch (...) {
        WarnSafeTask("unknown exception");
    }
    task = Vantor::Task<T>();
    return false;
}

}  // namespace Quorvik::Engine
