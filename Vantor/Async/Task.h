#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "Vantor/Async/MainThread.h"
#include "Vantor/Async/OperationCanceled.h"
#include "Vantor/Async/TaskState.h"
#include "Vantor/Async/TaskStatus.h"

namespace Vantor {

template <class T = void>
class Task;
template <class T>
class TaskCompletionSource;
class Tasks;

namespace Detail {

// Marks the frames of task coroutines, which the task machinery owns.
struct TaskPromiseBase {};

template <class T>
inline constexpr bool IsTask = false;
template <class T>
inline constexpr bool IsTask<Task<T>> = true;

template <class T>
class TaskPromise;

template <class T>
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<TaskPromise<T>> frame) noexcept;
    void await_resume() const noexcept {}
};

template <class T>
class TaskPromiseCommon : public TaskPromiseBase {
public:
    TaskPromiseCommon() : state_(std::make_shared<TaskState<T>>()) {}
    TaskPromiseCommon(const TaskPromiseCommon&) = delete;
    TaskPromiseCommon& operator=(const TaskPromiseCommon&) = delete;
    // Destroyed before it finished: nothing can finish the task any more.
    ~TaskPromiseCommon() {
        if (state_) state_->Abandon();
    }

    Task<T> get_return_object() noexcept;
    // Hot start: the body runs on the caller until its first real suspension.
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter<T> final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept {
        error_ = std::current_exception();
        try {
            throw;
        } catch (const OperationCanceled&) {
            canceled_ = true;
        } catch (...) {
        }
    }

protected:
    friend struct FinalAwaiter<T>;
    std::shared_ptr<TaskState<T>> state_;
    std::exception_ptr error_;
    bool canceled_ = false;
};

template <class T>
class TaskPromise : public TaskPromiseCommon<T> {
public:
    template <class U = T>
    void return_value(U&& value) {
        result_.emplace(std::forward<U>(value));
    }

private:
    friend struct FinalAwaiter<T>;
    std::optional<T> result_;
};

template <>
class TaskPromise<void> : public TaskPromiseCommon<void> {
public:
    void return_void() noexcept {}
};

template <class T>
void FinalAwaiter<T>::await_suspend(std::coroutine_handle<TaskPromise<T>> frame) noexcept {
    // Free the frame first, then publish: continuations never see our locals half-alive.
    auto& promise = frame.promise();
    auto state = std::move(promise.state_);
    auto error = std::move(promise.error_);
    bool canceled = promise.canceled_;
    if constexpr (std::is_void_v<T>) {
        frame.destroy();
        if (!error) state->TrySetResult();
        else if (canceled) state->TrySetCanceled(std::move(error));
        else state->TrySetException(std::move(error));
    } else {
        std::optional<T> result = std::move(promise.result_);
        frame.destroy();
        if (error) {
            if (canceled) state->TrySetCanceled(std::move(error));
            else state->TrySetException(std::move(error));
        } else if (result) {
            state->TrySetResult(std::move(*result));
        } else {
            state->TrySetException(std::make_exception_ptr(std::logic_error("task ended without a value")));
        }
    }
}

template <class T>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> state;

    bool await_ready() const noexcept { return !state || state->IsDone(); }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> frame) {
        // Hold the state here: once registered, the frame (and this awaiter) may be resumed
        // and freed on another thread before TryAwait returns.
        auto keep = state;
        bool onMain = MainThread::IsMain();
        return keep->TryAwait(SuspendedFrame(frame, std::is_base_of_v<TaskPromiseBase, P>), onMain);
    }
    decltype(auto) await_resume() const {
        if (!state) throw std::invalid_argument("awaited an empty task");
        state->ThrowIfNotCompleted();
        if constexpr (!std::is_void_v<T>) return T(state->Value());
    }
};

}  // namespace Detail

// The outcome of an asynchronous operation: pending, then completed (with a value), faulted
// (an exception, rethrown only to an awaiter or by Result/Get) or cancelled. Copies share one
// state. A default task is empty (no operation). Thread-safe.
//
// A coroutine returning Task<T> starts at once and runs on its caller until it first waits.
// `co_await task` on the main thread resumes on the main thread: inline when the task ends
// there, otherwise through the main-thread queue at the next drain. Off the main thread it
// resumes inline on whichever thread ends the task. Dropping every handle of a pending task is
// fine: the coroutine goes on. A task nothing can finish any more stays pending, and the task
// coroutines waiting on it are destroyed without resuming (their locals are released).
template <class T>
class Task {
public:
    using promise_type = Detail::TaskPromise<T>;
    using ValueType = T;
    using GetResult = std::add_lvalue_reference_t<std::add_const_t<T>>;  // void for Task<void>

    Task() = default;

    bool Valid() const { return state_ != nullptr; }
    explicit operator bool() const { return Valid(); }
    TaskStatus Status() const { return state_ ? state_->Status() : TaskStatus::Pending; }
    bool IsCompleted() const { return state_ && state_->IsDone(); }  // in any way
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Completed; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    // The fault of a faulted task, else empty.
    std::exception_ptr Exception() const { return IsFaulted() ? state_->Error() : nullptr; }

    // Waits for the end (blocking), then gives the value or rethrows the fault, or throws
    // OperationCanceled. Blocking on the main thread for work that needs the main thread hangs.
    GetResult Get() const {
        if (!state_) throw std::invalid_argument("read the result of an empty task");
        state_->ThrowIfNotCompleted();
        if constexpr (!std::is_void_v<T>) return state_->Value();
    }
    GetResult Result() const
        requires(!std::is_void_v<T>)
    {
        return Get();
    }
    // Blocks until the task ends (true) or can never end (false).
    bool Wait() const { return state_ && state_->Wait(); }

    // Calls fn(task) once the task ends in any way: on the ending thread, or at once when it
    // has ended. Gives a task of fn's result; fn throwing faults it (OperationCanceled cancels).
    template <class F>
    auto ContinueWith(F fn) const -> Task<std::invoke_result_t<F&, const Task&>> {
        using R = std::invoke_result_t<F&, const Task&>;
        auto next = std::make_shared<Detail::Completer<R>>();
        Task<R> result(next->Shared());
        if (!state_) {
            next->State().TrySetException(std::make_exception_ptr(std::invalid_argument("continued an empty task")));
            return result;
        }
        state_->OnDone([next, fn = std::move(fn), self = *this]() mutable { next->Invoke(fn, self); });
        return result;
    }
    // A task that ends as this one does, without the value.
    Task<void> AsVoid() const {
        if constexpr (std::is_void_v<T>) {
            return *this;
        } else {
            return ContinueWith([](const Task& task) { task.Get(); });
        }
    }

    Detail::TaskAwaiter<T> operator co_await() const { return {state_}; }

    bool operator==(const Task& other) const { return state_ == other.state_; }

private:
    template <class>
    friend class Task;
    template <class>
    friend class TaskCompletionSource;
    friend class Detail::TaskPromiseCommon<T>;
    friend class Tasks;
    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : state_(std::move(state)) {}

    std::shared_ptr<Detail::TaskState<T>> state_;
};

template <class T>
Task<T> Detail::TaskPromiseCommon<T>::get_return_object() noexcept {
    return Task<T>(state_);
}

}  // namespace Vantor
