/*
 * Turns pointer callbacks and frame updates into button events. A press stores its pointer data in
 * `pointerDown`, updates raise hold and timed repeats while it is set, and the matching release, a
 * focus change or Reset ends it. Toggle mode leaves `pointerDown` null and keeps only `isPress`,
 * so it has no hold or repeat. Events pass through Raise, which picks the normal or the refused
 * form.
 */
#include "Runtime/Engine/GUI/GUIButton.h"

#include "Runtime/Engine/Dev/Facade/Dev.h"

namespace Quorvik::Engine {

GUIButton::GUIButton(const GUIButton& other)
    : GUIInteractable(other),
      switcher(other.switcher),
      repeatThreshold(other.repeatThreshold),
      repeatDelay(other.repeatDelay) {}

GUIBehaviour::Event GUIButton::OnLifecycleAwake() {
    return GUIInteractable::OnLifecycleAwake() | Event::Focus | Event::Update;
}

bool GUIButton::Counts(const Vantor::PointerEventData& eventData) const {
    return eventData.button != Vantor::PointerEventData::InputButton::Right && IsActive();
}

void GUIButton::Raise(PointerEvent& normal, PointerEvent& refused, InteractType on, InteractType non,
                      Vantor::PointerEventData* eventData) {
    // Evaluated anew for each event: a button locked while held sends OnDown and later NonUp.
    if (Interact()) {
        OnFeedback.Raise(on);
        normal.Raise(eventData);
        FireInteract(on);
    } else {
        OnFeedback.Raise(non);
        refused.Raise(eventData);
        FireInteract(non);
    }
}

void GUIButton::OnPointerDown(Vantor::PointerEventData& eventData) {
    if (Dev::Gizmo || !Counts(eventData)) return;
    if (!switcher) {
        // One pointer owns the press; a second finger is ignored until the first is released.
        if (pointerDown != nullptr) return;
        pointerDown = &eventData;
        PressDown(&eventData);
        return;
    }
    if (isPress) {
        Release(&eventData);
        return;
    }
    PressDown(&eventData);
}

void GUIButton::PressDown(Vantor::PointerEventData* eventData) {
    if (switcher && isPress) return;
    isPress = true;
    Raise(OnDown, NonDown, InteractType::OnDown, InteractType::NonDown, eventData);
    if (!switcher) {
        repeatPressTime = 0.0f;
        repeatDelayTime = 0.0f;
        // Only its presence matters: OnEventUpdate repeats while this is set.
        repeatAction = RepeatStep{};
    }
}

void GUIButton::Release(Vantor::PointerEventData* eventData) {
    if (!switcher || isPress) {
        isPress = false;
        Raise(OnUp, NonUp, InteractType::OnUp, InteractType::NonUp, eventData);
    }
    repeatAction.reset();
}

void GUIButton::OnPointerUp(Vantor::PointerEventData& eventData) { PointerUp(&eventData); }

void GUIButton::PointerUp(Vantor::PointerEventData* eventData) {
    // The address identifies the pointer, so lifting another finger does not end the press. Toggle
    // mode ignores releases, as its next press switches it off.
    if (eventData == nullptr || !Counts(*eventData) || switcher || eventData != pointerDown) return;
    pointerDown = nullptr;
    Release(eventData);
}

void GUIButton::OnPointerClick(Vantor::PointerEventData& eventData) {
    if (Dev::Gizmo || !Counts(eventData)) return;
    PressClick(&eventData);
}

void GUIButton::PressClick(Vantor::PointerEventData* /*eventData*/) {
    Raise(OnClick, NonClick, InteractType::OnClick, InteractType::NonClick, nullptr);
}

void GUIButton::OnEventUpdate(float /*deltaTime*/, float unscaledDeltaTime) {
    if (pointerDown == nullptr) return;
    // Raised before the repeat check, so a hold handler that disables the button also stops the
    // repeat.
    Raise(OnHold, NonHold, InteractType::OnHold, InteractType::NonHold, pointerDown);
    // The launcher passes the game clock's unscaled frame time (DateGlobal's) as the second time.
    if (repeatAction) Repeat(unscaledDeltaTime);
}

// With threshold 0.5, delay 0.1 and frames of 0.04, the first repeat comes at 0.52. The delay then
// runs 0.06, 0.02, -0.02 and the next frame repeats, 0.16 after the first.
void GUIButton::Repeat(float delta) {
    repeatPressTime += delta;
    if (!(repeatPressTime > repeatThreshold)) return;
    if (repeatDelayTime <= 0.0f) {
        repeatDelayTime = repeatDelay;
        Raise(OnRepeat, NonRepeat, InteractType::OnRepeat, InteractType::NonRepeat, pointerDown);
    } else {
        repeatDelayTime -= delta;
    }
}

void GUIButton::OnEventFocus(bool /*focus*/) {
    // Gaining and losing focus both end a held press.
    if (pointerDown != nullptr) PointerUp(pointerDown);
}

void GUIButton::Reset() {
    // Calls Release directly, because PointerUp refuses an element that is no longer active and
    // the press would end without its up event. A toggle is cleared without one.
    if (!switcher && pointerDown != nullptr) Release(pointerDown);
    pointerDown = nullptr;
    repeatAction.reset();
    isPress = false;
}

void GUIButton::OnLifecycleEnable(bool refresh) {
    GUIInteractable::OnLifecycleEnable(refresh);
    Reset();
}

void GUIButton::OnLifecycleDisable(bool refresh) {
    GUIInteractable::OnLifecycleDisable(refresh);
    Reset();
}

}  // namespace Quorvik::Engine
