/*
 * Forwards a token's calls to the state it shares with its source; a token without a state reports
 * no cancellation and drops callbacks unrun.
 */
#include "Vantor/Async/CancellationToken.h"

#include "Vantor/Async/CancellationState.h"
#include "Vantor/Async/OperationCanceled.h"

namespace Vantor {

bool CancellationToken::IsCancellationRequested() const { return state_ && state_->IsCanceled(); }

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_) return {};
    return state_->Register(std::move(callback));
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceled(*this);
}

}  // namespace Vantor
