/*
 * Decides under one lock what becomes of callbacks, parent links and the timer when a state is
 * cancelled, released or disposed. Methods move what they must run or drop out of the fields while
 * locked and act on it after unlocking, so a callback may call back into the same state without
 * deadlock. After Cancel or Release, Register stores nothing more.
 */
#include "Vantor/Async/CancellationState.h"

#include "Vantor/Async/FaultReport.h"
#include "Vantor/Async/Timers.h"

#include <utility>

namespace Vantor::Detail {

bool CancellationState::Cancel() {
    std::map<uint64_t, std::function<void()>> callbacks;
    std::vector<CancellationTokenRegistration> links;
    uint64_t timer = 0;
    {
        std::lock_guard guard(lock_);
        // Test and set share the lock, so of two racing calls one gets false and the callbacks run
        // once.
        if (canceled_.load(std::memory_order_relaxed)) return false;
        canceled_.store(true, std::memory_order_release);
        // From here Unregister finds nothing: if callback 1 unregisters id 2, it gets false and 2
        // still runs.
        callbacks.swap(callbacks_);
        links.swap(links_);
        timer = std::exchange(timer_, 0);
    }
    if (timer) Timers::Cancel(timer);
    for (auto& link : links) link.Dispose();
    for (auto& [id, callback] : callbacks) {
        try {
            callback();
        } catch (...) {
            FaultReport::Current("cancellation callback");
        }
    }
    return true;
}

CancellationTokenRegistration CancellationState::Register(std::function<void()> callback) {
    if (!callback) return {};
    {
        std::unique_lock guard(lock_);
        if (!canceled_.load(std::memory_order_relaxed)) {
            if (released_) {
                guard.unlock();
                return {};  // `callback` is dropped outside the lock
            }
            uint64_t id = next_++;
            callbacks_.emplace(id, std::move(callback));
            return CancellationTokenRegistration(weak_from_this(), id);
        }
    }
    // Reached only when already cancelled: the callback runs on the registering thread, and the
    // empty registration has nothing to remove.
    try {
        callback();
    } catch (...) {
        FaultReport::Current("cancellation callback");
    }
    return {};
}

bool CancellationState::Unregister(uint64_t id) {
    // Declared outside the locked scope so the callback's captures are destroyed after unlocking;
    // their destructors may re-enter this state.
    std::function<void()> dropped;
    {
        std::lock_guard guard(lock_);
        auto it = callbacks_.find(id);
        if (it == callbacks_.end()) return false;
        dropped = std::move(it->second);
        callbacks_.erase(it);
    }
    return true;
}

void CancellationState::Release() {
    std::map<uint64_t, std::function<void()>> dropped;
    std::vector<CancellationTokenRegistration> links;
    {
        std::lock_guard guard(lock_);
        if (canceled_.load(std::memory_order_relaxed)) return;
        released_ = true;
        dropped.swap(callbacks_);
        links.swap(links_);
    }
    for (auto& link : links) link.Dispose();
}

void CancellationState::SetTimer(uint64_t timer) {
    // Starts as the new timer, so a cancelled or disposed state cancels that one. Otherwise the
    // exchange yields the previous: with 4 stored, SetTimer(7) keeps 7 and cancels 4.
    uint64_t old = timer;
    {
        std::lock_guard guard(lock_);
        if (!canceled_.load(std::memory_order_relaxed) && !disposed_) old = std::exchange(timer_, timer);
    }
    if (old) Timers::Cancel(old);
}

void CancellationState::AddLink(CancellationTokenRegistration link) {
    {
        std::lock_guard guard(lock_);
        if (!canceled_.load(std::memory_order_relaxed) && !disposed_ && !released_) {
            links_.push_back(std::move(link));
            return;
        }
    }
    // The link came too late to be stored, so it is removed from its parent here.
    link.Dispose();
}

void CancellationState::Dispose() {
    std::vector<CancellationTokenRegistration> links;
    uint64_t timer = 0;
    {
        std::lock_guard guard(lock_);
        // Callbacks and the cancelled flag stay untouched, so a later Cancel still runs the
        // callbacks.
        disposed_ = true;
        links.swap(links_);
        timer = std::exchange(timer_, 0);
    }
    if (timer) Timers::Cancel(timer);
    for (auto& link : links) link.Dispose();
}

}  // namespace Vantor::Detail
