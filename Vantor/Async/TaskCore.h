#pragma once

#include <atomic>
#include <condition_variable>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "Vantor/Async/TaskStatus.h"

namespace Vantor::Detail {

// A suspended coroutine. When `owned` (a task coroutine) the frame is ours: it is destroyed
// if it can never be resumed, so nothing leaks. Other coroutines belong to their own runner.
class SuspendedFrame {
public:
    SuspendedFrame() = default;
    SuspendedFrame(std::coroutine_handle<> frame, bool owned) : frame_(frame), owned_(owned) {}
    SuspendedFrame(SuspendedFrame&& other) noexcept
        : frame_(std::exchange(other.frame_, {})), owned_(other.owned_) {}
    SuspendedFrame& operator=(SuspendedFrame&& other) noexcept;
    SuspendedFrame(const SuspendedFrame&) = delete;
    SuspendedFrame& operator=(const SuspendedFrame&) = delete;
    ~SuspendedFrame() { Drop(); }

    explicit operator bool() const { return static_cast<bool>(frame_); }
    void Resume();
    void Drop();
    void Forget() { frame_ = {}; }  // someone else resumes it

private:
    std::coroutine_handle<> frame_;
    bool owned_ = false;
};

// Resumes `frame` at the next main-thread drain (destroyed unrun if the queue is dropped).
void PostResume(SuspendedFrame frame);

// The outcome of one task and whoever waits for it, without the value (TaskState<T> adds it).
//
// Lifetime: task handles observe the state; a completer (a completion source, or the task
// coroutine's own frame) can still finish it. When the last completer goes without finishing,
// the state is abandoned: it stays pending for ever, and its waiting task coroutines are
// destroyed (their locals unwound), which breaks the frame -> awaited task -> frame cycle.
class TaskCore {
public:
    TaskCore() = default;
    TaskCore(const TaskCore&) = delete;
    TaskCore& operator=(const TaskCore&) = delete;
    virtual ~TaskCore() = default;

    TaskStatus Status() const { return status_.load(std::memory_order_acquire); }
    bool IsDone() const { return Status() != TaskStatus::Pending; }
    // Immutable once done; the fault, or the OperationCanceled of a cancelled task.
    std::exception_ptr Error() const { return IsDone() ? error_ : nullptr; }

    // False when already done (the caller goes on at once). Otherwise the frame resumes when
    // the task ends: inline on the completing thread, except that `onMain` frames completed
    // off the main thread resume through the main-thread queue.
    bool TryAwait(SuspendedFrame frame, bool onMain);
    // Runs on the completing thread, or at once when already done; dropped unrun on abandon.
    void OnDone(std::function<void()> callback);
    // Blocks until done (true) or abandoned (false).
    bool Wait() const;
    void Abandon();

    bool TrySetException(std::exception_ptr error);
    // `error` should hold an OperationCanceled; empty makes a plain one.
    bool TrySetCanceled(std::exception_ptr error);
    // Rethrows the fault or cancellation; throws std::logic_error when it can never end.
    void ThrowIfNotCompleted() const;

protected:
    // Locked when the state can still be finished, unlocked otherwise.
    std::unique_lock<std::mutex> LockIfOpen();
    // Publishes the outcome, releases the lock, then resumes the waiters.
    void Publish(std::unique_lock<std::mutex> guard, TaskStatus status, std::exception_ptr error);

private:
    struct Waiter {
        SuspendedFrame frame;
        bool onMain = false;
        std::function<void()> callback;
    };
    static void Run(Waiter& waiter);

    mutable std::mutex lock_;
    mutable std::condition_variable ended_;
    std::atomic<TaskStatus> status_{TaskStatus::Pending};
    bool abandoned_ = false;
    std::exception_ptr error_;
    std::vector<Waiter> waiters_;
};

}  // namespace Vantor::Detail
