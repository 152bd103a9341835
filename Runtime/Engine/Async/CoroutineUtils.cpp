/*
 * Builds lazy routines out of yielded values and, in Run, translates those values into waits of
 * the engine's runner. The builders take their arguments by value because the routine's body runs
 * after the call has returned and needs its own copies.
 */
#include "Runtime/Engine/Async/CoroutineUtils.h"

#include <memory>

#include "Runtime/Engine/Async/Async.h"

namespace Quorvik::Engine {

Coroutine CoroutineUtils::Null() { co_yield nullptr; }

// The callback runs in the step after the yielded value is done, so a routine destroyed while it
// waits never calls it.
Coroutine CoroutineUtils::Callback(CoroutineYield yield, Action callback) {
    co_yield std::move(yield);
    if (callback) callback();
}

// An empty or already ended task yields nothing and so costs no frame.
Coroutine CoroutineUtils::Task(Vantor::Task<void> task) {
    while (task.Valid() && !task.IsCompleted()) co_yield nullptr;
}

Coroutine CoroutineUtils::Yield(std::vector<CoroutineYield> yield) {
    for (std::size_t index = 0; index < yield.size(); ++index) co_yield std::move(yield[index]);
}

Coroutine CoroutineUtils::Batch(Starter starter, std::vector<CoroutineYield> yield) {
    // The count starts at the full size, so items that end early cannot finish the batch: with
    // three items it goes 3, 2, 1, 0 and the wait ends at 0. It is shared because started items
    // can outlive this routine.
    auto count = std::make_shared<int32_t>(static_cast<int32_t>(yield.size()));
    for (auto& item : yield) {
        try {
            starter(Callback(std::move(item), [count] { --*count; }));
        } catch (const std::exception& e) {
            // Items already started go on alone.
            Async::Output(e.what());
            co_return;
        } catch (...) {
            Async::Output("unknown exception");
            co_return;
        }
    }
    while (*count >= 1) co_yield nullptr;
}

Vantor::Routine CoroutineUtils::Run(Coroutine routine) {
    while (routine.MoveNext()) {
        CoroutineYield value = std::move(routine.Current());
        if (auto* nested = std::get_if<Coroutine>(&value)) {
            // The outer routine is not stepped again until the nested one has ended.
            co_await Run(std::move(*nested));
        } else if (auto* wait = std::get_if<std::shared_ptr<Vantor::CustomYield>>(&value)) {
            if (*wait) co_await **wait;
            else co_await Vantor::NextFrame{};
        } else if (auto* inner = std::get_if<Vantor::Routine>(&value)) {
            co_await std::move(*inner);
        } else if (auto* seconds = std::get_if<Vantor::WaitForSeconds>(&value)) {
            co_await *seconds;
        } else if (auto* real = std::get_if<Vantor::WaitForSecondsRealtime>(&value)) {
            co_await *real;
        } else if (std::holds_alternative<Vantor::WaitForEndOfFrame>(value)) {
            co_await Vantor::WaitForEndOfFrame{};
        } else {
            co_await Vantor::NextFrame{};
        }
    }
}

}  // namespace Quorvik::Engine
