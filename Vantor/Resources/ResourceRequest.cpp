/*
 * Stores the outcome of a load and runs the callbacks waiting for it, in the order they were
 * added.
 */
#include "Vantor/Resources/ResourceRequest.h"

#include "Vantor/Core/SceneObject.h"

namespace Vantor {

void ResourceRequest::completed(std::function<void(ResourceRequest&)> callback) {
    if (!callback) return;
    if (done_) {
        callback(*this);
        return;
    }
    if (completed_) {
        auto first = std::move(completed_);
        completed_ = [first = std::move(first), next = std::move(callback)](ResourceRequest& r) {
            first(r);
            next(r);
        };
    } else {
        completed_ = std::move(callback);
    }
}

void ResourceRequest::Finish(std::shared_ptr<Asset> asset) {
    asset_ = std::move(asset);
    done_ = true;
    // Taken out before the call: done_ is already set, so a callback added from inside runs at
    // once instead of being stored.
    auto callback = std::move(completed_);
    completed_ = nullptr;
    if (callback) callback(*this);
}

void ResourceRequest::Finish(SceneObject* templateObject) {
    template_ = Ref<SceneObject>(templateObject);
    Finish(std::shared_ptr<Asset>());
}

}  // namespace Vantor
