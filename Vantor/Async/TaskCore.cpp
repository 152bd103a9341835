/*
 * Carries a task from pending to its single outcome and wakes whoever waits on it. TrySetException
 * and TrySetCanceled pass through LockIfOpen, whose held lock goes on to Publish; Publish stores
 * the outcome, takes the waiter list and runs it with the lock released. Abandon is the other
 * ending: it leaves the status pending, but wakes blocked threads and drops the waiters. Endings
 * and new waiters are both decided under lock_, so a waiter is either stored before the ending or
 * sees it.
 */
#include "Vantor/Async/TaskCore.h"

#include <stdexcept>

#include "Vantor/Async/FaultReport.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Async/OperationCanceled.h"

namespace Vantor::Detail {

// Without the self check, Drop would destroy an owned frame that is assigned to itself.
SuspendedFrame& SuspendedFrame::operator=(SuspendedFrame&& other) noexcept {
    if (this != &other) {
        Drop();
        frame_ = std::exchange(other.frame_, {});
        owned_ = other.owned_;
    }
    return *this;
}

// The handle is cleared before the frame runs, so neither a second call nor the destructor can
// touch a frame already handed back.
void SuspendedFrame::Resume() {
    if (auto frame = std::exchange(frame_, {})) frame.resume();
}

void SuspendedFrame::Drop() {
    if (auto frame = std::exchange(frame_, {}); frame && owned_) frame.destroy();
}

void PostResume(SuspendedFrame frame) {
    // The queue holds copyable actions, so the move-only frame rides in a shared box.
    auto box = std::make_shared<SuspendedFrame>(std::move(frame));
    MainThread::Post([box] { box->Resume(); });
}

bool TaskCore::TryAwait(SuspendedFrame frame, bool onMain) {
    std::unique_lock guard(lock_);
    if (IsDone()) {
        // Not ours to resume: the awaiter goes on at once. Keep the frame alive.
        guard.unlock();
        frame.Forget();
        return false;
    }
    if (abandoned_) {
        // Can never resume: destroy it now (the awaiter does not touch the frame afterwards).
        guard.unlock();
        frame.Drop();
        return true;
    }
    waiters_.push_back(Waiter{std::move(frame), onMain, {}});
    return true;
}

void TaskCore::OnDone(std::function<void()> callback) {
    if (!callback) return;
    {
        std::unique_lock guard(lock_);
        if (!IsDone()) {
            if (abandoned_) {
                guard.unlock();
                return;  // dropped outside the lock
            }
            waiters_.push_back(Waiter{{}, false, std::move(callback)});
            return;
        }
    }
    // Already done: the callback runs on the calling thread, with the lock released so that it may
    // use this task again.
    Waiter waiter{{}, false, std::move(callback)};
    Run(waiter);
}

bool TaskCore::Wait() const {
    std::unique_lock guard(lock_);
    ended_.wait(guard, [&] { return IsDone() || abandoned_; });
    return IsDone();
}

void TaskCore::Abandon() {
    std::vector<Waiter> dropped;
    {
        std::lock_guard guard(lock_);
        if (IsDone() || abandoned_) return;
        abandoned_ = true;
        dropped.swap(waiters_);
    }
    ended_.notify_all();
    // `dropped` goes here, outside the lock: owned frames are destroyed, callbacks freed.
}

bool TaskCore::TrySetException(std::exception_ptr error) {
    // A null error is refused and leaves the task pending, whereas TrySetCanceled fills one in.
    if (!error) return false;
    auto guard = LockIfOpen();
    if (!guard.owns_lock()) return false;
    Publish(std::move(guard), TaskStatus::Faulted, std::move(error));
    return true;
}

bool TaskCore::TrySetCanceled(std::exception_ptr error) {
    if (!error) error = std::make_exception_ptr(OperationCanceled());
    auto guard = LockIfOpen();
    if (!guard.owns_lock()) return false;
    Publish(std::move(guard), TaskStatus::Canceled, std::move(error));
    return true;
}

void TaskCore::ThrowIfNotCompleted() const {
    if (!Wait()) throw std::logic_error("the task can never complete: nothing is left to complete it");
    // error_ is read without the lock: Publish wrote it before the release store that Status()
    // acquires.
    if (Status() != TaskStatus::Completed) std::rethrow_exception(error_);
}

// Callers must test owns_lock() on the result. Holding the lock from this check through to Publish
// lets one outcome win: when a result and a cancellation race, the second finds IsDone() and
// returns false.
std::unique_lock<std::mutex> TaskCore::LockIfOpen() {
    std::unique_lock guard(lock_);
    if (IsDone() || abandoned_) guard.unlock();
    return guard;
}

void TaskCore::Publish(std::unique_lock<std::mutex> guard, TaskStatus status, std::exception_ptr error) {
    error_ = std::move(error);
    status_.store(status, std::memory_order_release);
    // The list moves to a local because a waiter may call back into this task, and lock_ is not
    // recursive.
    std::vector<Waiter> waiters;
    waiters.swap(waiters_);
    guard.unlock();
    ended_.notify_all();
    for (auto& waiter : waiters) Run(waiter);
}

// A throwing callback is reported here, so the waiters after it still run.
void TaskCore::Run(Waiter& waiter) {
    if (waiter.callback) {
        try {
            waiter.callback();
        } catch (...) {
            FaultReport::Current("task continuation");
        }
        return;
    }
    if (waiter.onMain && !MainThread::IsMain()) {
        PostResume(std::move(waiter.frame));
        return;
    }
    waiter.frame.Resume();
}

}  // namespace Vantor::Detail
