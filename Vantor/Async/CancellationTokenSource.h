#pragma once

#include <memory>
#include <vector>

#include "Vantor/Async/CancellationToken.h"

namespace Vantor {

// Cancels its tokens. Copies share one source, so the operations are const on the handle.
// Once every copy is gone (and no timer or parent link can cancel it any more) the callbacks
// registered on its tokens are dropped unrun.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    // Thread-safe; the callbacks run on the calling thread, once. Later calls do nothing.
    void Cancel() const;
    // Cancels at the first Timers tick at or past Timers::Now() + seconds; a later call replaces
    // the earlier wait. Zero, negative or NaN seconds cancel at once.
    void CancelAfter(double seconds) const;
    bool IsCancellationRequested() const;
    CancellationToken Token() const;
    // Detaches from the parent tokens and stops a pending CancelAfter; does not cancel.
    void Dispose() const;

    // A source that cancels when any of `tokens` does (at once when one already is). Cancelling
    // it does not cancel the parents.
    static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);
    template <class... More>
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& first, const More&... more) {
        return CreateLinkedTokenSource(std::vector<CancellationToken>{first, more...});
    }

    bool operator==(const CancellationTokenSource& other) const { return core_ == other.core_; }

private:
    struct Core;
    std::shared_ptr<Core> core_;
};

}  // namespace Vantor
