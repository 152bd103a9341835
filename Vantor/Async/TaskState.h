/*
 * Adds the typed value to a task's outcome and ties the right to finish it to an object's
 * lifetime. A Completer creates the state and shares it with task handles; TrySetResult stores the
 * value and publishes it through TaskCore. When the Completer is destroyed, a state still pending
 * becomes abandoned.
 */
#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "Vantor/Async/OperationCanceled.h"
#include "Vantor/Async/TaskCore.h"

namespace Vantor::Detail {

// A task's shared state with its value.
template <class T>
class TaskState : public TaskCore {
public:
    template <class U>
    bool TrySetResult(U&& value) {
        auto guard = LockIfOpen();
        if (!guard.owns_lock()) return false;
        // Stored before Publish, as readers take the value without a lock once they see Completed.
        // If T's constructor throws here, the guard unlocks and the state stays pending, so Invoke
        // can still record that exception as the fault.
        value_.emplace(std::forward<U>(value));
        Publish(std::move(guard), TaskStatus::Completed, nullptr);
        return true;
    }
    // Valid once Status() is Completed.
    const T& Value() const { return *value_; }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskCore {
public:
    bool TrySetResult() {
        auto guard = LockIfOpen();
        if (!guard.owns_lock()) return false;
        Publish(std::move(guard), TaskStatus::Completed, nullptr);
        return true;
    }
};

// Something that can still finish a state; the last one to go abandons it.
template <class T>
class Completer {
public:
    Completer() : state_(std::make_shared<TaskState<T>>()) {}
    // Not copyable, since each copy's destructor would abandon a state that another copy could
    // still finish; owners share one Completer by shared_ptr.
    Completer(const Completer&) = delete;
    Completer& operator=(const Completer&) = delete;
    // Does nothing when the state is already done.
    ~Completer() { state_->Abandon(); }

    TaskState<T>& State() const { return *state_; }
    const std::shared_ptr<TaskState<T>>& Shared() const { return state_; }

    // Finishes with what `fn(args...)` returns or throws (OperationCanceled cancels).
    template <class F, class... Args>
    void Invoke(F& fn, Args&&... args) {
        try {
            if constexpr (std::is_void_v<T>) {
                fn(std::forward<Args>(args)...);
                state_->TrySetResult();
            } else {
                state_->TrySetResult(fn(std::forward<Args>(args)...));
            }
        } catch (const OperationCanceled&) {
            state_->TrySetCanceled(std::current_exception());
        } catch (...) {
            state_->TrySetException(std::current_exception());
        }
    }

private:
    std::shared_ptr<TaskState<T>> state_;
};

}  // namespace Vantor::Detail
