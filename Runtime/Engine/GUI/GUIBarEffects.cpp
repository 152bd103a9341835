/*
 * Drives particle effects from the changes of one bar. Enabling registers a callback on the bar's
 * value event and keeps that bar in `subscribed`; each raise starts the filling effect and hangs
 * further play and stop calls on the bar's fill tick and fill end. Disabling and destruction take
 * the callback off again through Drop.
 */
#include "Runtime/Engine/GUI/GUIBarEffects.h"

#include "Runtime/Engine/Effects/System/EffectExtension.h"

using Quorvik::Engine::EffectExtension;
using Quorvik::Engine::EffectParticleSystem;
using Quorvik::Engine::EffectStopBehavior;
using Quorvik::Engine::GUIBar;

// `subscribed` and `valueHandle` stay empty in the copy, so its Drop cannot remove the original's
// callback.
GUIBarEffects::GUIBarEffects(const GUIBarEffects& other)
    : GUIBehaviour(other), bar(other.bar), onTick(other.onTick), onFilling(other.onFilling), onComplete(other.onComplete) {}

GUIBarEffects::~GUIBarEffects() { Drop(); }

void GUIBarEffects::OnEditorBeforeSerialize() {
    GUIBehaviour::OnEditorBeforeSerialize();
    if (bar.get() == nullptr) bar = GetComponent<GUIBar>();
}

void GUIBarEffects::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    StopAll();
    // Dropping first keeps a repeated enable from leaving two callbacks on the bar.
    Drop();
    if (GUIBar* target = bar.get()) {
        Vantor::Ref<GUIBarEffects> self(this);
        valueHandle = target->OnUpdateValue.Add([self] {
            if (GUIBarEffects* effects = self.get()) effects->BarUpdateValue();
        });
        // Kept apart from `bar`, which is public: if that is reassigned, Drop still unhooks the
        // bar that holds the callback.
        subscribed = target;
    }
}

void GUIBarEffects::OnLifecycleDisable(bool refresh) {
    GUIBehaviour::OnLifecycleDisable(refresh);
    Drop();
    StopAll();
}

void GUIBarEffects::Drop() {
    if (GUIBar* source = subscribed.get()) source->OnUpdateValue.Remove(valueHandle);
    subscribed.reset();
    valueHandle = {};
}

void GUIBarEffects::StopAll() {
    EffectExtension::ExtStop(onTick.get(), EffectStopBehavior::StopAndClear);
    EffectExtension::ExtStop(onFilling.get(), EffectStopBehavior::StopAndClear);
    EffectExtension::ExtStop(onComplete.get(), EffectStopBehavior::StopAndClear);
}

// Raised at the start of the bar's completion, so the hooks added here run in that completion.
void GUIBarEffects::BarUpdateValue() {
    GUIBar* target = bar.get();
    if (target == nullptr) return;
    if (onTick.get() != nullptr) {
        // The hook captures its own reference, so it plays the effect set at this change even if
        // `onTick` is reassigned before the tick.
        Vantor::Ref<EffectParticleSystem> effect = onTick;
        target->OnFillTick([effect] { EffectExtension::ExtPlay(effect.get()); });
    }
    if (onFilling.get() != nullptr) {
        EffectExtension::ExtPlay(onFilling.get());
        Vantor::Ref<EffectParticleSystem> effect = onFilling;
        target->OnFillEnd([effect] { EffectExtension::ExtStop(effect.get(), EffectStopBehavior::StopEmitting); });
    }
    if (onComplete.get() != nullptr) {
        Vantor::Ref<EffectParticleSystem> effect = onComplete;
        target->OnFillEnd([effect] { EffectExtension::ExtStop(effect.get(), EffectStopBehavior::StopEmitting); });
    }
}
