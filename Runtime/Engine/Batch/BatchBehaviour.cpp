/*
 * Announces through two static events when an object wants to join or leave a batch, and keeps its
 * renderer off while it is batched. Awake settles whether the object takes part and which material
 * key it has. LateUpdate then watches the transform and raises the events, and Combine sets the
 * flag that LateUpdate reads on the next frame.
 */
#include "Runtime/Engine/Batch/BatchBehaviour.h"

#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"

namespace Quorvik::Engine {

BatchBehaviour::Event& BatchBehaviour::OnCombine() {
    static Event event;
    return event;
}

BatchBehaviour::Event& BatchBehaviour::NonCombine() {
    static Event event;
    return event;
}

void BatchBehaviour::Awake() {
    GameBehaviour::Awake();
    batchRenderer = GetComponent<Vantor::MeshRenderer>();
    batchFilter = GetComponent<Vantor::MeshFilter>();
    // Decided once, before Combine can switch the renderer off: an object whose renderer is
    // disabled or missing here raises no events afterwards.
    enable = batchRenderer.get() != nullptr && batchRenderer->enabled() && batchFilter.get() != nullptr;
    if (enable) {
        const auto material = batchRenderer->sharedMaterial();
        shared = material ? material->GetInstanceID() : -1;
    }
    combine = false;
}

void BatchBehaviour::OnEnable() {
    if (enable) OnCombine().Raise(this);
}

void BatchBehaviour::OnDisable() {
    if (enable) NonCombine().Raise(this);
}

void BatchBehaviour::LateUpdate() {
    if (!enable || !isActiveAndEnabled()) return;
    Vantor::Transform* own = Transform();
    if (own == nullptr) return;
    // Movement clears the flag and makes a batched object leave; the first frame at rest asks to
    // join. The request repeats on every resting frame until Combine(true) arrives, so handlers
    // have to tolerate duplicates.
    if (own->hasChanged()) {
        own->SetHasChanged(false);
        if (combine) NonCombine().Raise(this);
    } else if (!combine) {
        OnCombine().Raise(this);
    }
}

void BatchBehaviour::Combine(bool flag) {
    combine = flag;
    if (enable && batchRenderer.get() != nullptr) batchRenderer->SetEnabled(!flag);
}

bool BatchBehaviour::ValidComponents() const {
    return enable && batchRenderer.get() != nullptr && batchRenderer->sharedMaterial() != nullptr &&
           batchFilter.get() != nullptr && batchFilter->sharedMesh() != nullptr;
}

bool BatchBehaviour::TryComponents(
    std::tuple<std::shared_ptr<Vantor::Mesh>, std::shared_ptr<Vantor::Material>, Vantor::Matrix4x4>& result) const {
    if (!ValidComponents()) {
        result = {nullptr, nullptr, Vantor::Matrix4x4::identity};
        return false;
    }
    result = {batchFilter->sharedMesh(), batchRenderer->sharedMaterial(), transform()->localToWorldMatrix()};
    return true;
}

}  // namespace Quorvik::Engine
