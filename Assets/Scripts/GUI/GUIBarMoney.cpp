/*
 * Keeps a fill bar in step with a money widget's counting animation. UpdateValue hooks the
 * widget's value callback, so each reported value moves the bar, and the end callback unhooks it
 * and sets the exact target. Enabling and disabling both clear the two effects.
 */
#include "Assets/Scripts/GUI/GUIBarMoney.h"

using namespace Quorvik::Engine;

GUIMoney* GUIBarMoney::Money() {
    // The lookup on the same object is tried once; the flag stops a missing widget from being
    // searched for on each call.
    if (!money && !linked) money = Vantor::Ref<GUIMoney>(GetComponent<GUIMoney>());
    linked = true;
    return money.get();
}

void GUIBarMoney::UpdateValue(const MoneyValue& value, int32_t max, bool immediately) {
    const float top = static_cast<float>(max);
    GUIMoney* widget = Money();
    if (widget == nullptr) {
        // With no widget to count along, the bar jumps straight to the value, without effects.
        Set(top, static_cast<float>(value.Precision()));
        return;
    }
    if (GUIEffectParticleSystem* filling = effectFilling.get()) filling->Play();
    Vantor::Ref<GUIBarMoney> self(this);
    Vantor::Ref<GUIMoney> held(widget);
    // Hooked before the update starts so no reported value is missed; the weak references cover a
    // bar or widget destroyed during the count.
    widget->CallbackAnimationValue([self, held, top] {
        GUIBarMoney* bar = self.get();
        GUIMoney* live = held.get();
        if (bar == nullptr || live == nullptr) return;
        bar->Set(top, static_cast<float>(live->Value().Precision()));
        if (GUIEffectParticleSystem* counting = bar->effectCounting.get()) counting->Play();
        if (GUIEffectParticleSystem* filling = bar->effectFilling.get()) filling->Stop(EffectStopBehavior::StopEmitting);
    });
    widget->UpdateValue(value, immediately, [self, held, top, amount = value.Precision()] {
        if (GUIMoney* live = held.get()) live->CallbackAnimationValue(nullptr);
        if (GUIBarMoney* bar = self.get()) bar->Set(top, static_cast<float>(amount));
    });
}

void GUIBarMoney::StopEffects() {
    for (GUIEffectParticleSystem* effect : {effectFilling.get(), effectCounting.get()})
        if (effect != nullptr) effect->Stop(EffectStopBehavior::StopAndClear);
}

void GUIBarMoney::OnLifecycleEnable(bool refresh) {
    GUIBar::OnLifecycleEnable(refresh);
    Money();
    StopEffects();
}

void GUIBarMoney::OnLifecycleDisable(bool refresh) {
    GUIBar::OnLifecycleDisable(refresh);
    Money();
    StopEffects();
}
