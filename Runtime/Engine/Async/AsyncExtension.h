#pragma once

#include <vector>

#include "Runtime/Engine/Async/Coroutine.h"
#include "Vantor/Async/CancellationToken.h"
#include "Vantor/Async/Task.h"
#include "Vantor/Async/Tasks.h"

namespace Quorvik::Engine {

// Waits that join tasks, cancellation tokens, frame routines and the update queue. The
// cancellable forms stop the waiting, not the work; a failure of the awaited task is not
// passed on by them.
class AsyncExtension {
public:
    // Completes when `task` has ended in any way, or ends cancelled once `token` fires (also
    // when it has fired already). An empty task completes at once.
    static Vantor::Task<void> ExtWaitOrCancel(Vantor::Task<void> task, Vantor::CancellationToken token);
    // The same with the task's value; the default value for an empty or failed task.
    template <typename T>
    static Vantor::Task<T> ExtWaitOrCancel(Vantor::Task<T> task, Vantor::CancellationToken token);
    // Completes (true) when the token fires, on the firing thread; never for a token that
    // cannot fire.
    static Vantor::Task<bool> ExtWhenCancel(Vantor::CancellationToken cancellationToken);
    static Vantor::Task<void> ExtWhenAll(std::vector<Vantor::Task<void>> stack);
    static Vantor::Task<void> ExtWhenAll(std::vector<Vantor::Task<void>> stack, Vantor::CancellationToken token);
    static Vantor::Task<void> ExtUpdateAsync(Coroutine enumerator);
    static Vantor::Task<void> ExtUpdateAsync(Coroutine enumerator, Vantor::CancellationToken token);
    static Vantor::Task<void> ExtCoroutineAsync(Coroutine enumerator, Vantor::CancellationToken token);
    static Vantor::Task<void> ExtCoroutineAsync(std::shared_ptr<Vantor::CustomYield> enumerator,
                                                Vantor::CancellationToken token);

private:
    // The token's task for one wait; its registration goes with the wait, so a long-lived
    // token does not collect callbacks.
    class CancelWait {
    public:
        explicit CancelWait(const Vantor::CancellationToken& token);
        ~CancelWait() { registration.Dispose(); }
        CancelWait(const CancelWait&) = delete;
        CancelWait& operator=(const CancelWait&) = delete;
        Vantor::Task<bool> Task() const { return task; }

    private:
        Vantor::Task<bool> task;
        Vantor::CancellationTokenRegistration registration;
    };
};

// Built on the untyped wait rather than as a coroutine template (clang 14 cannot assemble
// coroutines instantiated in several translation units).
template <typename T>
Vantor::Task<T> AsyncExtension::ExtWaitOrCancel(Vantor::Task<T> task, Vantor::CancellationToken token) {
    if (!task.Valid()) return Vantor::Tasks::FromResult(T{});
    if (token.IsCancellationRequested()) return Vantor::Tasks::FromCanceled<T>(token);
    return ExtWaitOrCancel(task.AsVoid(), token).ContinueWith([task, token](const Vantor::Task<void>&) -> T {
        token.ThrowIfCancellationRequested();
        if (task.IsFaulted()) return T{};
        // A cancelled task's value is the task model's cancellation error.
        return task.Get();
    });
}

}  // namespace Quorvik::Engine
