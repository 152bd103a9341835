/*
 * Resolves a layer name to its index in an animator and sets that layer's weight. A successful
 * lookup is remembered with its animator, so repeated calls on the same animator skip the search
 * by name.
 */
#include "Runtime/Engine/Components/AnimatorLayer.h"

#include "Runtime/Engine/Dev/Facade/DevLog.h"

namespace Quorvik::Engine {

bool AnimatorLayer::TryLayerIndex(Vantor::Animator* animator, int32_t& index) {
    index = 0;
    if (!Vantor::Object::IsAlive(animator)) return false;
    if (lastAnimator.get() == animator) {
        index = lastIndex;
        return true;
    }
    const int32_t found = animator->GetLayerIndex(nameLayer);
    // Leaves before the cache is written, so the last successful pair of animator and index stays
    // together.
    if (found < 0) return false;
    lastAnimator = animator;
    lastIndex = found;
    index = found;
    return true;
}

void AnimatorLayer::SetWeight(Vantor::Animator* animator, float weight) {
    int32_t index = 0;
    if (TryLayerIndex(animator, index)) {
        animator->SetLayerWeight(index, weight);
        return;
    }
    // A dead animator also makes the lookup fail, so its name is read only while it is alive.
    const std::string owner = Vantor::Object::IsAlive(animator) ? animator->name() : "null";
    if (auto* log = Dev::Log()) log->Warning(*this, "Can't find layer <" + nameLayer + "> in <" + owner + ">");
}

}  // namespace Quorvik::Engine
