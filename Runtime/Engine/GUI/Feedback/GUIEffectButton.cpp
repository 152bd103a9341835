/*
 * Subscribes to the button on enable and drives the particle effect from its down and up
 * interactions; the other kinds do nothing.
 */
#include "Runtime/Engine/GUI/Feedback/GUIEffectButton.h"

namespace Quorvik::Engine {

void GUIEffectButton::OnEditorBeforeSerialize() {
    GUIBehaviour::OnEditorBeforeSerialize();
    if (button.get() == nullptr) button = GetComponent<GUIButton>();
    if (target.get() == nullptr) target = GetComponent<GUIEffectParticleSystem>();
}

void GUIEffectButton::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    link.Listen(button.get(), [this](GUIFeedbackKind kind, Vantor::Component*) {
        // Read at each interaction, so a target assigned after enabling takes effect without a new
        // subscription.
        GUIEffectParticleSystem* effect = target.get();
        if (effect == nullptr) return;
        if (kind == GUIFeedbackKind::OnDown) effect->Play();
        if (kind == GUIFeedbackKind::OnUp) effect->Stop(EffectStopBehavior::StopAndClear);
    });
}

void GUIEffectButton::OnLifecycleDisable(bool refresh) {
    // Dropped before the base disable, so no press starts the effect from here on.
    link.Clear();
    GUIBehaviour::OnLifecycleDisable(refresh);
}

}  // namespace Quorvik::Engine
