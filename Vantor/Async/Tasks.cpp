/*
 * Builds finished, delayed and polled tasks, and starts the threads behind Tasks::Run. A delay is
 * finished by a Timers action or a token callback, whichever comes first; a polled wait reposts
 * itself to the main-thread queue until its state is done. The shared operation objects own the
 * Completer, so a task whose operation is dropped unfinished ends up abandoned.
 */
#include "Vantor/Async/Tasks.h"

#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "Vantor/Async/Timers.h"
#include "Vantor/Async/Workers.h"

namespace Vantor {

Task<void> Tasks::CompletedTask() {
    // The state is done before this local Completer goes, so its destructor abandons nothing.
    Detail::Completer<void> done;
    done.State().TrySetResult();
    return Task<void>(done.Shared());
}

namespace {

// One delay: the timer and the token registration race to finish it; the winner drops the
// other so neither keeps the delay alive.
struct DelayOp {
    Detail::Completer<void> out;
    uint64_t timer = 0;
    std::mutex lock;
    CancellationTokenRegistration registration;

    // The timer may fire before the registration arrives here. The check and the store share the
    // lock that DropRegistration takes after the state is done: either the registration is stored
    // in time for it to find, or this method sees the finished state and disposes of it itself.
    void SetRegistration(CancellationTokenRegistration reg) {
        {
            std::lock_guard guard(lock);
            if (!out.State().IsDone()) {
                registration = reg;
                return;
            }
        }
        reg.Dispose();
    }
    void DropRegistration() {
        CancellationTokenRegistration reg;
        {
            std::lock_guard guard(lock);
            reg = std::exchange(registration, {});
        }
        reg.Dispose();
    }
};

struct PollOp {
    std::function<bool()> predicate;
    CancellationToken token;
    std::shared_ptr<Detail::Completer<void>> out;
    CancellationTokenRegistration registration;

    // Each posted action holds the operation, which keeps it alive between polls. If the predicate
    // throws, met stays false and the faulted state ends the loop below.
    static void Step(const std::shared_ptr<PollOp>& op) {
        auto& state = op->out->State();
        if (!state.IsDone()) {
            if (op->token.IsCancellationRequested()) {
                state.TrySetCanceled(std::make_exception_ptr(OperationCanceled(op->token)));
            } else {
                bool met = false;
                try {
                    met = op->predicate();
                } catch (...) {
                    state.TrySetException(std::current_exception());
                }
                if (met) state.TrySetResult();
            }
        }
        if (state.IsDone()) {
            op->registration.Dispose();
            return;
        }
        MainThread::Post([op] { Step(op); });
    }
};

}  // namespace

Task<void> Tasks::Delay(double seconds, CancellationToken token) {
    if (token.IsCancellationRequested()) return FromCanceled<void>(token);
    // Written as a negated test to catch NaN: a NaN due time would never compare as reached in
    // Timers::Tick.
    if (!(seconds > 0)) return CompletedTask();
    auto op = std::make_shared<DelayOp>();
    Task<void> result(op->out.Shared());
    // The timer id is stored before the token callback is registered, because that callback reads
    // it to cancel the timer.
    op->timer = Timers::After(seconds, [op] {
        if (op->out.State().TrySetResult()) op->DropRegistration();
    });
    if (token.CanBeCanceled()) {
        // Capturing the token in its own callback is fine: cancelling or releasing the source
        // drops the callback.
        op->SetRegistration(token.Register([op, token] {
            if (op->out.State().TrySetCanceled(std::make_exception_ptr(OperationCanceled(token))))
                Timers::Cancel(op->timer);
        }));
    }
    return result;
}

Task<void> Tasks::WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    if (!predicate) return FromException<void>(InvalidArgument("WaitUntil without a predicate"));
    if (token.IsCancellationRequested()) return FromCanceled<void>(token);
    auto op = std::make_shared<PollOp>();
    op->predicate = std::move(predicate);
    op->token = token;
    op->out = std::make_shared<Detail::Completer<void>>();
    Task<void> result(op->out->Shared());
    if (token.CanBeCanceled()) {
        // Weak, so that a long-lived token does not keep the Completer alive once polling has been
        // dropped; the task can then be abandoned.
        std::weak_ptr<Detail::Completer<void>> weak = op->out;
        op->registration = token.Register([weak, token] {
            if (auto out = weak.lock()) out->State().TrySetCanceled(std::make_exception_ptr(OperationCanceled(token)));
        });
    }
    // Runs after the registration is stored, since Step disposes of it when the state is done. On
    // the main thread the returned task may already have ended.
    if (MainThread::IsMain()) PollOp::Step(op);
    else MainThread::Post([op] { PollOp::Step(op); });
    return result;
}

bool Tasks::StartThread(std::function<void()> job) {
    try {
        // Counted until the job has set its task's result, and so posted what waits on it.
        auto mark = std::make_shared<Workers::Mark>();
        std::thread([mark = std::move(mark), job = std::move(job)]() mutable {
            // The job must handle its own exceptions: one that leaves a thread's function calls
            // std::terminate.
            job();
            // Frees the job's captures while the mark still counts this thread, so anything their
            // destructors finish or abandon happens before Busy() drops.
            job = nullptr;
        }).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

}  // namespace Vantor
