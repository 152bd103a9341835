/*
 * Carries the element's awake, enable and disable over to the enabled state of the referenced
 * animation, after the base class's step each time.
 */
#include "Runtime/Engine/GUI/GUIAnimation.h"

#include "Runtime/Engine/Extensions/BehaviourExtension.h"

namespace Quorvik::Engine {

GUIBehaviour::Event GUIAnimation::OnLifecycleAwake() {
    const Event flags = GUIBehaviour::OnLifecycleAwake();
    // Turned off at awake, so the animation waits for the element's first enable.
    BehaviourExtension::ExtEnabled(animator.get(), false);
    return flags;
}

void GUIAnimation::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    BehaviourExtension::ExtEnabled(animator.get(), true);
}

void GUIAnimation::OnLifecycleDisable(bool refresh) {
    GUIBehaviour::OnLifecycleDisable(refresh);
    BehaviourExtension::ExtEnabled(animator.get(), false);
}

}  // namespace Quorvik::Engine
