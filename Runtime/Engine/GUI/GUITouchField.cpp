/*
 * Tracks up to two left-button pointers in two slots and raises each touch event with both,
 * choosing the On or Non variant by Interact(). The slots point at the caller's records, and a
 * slot counts as live only while its record's pointerPress names this object. Enabling, disabling,
 * a focus change and the debug handler all end a touch through Dismiss.
 */
#include "Runtime/Engine/GUI/GUITouchField.h"

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Touch/TouchGlobal.h"

namespace Quorvik::Engine {

using Vantor::PointerEventData;

GUIBehaviour::Event GUITouchField::OnLifecycleAwake() {
    return GUIInteractable::OnLifecycleAwake() | Event::Focus | Event::Update;
}

bool GUITouchField::IsValid(const PointerEventData& pointer) const {
    return IsActive() && pointer.button == PointerEventData::InputButton::Left;
}

bool GUITouchField::Live(const PointerEventData* pointer) const {
    return pointer != nullptr && pointer->pointerPress == sceneObject();
}

// Releases are ignored too while the gizmo flag is set, so the debug handler has to dismiss a
// touch already in progress.
bool GUITouchField::Ignored() const { return Dev::Gizmo || !IsActive(); }

void GUITouchField::OnPointerDown(PointerEventData& pointer) {
    if (Ignored() || !IsValid(pointer)) return;
    // A slot whose record is no longer pressed on this object counts as free and is reused.
    if (!Live(pointerPinch1)) {
        pointerPinch1 = &pointer;
    } else if (!Live(pointerPinch2)) {
        pointerPinch2 = &pointer;
    } else {
        return;  // two fingers already: a third changes nothing
    }
    // This mark is what Live checks; without it the next finger would take over the slot.
    pointer.pointerPress = sceneObject();
    if (Interact())
        OnDown.Raise(pointerPinch1, pointerPinch2);
    else
        NonDown.Raise(pointerPinch1, pointerPinch2);
}

void GUITouchField::OnPointerUp(PointerEventData& pointer) {
    if (Ignored() || !IsValid(pointer)) return;
    // Kept before the slots are emptied, so receivers still see who was down. With two fingers
    // held, lifting the first reports both, then leaves only the second tracked.
    PointerEventData* first = pointerPinch1;
    PointerEventData* second = pointerPinch2;
    bool cleared = false;
    // A slot whose pointer was released elsewhere is dropped too.
    for (PointerEventData** slot : {&pointerPinch1, &pointerPinch2}) {
        if (*slot != nullptr && (*slot == &pointer || !Live(*slot))) {
            (*slot)->pointerPress = nullptr;
            *slot = nullptr;
            cleared = true;
        }
    }
    if (cleared) RaiseUp(first, second);
}

void GUITouchField::RaiseUp(PointerEventData* first, PointerEventData* second) {
    if (Interact())
        OnUp.Raise(first, second);
    else
        NonUp.Raise(first, second);
}

void GUITouchField::Dismiss() {
    // Raised before the slots are cleared so receivers get the pointers; with nothing tracked no
    // event goes out. A later release of the same finger finds no slot holding it.
    if (IsTouch()) RaiseUp(pointerPinch1, pointerPinch2);
    pointerPinch1 = nullptr;
    pointerPinch2 = nullptr;
}

void GUITouchField::OnEventUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {
    if (!IsTouch()) return;
    if (Interact())
        OnHold.Raise(pointerPinch1, pointerPinch2);
    else
        NonHold.Raise(pointerPinch1, pointerPinch2);
}

// Gaining focus ends a touch just as losing it does.
void GUITouchField::OnEventFocus(bool /*focus*/) { Dismiss(); }

void GUITouchField::OnLifecycleEnable(bool refresh) {
    GUIInteractable::OnLifecycleEnable(refresh);
    // Removes earlier handlers first, so enabling twice does not deliver each scroll twice.
    Unsubscribe();
    Vantor::Ref<GUITouchField> self(this);
    handleDebug = Dev::OnDebugAdd([self](IDevDebug& /*debug*/) {
        if (GUITouchField* field = self.get(); field != nullptr && Dev::Gizmo) field->Dismiss();
    });
    handleScroll = TouchGlobal::OnScroll.Add([self](Vantor::Vector2 delta) {
        if (GUITouchField* field = self.get(); field != nullptr && !Dev::Gizmo && field->IsActive())
            field->OnScroll.Raise(delta);
    });
    Dismiss();
}

void GUITouchField::OnLifecycleDisable(bool refresh) {
    GUIInteractable::OnLifecycleDisable(refresh);
    Unsubscribe();
    Dismiss();
}

void GUITouchField::Unsubscribe() {
    Dev::OnDebugRemove(handleDebug);
    TouchGlobal::OnScroll.Remove(handleScroll);
    handleDebug = {};
    handleScroll = {};
}

}  // namespace Quorvik::Engine
