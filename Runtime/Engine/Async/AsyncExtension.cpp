/*
 * Turns a token's cancellation into a task, so that a wait can race it against the work being
 * awaited. The cancellable ExtWhenAll goes through that race in ExtWaitOrCancel, while the routine
 * forms hand their arguments to AsyncUtils.
 */
#include "Runtime/Engine/Async/AsyncExtension.h"

#include "Runtime/Engine/Async/AsyncUtils.h"
#include "Vantor/Async/TaskCompletionSource.h"

namespace Quorvik::Engine {

// Parameters are taken by value so the coroutine frame owns them across the suspension.
Vantor::Task<void> AsyncExtension::ExtWaitOrCancel(Vantor::Task<void> task, Vantor::CancellationToken token) {
    if (!task.Valid()) co_return;
    token.ThrowIfCancellationRequested();
    {
        // The inner scope disposes the registration as soon as the race ends, before the check
        // below can throw.
        CancelWait cancel(token);
        co_await Vantor::Tasks::WhenAny(task, cancel.Task());
    }
    // The race's winner is not examined: if the task finishes but the token has also fired by now,
    // the wait still ends as cancelled.
    token.ThrowIfCancellationRequested();
}

AsyncExtension::CancelWait::CancelWait(const Vantor::CancellationToken& token) {
    Vantor::TaskCompletionSource<bool> source;
    task = source.Task();
    // The callback captures its own copy of the source, since the local one ends with this
    // constructor.
    registration = token.Register([source] { source.TrySetResult(true); });
}

Vantor::Task<bool> AsyncExtension::ExtWhenCancel(Vantor::CancellationToken cancellationToken) {
    Vantor::TaskCompletionSource<bool> source;
    cancellationToken.Register([source] { source.TrySetResult(true); });
    return source.Task();
}

Vantor::Task<void> AsyncExtension::ExtWhenAll(std::vector<Vantor::Task<void>> stack) {
    return Vantor::Tasks::WhenAll(std::move(stack));
}

Vantor::Task<void> AsyncExtension::ExtWhenAll(std::vector<Vantor::Task<void>> stack, Vantor::CancellationToken token) {
    return ExtWaitOrCancel(Vantor::Tasks::WhenAll(std::move(stack)), std::move(token));
}

Vantor::Task<void> AsyncExtension::ExtUpdateAsync(Coroutine enumerator) {
    return AsyncUtils::WaitUpdate(std::move(enumerator));
}

Vantor::Task<void> AsyncExtension::ExtUpdateAsync(Coroutine enumerator, Vantor::CancellationToken token) {
    return AsyncUtils::WaitUpdate(std::move(enumerator), std::move(token));
}

Vantor::Task<void> AsyncExtension::ExtCoroutineAsync(Coroutine enumerator, Vantor::CancellationToken token) {
    return AsyncUtils::WaitCoroutine(std::move(enumerator), std::move(token));
}

Vantor::Task<void> AsyncExtension::ExtCoroutineAsync(std::shared_ptr<Vantor::CustomYield> enumerator,
                                                     Vantor::CancellationToken token) {
    return AsyncUtils::WaitCoroutine(std::move(enumerator), std::move(token));
}

}  // namespace Quorvik::Engine
