#pragma once

#include <atomic>
#include <coroutine>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "Vantor/Async/CancellationToken.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Async/OperationCanceled.h"
#include "Vantor/Async/Task.h"
#include "Vantor/Async/TaskCompletionSource.h"

namespace Vantor {

// Making, joining and moving tasks between threads.
class Tasks {
public:
    static Task<void> CompletedTask();
    template <class T>
    static Task<std::decay_t<T>> FromResult(T&& value) {
        Detail::Completer<std::decay_t<T>> done;
        done.State().TrySetResult(std::forward<T>(value));
        return Task<std::decay_t<T>>(done.Shared());
    }
    template <class T = void>
    static Task<T> FromException(std::exception_ptr error) {
        Detail::Completer<T> done;
        if (!error) error = std::make_exception_ptr(std::invalid_argument("faulted with an empty exception"));
        done.State().TrySetException(std::move(error));
        return Task<T>(done.Shared());
    }
    template <class T = void>
    static Task<T> FromCanceled(CancellationToken token = {}) {
        Detail::Completer<T> done;
        done.State().TrySetCanceled(std::make_exception_ptr(OperationCanceled(std::move(token))));
        return Task<T>(done.Shared());
    }

    // Ends when every task has ended. Faulted with the first fault in list order; otherwise
    // cancelled when one was cancelled; otherwise completed with the values in list order.
    // An empty list completes at once; an empty task in it faults the join (invalid_argument).
    template <class T>
    using JoinResult = std::conditional_t<std::is_void_v<T>, void, std::vector<T>>;
    template <class T>
    static Task<JoinResult<T>> WhenAll(std::vector<Task<T>> tasks);
    template <class... Ts>
    static Task<void> WhenAll(const Task<Ts>&... tasks) {
        return WhenAll(std::vector<Task<void>>{tasks.AsVoid()...});
    }

    // Completes with the index of the first task to end in any way (the lowest index among
    // those already ended); it never faults for them. An empty list or empty task faults it.
    template <class T>
    static Task<std::size_t> WhenAny(std::vector<Task<T>> tasks);
    template <class... Ts>
    static Task<std::size_t> WhenAny(const Task<Ts>&... tasks) {
        return WhenAny(std::vector<Task<void>>{tasks.AsVoid()...});
    }

    // Completes at the first Timers tick at or past Timers::Now() + seconds (real time);
    // cancelled when `token` fires first. Zero, negative or NaN seconds complete at once.
    static Task<void> Delay(double seconds, CancellationToken token = {});

    // Completes on the main thread once `predicate` answers true: asked at once when called
    // on the main thread, then once per main-thread drain. Cancelled by `token`; a throwing
    // predicate faults it.
    static Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token = {});

    struct YieldAwaitable {
        bool await_ready() const noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> frame) const {
            Detail::PostResume(Detail::SuspendedFrame(frame, std::is_base_of_v<Detail::TaskPromiseBase, P>));
        }
        void await_resume() const noexcept {}
    };
    struct MainThreadAwaitable {
        bool await_ready() const { return MainThread::IsMain(); }
        template <class P>
        void await_suspend(std::coroutine_handle<P> frame) const {
            Detail::PostResume(Detail::SuspendedFrame(frame, std::is_base_of_v<Detail::TaskPromiseBase, P>));
        }
        void await_resume() const noexcept {}
    };
    // `co_await Tasks::Yield()` resumes at the next main-thread drain, from any thread.
    static YieldAwaitable Yield() { return {}; }
    // Goes on at once on the main thread, else resumes there at the next drain.
    static MainThreadAwaitable SwitchToMainThread() { return {}; }

    // Runs fn() on a new background thread; the task ends with its value or exception. When
    // fn returns a task (a coroutine lambda), the result is that task's outcome, and fn (with
    // its captures) is kept until that task ends.
    template <class F>
    static auto Run(F fn);

private:
    // False when no thread could be started.
    static bool StartThread(std::function<void()> job);
    static std::exception_ptr InvalidArgument(const char* what) {
        return std::make_exception_ptr(std::invalid_argument(what));
    }
};

template <class T>
Task<Tasks::JoinResult<T>> Tasks::WhenAll(std::vector<Task<T>> tasks) {
    using R = JoinResult<T>;
    auto out = std::make_shared<Detail::Completer<R>>();
    Task<R> result(out->Shared());
    for (const auto& task : tasks) {
        if (!task) {
            out->State().TrySetException(InvalidArgument("WhenAll over an empty task"));
            return result;
        }
    }
    struct Join {
        std::vector<Task<T>> tasks;
        std::atomic<std::size_t> left;
        std::shared_ptr<Detail::Completer<R>> out;

        void Finish() {
            for (const auto& task : tasks)
                if (task.IsFaulted()) {
                    out->State().TrySetException(task.state_->Error());
                    return;
                }
            for (const auto& task : tasks)
                if (task.IsCanceled()) {
                    out->State().TrySetCanceled(task.state_->Error());
                    return;
                }
            if constexpr (std::is_void_v<T>) {
                out->State().TrySetResult();
            } else {
                std::vector<T> values;
                values.reserve(tasks.size());
                for (const auto& task : tasks) values.push_back(task.state_->Value());
                out->State().TrySetResult(std::move(values));
            }
        }
    };
    if (tasks.empty()) {
        if constexpr (std::is_void_v<T>) out->State().TrySetResult();
        else out->State().TrySetResult(std::vector<T>{});
        return result;
    }
    auto join = std::make_shared<Join>();
    join->left.store(tasks.size());
    join->out = std::move(out);
    join->tasks = std::move(tasks);
    for (const auto& task : join->tasks)
        task.state_->OnDone([join] {
            if (join->left.fetch_sub(1, std::memory_order_acq_rel) == 1) join->Finish();
        });
    return result;
}

template <class T>
Task<std::size_t> Tasks::WhenAny(std::vector<Task<T>> tasks) {
    auto out = std::make_shared<Detail::Completer<std::size_t>>();
    Task<std::size_t> result(out->Shared());
    if (tasks.empty()) {
        out->State().TrySetException(InvalidArgument("WhenAny over no tasks"));
        return result;
    }
    for (const auto& task : tasks) {
        if (!task) {
            out->State().TrySetException(InvalidArgument("WhenAny over an empty task"));
            return result;
        }
    }
    for (std::size_t i = 0; i < tasks.size(); ++i)
        tasks[i].state_->OnDone([out, i] { out->State().TrySetResult(i); });
    return result;
}

template <class F>
auto Tasks::Run(F fn) {
    using R = std::invoke_result_t<F&>;
    if constexpr (Detail::IsTask<R>) {
        using U = typename R::ValueType;
        auto out = std::make_shared<Detail::Completer<U>>();
        Task<U> result(out->Shared());
        // A coroutine lambda reads its captures from the closure, so the closure must outlive
        // the task it returned: the continuation keeps it.
        auto closure = std::make_shared<F>(std::move(fn));
        auto job = [out, closure] {
            R inner;
            try {
                inner = (*closure)();
            } catch (...) {
                out->State().TrySetException(std::current_exception());
                return;
            }
            if (!inner) {
                out->State().TrySetException(InvalidArgument("Run: the function gave an empty task"));
                return;
            }
            inner.ContinueWith([out, closure](const R& task) {
                if (task.IsCompletedSuccessfully()) {
                    if constexpr (std::is_void_v<U>) out->State().TrySetResult();
                    else out->State().TrySetResult(task.Get());
                } else if (task.IsCanceled()) {
                    out->State().TrySetCanceled(task.state_->Error());
                } else {
                    out->State().TrySetException(task.state_->Error());
                }
            });
        };
        if (!StartThread(std::move(job))) out->State().TrySetException(InvalidArgument("Run: no thread could start"));
        return result;
    } else {
        auto out = std::make_shared<Detail::Completer<R>>();
        Task<R> result(out->Shared());
        if (!StartThread([out, fn = std::move(fn)]() mutable { out->Invoke(fn); }))
            out->State().TrySetException(InvalidArgument("Run: no thread could start"));
        return result;
    }
}

}  // namespace Vantor
