#pragma once

#include <functional>
#include <memory>

#include "Vantor/Async/CancellationTokenRegistration.h"

namespace Vantor {

namespace Detail {
class CancellationState;
}

// Observes a CancellationTokenSource. The default token is None: it is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    // False for None.
    bool CanBeCanceled() const { return state_ != nullptr; }
    // Runs `callback` once on the cancelling thread, or at once (on this thread) when the token
    // is already cancelled. On None, or once no source is left, the callback is dropped unrun.
    // A callback that throws is reported and the others still run.
    CancellationTokenRegistration Register(std::function<void()> callback) const;
    // Throws OperationCanceled carrying this token when cancellation was requested.
    void ThrowIfCancellationRequested() const;

    bool operator==(const CancellationToken& other) const = default;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : state_(std::move(state)) {}
    std::shared_ptr<Detail::CancellationState> state_;
};

}  // namespace Vantor
