/*
 * Answers isDone and progress from the request it holds, and keeps completion callbacks until
 * Finish runs them once, in the order they were added.
 */
#include "Vantor/Web/WebRequestAsyncOperation.h"

#include "Vantor/Web/WebRequest.h"

namespace Vantor {

bool WebRequestAsyncOperation::isDone() const { return request_->isDone(); }

float WebRequestAsyncOperation::progress() const { return request_->downloadProgress(); }

void WebRequestAsyncOperation::completed(std::function<void(WebRequestAsyncOperation&)> callback) {
    if (!callback) return;
    if (isDone()) {
        callback(*this);
        return;
    }
    if (completed_) {
        completed_ = [first = std::move(completed_), next = std::move(callback)](WebRequestAsyncOperation& op) {
            first(op);
            next(op);
        };
    } else {
        completed_ = std::move(callback);
    }
}

void WebRequestAsyncOperation::Finish() {
    // Emptied before the call, so a callback that registers another cannot overwrite the function
    // being run.
    auto callback = std::move(completed_);
    completed_ = nullptr;
    if (callback) callback(*this);
}

}  // namespace Vantor
