/*
 * Sets an animator trigger from a GUITextWatch that runs between enable and disable.
 */
#include "Runtime/Engine/GUI/GUITextAnimation.h"

namespace Quorvik::Engine {

void GUITextAnimation::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    Vantor::Ref<GUITextAnimation> self(this);
    // The target is looked up again at each text change, so it can be reassigned without
    // restarting the watch.
    watch.Start([self]() -> GUIBehaviour* { return self ? self->target.get() : nullptr; },
                [self] {
                    if (GUITextAnimation* element = self.get()) element->parameter.SetTrigger(element->animator.get());
                });
}

void GUITextAnimation::OnLifecycleDisable(bool refresh) {
    watch.Stop();
    GUIBehaviour::OnLifecycleDisable(refresh);
}

}  // namespace Quorvik::Engine
