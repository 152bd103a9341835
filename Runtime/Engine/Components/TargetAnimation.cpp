/*
 * Settles which component a curve animation drives and carries that choice into copies. The copy
 * constructor turns a target inside the original's tree into a path and an ordinal, and the copy's
 * first Target call that has a scene object turns them back into a component of its own tree.
 */
#include "Runtime/Engine/Components/TargetAnimation.h"

#include "Runtime/Engine/Extensions/TransformPath.h"
#include "Vantor/Core/SceneObject.h"

namespace Quorvik::Engine {

TargetAnimation::TargetAnimation(const TargetAnimation& other) : CurveAnimation(other), target(other.target) {
    Vantor::Component* original = other.target.get();
    Vantor::SceneObject* owner = other.sceneObject();
    if (original == nullptr || owner == nullptr) return;
    if (!TransformPath::PathOf(owner->transform(), original->transform(), copiedPath)) return;
    target.reset();
    const auto siblings = original->sceneObject()->GetComponents<Vantor::Component>();
    // Counted over components of every type, the numbering that GetComponentAt is given later.
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i] == original) copiedOrdinal = static_cast<int32_t>(i);
}

Vantor::Component* TargetAnimation::Target() {
    if (copiedOrdinal >= 0 && sceneObject() != nullptr) {
        Vantor::Transform* place = TransformPath::AtPath(sceneObject()->transform(), copiedPath);
        if (place != nullptr) target = place->sceneObject()->GetComponentAt(static_cast<size_t>(copiedOrdinal));
        // Cleared even when the path leads nowhere, so the lookup happens once; the target then
        // falls back to this component.
        copiedOrdinal = -1;
        copiedPath.clear();
    }
    if (Vantor::Component* alive = target.get()) return alive;
    target = this;
    return this;
}

}  // namespace Quorvik::Engine
