/*
 * Cancels a shared state on request, after a delay or when a parent token cancels. Tokens receive
 * the state without the core, so holding a token does not put off the release that drops its
 * callbacks.
 */
#include "Vantor/Async/CancellationTokenSource.h"

#include <cmath>

#include "Vantor/Async/CancellationState.h"
#include "Vantor/Async/Timers.h"

namespace Vantor {

// What can still cancel the state: the source copies, its timer and its parent links hold
// this; when the last of them goes the state is released.
struct CancellationTokenSource::Core {
    std::shared_ptr<Detail::CancellationState> state = std::make_shared<Detail::CancellationState>();
    ~Core() { state->Release(); }
};

CancellationTokenSource::CancellationTokenSource() : core_(std::make_shared<Core>()) {}

void CancellationTokenSource::Cancel() const { core_->state->Cancel(); }

void CancellationTokenSource::CancelAfter(double seconds) const {
    if (core_->state->IsCanceled()) return;
    // Negated because NaN fails every comparison; `seconds <= 0` would let it through to the
    // timer.
    if (!(seconds > 0)) {
        Cancel();
        return;
    }
    auto core = core_;
    // The captured core lets the timer cancel the state even after the last source handle is gone.
    uint64_t timer = Timers::After(seconds, [core] { core->state->Cancel(); });
    // If a cancel slipped in since the check above, SetTimer cancels this new timer instead of
    // storing it.
    core_->state->SetTimer(timer);
}

bool CancellationTokenSource::IsCancellationRequested() const { return core_->state->IsCanceled(); }

CancellationToken CancellationTokenSource::Token() const { return CancellationToken(core_->state); }

void CancellationTokenSource::Dispose() const { core_->state->Dispose(); }

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource linked;
    for (const auto& parent : tokens) {
        if (parent.IsCancellationRequested()) {
            linked.Cancel();
            break;
        }
        if (!parent.CanBeCanceled()) continue;
        auto core = linked.core_;
        linked.core_->state->AddLink(parent.Register([core] { core->state->Cancel(); }));
        // The parent may have cancelled after the check above; Register then ran the callback at
        // once, and further links are pointless.
        if (linked.IsCancellationRequested()) break;
    }
    return linked;
}

}  // namespace Vantor
