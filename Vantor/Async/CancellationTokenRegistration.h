#pragma once

#include <cstdint>
#include <memory>

namespace Vantor {

namespace Detail {
class CancellationState;
}

// A callback registered on a cancellation token. Dropping the handle keeps the callback
// registered; Dispose removes it. An empty registration (made on a token that can never be
// cancelled, or whose callback already ran) disposes as a no-op.
class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    // Removes the callback if it has not run yet. It does not wait for a run in progress.
    void Dispose();
    // As Dispose; true when the callback was still registered (so it will never run).
    bool Unregister();

private:
    friend class Detail::CancellationState;
    CancellationTokenRegistration(std::weak_ptr<Detail::CancellationState> state, uint64_t id)
        : state_(std::move(state)), id_(id) {}
    std::weak_ptr<Detail::CancellationState> state_;
    uint64_t id_ = 0;
};

}  // namespace Vantor
