/*
 * Turns update-queue steps into awaitable tasks. The plain WaitUpdate queues one callback that
 * completes a task; the routine form awaits it between steps, so a routine advances without a
 * runner. The forms with a token wrap the matching form without one in a wait that can be
 * cancelled.
 */
#include "Runtime/Engine/Async/AsyncUtils.h"

#include "Runtime/Engine/Async/Async.h"
#include "Runtime/Engine/Async/AsyncExtension.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Vantor/Async/TaskCompletionSource.h"

namespace Quorvik::Engine {

Vantor::Task<void> AsyncUtils::WaitUpdate() {
    Vantor::TaskCompletionSource<void> source;
    // The callback holds its own copy of the source, as this function may return before the queue
    // runs it.
    Async::Update([source] { source.TrySetResult(); });
    return source.Task();
}

Vantor::Task<void> AsyncUtils::WaitUpdate(Vantor::CancellationToken token) {
    return AsyncExtension::ExtWaitOrCancel(WaitUpdate(), std::move(token));
}

Vantor::Task<void> AsyncUtils::WaitUpdate(Coroutine enumerator) {
    while (enumerator.MoveNext()) {
        // The value is moved out of the routine first, because the next MoveNext replaces it.
        CoroutineYield value = std::move(enumerator.Current());
        if (auto* nested = std::get_if<Coroutine>(&value)) {
            co_await WaitUpdate(std::move(*nested));
        } else if (auto* wait = std::get_if<std::shared_ptr<Vantor::CustomYield>>(&value); wait && *wait) {
            // A wait object is a routine of its own: one step per update while it waits.
            while ((*wait)->keepWaiting()) co_await WaitUpdate();
        } else {
            // A null wait object ends up here too and costs one step, like an empty value.
            co_await WaitUpdate();
        }
    }
}

Vantor::Task<void> AsyncUtils::WaitUpdate(Coroutine enumerator, Vantor::CancellationToken token) {
    return AsyncExtension::ExtWaitOrCancel(WaitUpdate(std::move(enumerator)), std::move(token));
}

Vantor::Task<void> AsyncUtils::WaitCoroutine(Coroutine enumerator, Vantor::CancellationToken token) {
    return AsyncExtension::ExtWaitOrCancel(WaitCoroutine(std::move(enumerator)), std::move(token));
}

Vantor::Task<void> AsyncUtils::WaitCoroutine(std::shared_ptr<Vantor::CustomYield> enumerator,
                                             Vantor::CancellationToken token) {
    return AsyncExtension::ExtWaitOrCancel(WaitCoroutine(std::move(enumerator)), std::move(token));
}

void AsyncUtils::WarnSafeTask(const std::string& message) {
    if (auto* log = Dev::Log()) log->Warning("AsyncUtils", message);
}

}  // namespace Quorvik::Engine
