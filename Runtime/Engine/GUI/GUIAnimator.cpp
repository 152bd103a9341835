/*
 * Keeps the animator disabled from awake until the element is enabled, and disables it again with
 * the element.
 */
#include "Runtime/Engine/GUI/GUIAnimator.h"

#include "Runtime/Engine/Extensions/BehaviourExtension.h"

namespace Quorvik::Engine {

GUIBehaviour::Event GUIAnimator::OnLifecycleAwake() {
    const Event flags = GUIBehaviour::OnLifecycleAwake();
    BehaviourExtension::ExtEnabled(animator.get(), false);
    return flags;
}

void GUIAnimator::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    Vantor::Animator* target = animator.get();
    if (target == nullptr) return;
    BehaviourExtension::ExtEnabled(target, true);
    if (state != 0) {
        // Start time 0 makes a repeated enable replay the state from its beginning.
        target->Play(state, -1, 0.0f);
    } else {
        target->Rebind();
        // The zero step advances no time after the rebind.
        target->Step(0.0f);
    }
}

void GUIAnimator::OnLifecycleDisable(bool refresh) {
    GUIBehaviour::OnLifecycleDisable(refresh);
    BehaviourExtension::ExtEnabled(animator.get(), false);
}

}  // namespace Quorvik::Engine
