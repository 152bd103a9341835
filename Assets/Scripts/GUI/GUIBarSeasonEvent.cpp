/*
 * Delays a season bar's plain updates and animates its fills. Set only stores a refresh, which
 * runs at the next post-update or enable, so several calls in between leave just the last one.
 * Play acts at once and keeps its callback in a shared slot that Done empties, whether the fill
 * ended, another Play began or the widget was disabled.
 */
#include "Assets/Scripts/GUI/GUIBarSeasonEvent.h"

#include <utility>

#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

namespace {
void StopClear(GUIEffectParticleSystem* effect) {
    if (effect != nullptr) effect->Stop(EffectStopBehavior::StopAndClear);
}
}  // namespace

// Adds post-update to the requested events; stored refreshes of an enabled widget are applied
// there.
GUIBehaviour::Event GUIBarSeasonEvent::OnLifecycleAwake() { return GUIBehaviour::OnLifecycleAwake() | Event::PostUpdate; }

void GUIBarSeasonEvent::Clear() {
    StopClear(effectFilling.get());
    StopClear(effectCounting.get());
    GUIExtensions::GuiSetActive(effectFull.get(), false);
    if (GUIBar* shown = bar.get()) shown->Empty(shown->Max());
}

void GUIBarSeasonEvent::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    // A value set while inactive is applied here; otherwise the bar starts out emptied.
    if (Action refresh = std::exchange(refreshCallback, nullptr)) refresh();
    else Clear();
}

void GUIBarSeasonEvent::OnLifecycleDisable(bool refresh) {
    Clear();
    // Dropped before Done, so a value set by the fill's callback survives until the next enable.
    refreshCallback = nullptr;
    Done();
    GUIBehaviour::OnLifecycleDisable(refresh);
}

void GUIBarSeasonEvent::OnEventPostUpdate(float, float) {
    if (Action refresh = std::exchange(refreshCallback, nullptr)) refresh();
}

void GUIBarSeasonEvent::Set(float value, float max) {
    Vantor::Ref<GUIBarSeasonEvent> self(this);
    refreshCallback = [self, value, max] {
        GUIBarSeasonEvent* widget = self.get();
        if (widget == nullptr) return;
        StopClear(widget->effectFilling.get());
        StopClear(widget->effectCounting.get());
        GUIBar* shown = widget->bar.get();
        if (shown == nullptr) return;
        shown->Set(max, value);
        // The full effect needs a ratio of exactly one: 50 of 50 shows it, 49 of 50 does not.
        // Checking the maximum first avoids dividing by zero.
        if (shown->Max() > 0.0f && shown->Value() / shown->Max() == 1.0f) GUIExtensions::GuiSetActive(widget->effectFull.get(), true);
    };
}

void GUIBarSeasonEvent::Play(float next, float max, Action callback) {
    const GUIBar* shown = bar.get();
    Play(shown ? shown->Value() : 0.0f, next, max, std::move(callback));
}

void GUIBarSeasonEvent::Done() {
    if (GUIEffectParticleSystem* effect = effectFilling.get()) effect->Stop(EffectStopBehavior::StopEmitting);
    // The slot is emptied before the call, so a callback that starts another Play neither runs
    // twice nor loses the new one.
    if (Action done = std::exchange(filled, nullptr)) done();
}

void GUIBarSeasonEvent::Play(float value, float next, float max, Action callback) {
    Done();
    filled = callback ? std::move(callback) : Action([] {});
    GUIBar* shown = bar.get();
    // Nothing can animate here, so the bar takes its final value and the callback runs before Play
    // returns.
    if (shown == nullptr || !sceneObject()->activeInHierarchy()) {
        if (shown) shown->Set(max, next);
        Done();
        return;
    }
    // Only a rising fill plays this effect: 30 to 50 does, 50 to 20 does not.
    if (value < next)
        if (GUIEffectParticleSystem* effect = effectFilling.get()) effect->Play();
    Vantor::Ref<GUIBarSeasonEvent> self(this);
    shown->OnFillTick([self] {
        if (GUIBarSeasonEvent* widget = self.get())
            if (GUIEffectParticleSystem* effect = widget->effectCounting.get()) effect->Play();
    });
    shown->UpdateValue(value, next, max, false, [self] {
        if (GUIBarSeasonEvent* widget = self.get()) widget->Done();
    });
}
