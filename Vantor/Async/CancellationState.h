#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "Vantor/Async/CancellationTokenRegistration.h"

namespace Vantor::Detail {

// What a cancellation source and its tokens share. Callbacks run once, in registration
// order, on the cancelling thread, never under the lock.
class CancellationState : public std::enable_shared_from_this<CancellationState> {
public:
    bool IsCanceled() const { return canceled_.load(std::memory_order_acquire); }
    // True when this call did the cancelling.
    bool Cancel();
    // Runs `callback` at once when already cancelled; drops it when the state can no longer
    // be cancelled.
    CancellationTokenRegistration Register(std::function<void()> callback);
    bool Unregister(uint64_t id);
    // No source is left, so nothing can cancel any more: the callbacks are dropped, which
    // frees whatever they hold (often the completer of a task someone awaits).
    void Release();
    // Replaces the pending cancel-after timer.
    void SetTimer(uint64_t timer);
    // A registration on a parent token; disposed when this state cancels or is disposed.
    void AddLink(CancellationTokenRegistration link);
    // Drops the links and the timer; the state is not cancelled.
    void Dispose();

private:
    mutable std::mutex lock_;
    std::atomic<bool> canceled_{false};
    bool released_ = false;
    bool disposed_ = false;
    uint64_t next_ = 1;
    std::map<uint64_t, std::function<void()>> callbacks_;  // ids grow: registration order
    std::vector<CancellationTokenRegistration> links_;
    uint64_t timer_ = 0;
};

}  // namespace Vantor::Detail
