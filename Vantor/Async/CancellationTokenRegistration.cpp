/*
 * Removes a callback through a weak reference, so keeping a registration does not keep the
 * cancellation state alive.
 */
#include "Vantor/Async/CancellationTokenRegistration.h"

#include "Vantor/Async/CancellationState.h"

namespace Vantor {

void CancellationTokenRegistration::Dispose() { Unregister(); }

bool CancellationTokenRegistration::Unregister() {
    auto state = state_.lock();
    state_.reset();
    return state && state->Unregister(id_);
}

}  // namespace Vantor
