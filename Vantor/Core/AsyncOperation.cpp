/*
 * Holds callbacks until Finish runs them in the order added.
 */
#include "Vantor/Core/AsyncOperation.h"

#include <utility>

namespace Vantor {

void AsyncOperation::OnCompleted(Completed callback) {
    if (!callback) return;
    if (done_) {
        callback(*this);
        return;
    }
    completed_.push_back(std::move(callback));
}

void AsyncOperation::Finish() {
    if (done_) return;
    progress_ = 1.0f;
    done_ = true;
    // done_ is already set, so a callback added by another runs at once, leaving this list
    // untouched.
    auto callbacks = std::move(completed_);
    completed_.clear();
    for (auto& c : callbacks) c(*this);
}

}  // namespace Vantor
