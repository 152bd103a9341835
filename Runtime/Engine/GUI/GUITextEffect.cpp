/*
 * Plays an effect from a GUITextWatch that runs between enable and disable.
 */
#include "Runtime/Engine/GUI/GUITextEffect.h"

#include "Runtime/Engine/Effects/System/EffectExtension.h"

namespace Quorvik::Engine {

void GUITextEffect::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    // Emission stops before the watch starts, so the effect waits for the first change.
    EffectExtension::ExtStop(effect.get(), EffectStopBehavior::StopEmitting);
    Vantor::Ref<GUITextEffect> self(this);
    watch.Start([self]() -> GUIBehaviour* { return self ? self->target.get() : nullptr; },
                [self] {
                    if (GUITextEffect* element = self.get()) EffectExtension::ExtPlay(element->effect.get());
                });
}

void GUITextEffect::OnLifecycleDisable(bool refresh) {
    // The watch ends first, so no text change can restart the effect after the stop.
    watch.Stop();
    EffectExtension::ExtStop(effect.get(), EffectStopBehavior::StopEmitting);
    GUIBehaviour::OnLifecycleDisable(refresh);
}

}  // namespace Quorvik::Engine
