/*
 * Mirrors a button's press and interactable state into bool parameters of an animator. Reset picks
 * the two components, OnEnable writes the starting values and subscribes to the button, and
 * OnDisable takes the handlers off again. Writes go through Set, which does nothing without an
 * animator.
 */
#include "Assets/Scripts/GUI/Elements/GUIAnimatedButton.h"

#include "Runtime/Engine/GUI/Feedback/GUICurveButton.h"
#include "Vantor/Core/SceneObject.h"

namespace Gui::Elements {

int32_t GUIAnimatedButton::Pressed() {
    static const int32_t id = Vantor::Animator::StringToHash("Pressed");
    return id;
}
int32_t GUIAnimatedButton::IdleAllowed() {
    static const int32_t id = Vantor::Animator::StringToHash("IdleAllowed");
    return id;
}
int32_t GUIAnimatedButton::GlareOn() {
    static const int32_t id = Vantor::Animator::StringToHash("GlareOn");
    return id;
}
int32_t GUIAnimatedButton::Interactable() {
    static const int32_t id = Vantor::Animator::StringToHash("Interactable");
    return id;
}

void GUIAnimatedButton::Set(int32_t id, bool value) {
    if (Vantor::Animator* driven = animator.get()) driven->SetBool(id, value);
}

void GUIAnimatedButton::OnEnable() {
    auto* pressed = button.get();
    // The events report later changes only, so the current values are written once here; a missing
    // button counts as not interactable.
    if (animator.get() != nullptr) {
        Set(IdleAllowed(), idleState);
        Set(GlareOn(), glare);
        Set(Interactable(), pressed != nullptr && pressed->Interact());
    }
    if (pressed == nullptr) return;
    // These handlers capture this, so OnDisable has to remove them before the component goes away.
    downHandle = pressed->OnDown.Add([this](Vantor::PointerEventData*) { Set(Pressed(), true); });
    upHandle = pressed->OnUp.Add([this](Vantor::PointerEventData*) { Set(Pressed(), false); });
    stateHandle = pressed->OnStateChange().Add([this] {
        if (auto* live = button.get()) Set(Interactable(), live->Interact());
    });
}

void GUIAnimatedButton::OnDisable() {
    if (auto* pressed = button.get()) {
        if (downHandle.Valid()) pressed->OnDown.Remove(downHandle);
        if (upHandle.Valid()) pressed->OnUp.Remove(upHandle);
        if (stateHandle.Valid()) pressed->OnStateChange().Remove(stateHandle);
    }
    downHandle = upHandle = stateHandle = {};
}

void GUIAnimatedButton::Reset() {
    button = GetComponent<Quorvik::Engine::GUIButton>();
    // Cleared before the search, so that finding no match leaves no animator instead of an earlier
    // one.
    animator = nullptr;
    for (Vantor::Animator* candidate : sceneObject()->GetComponentsInChildren<Vantor::Animator>(true)) {
        if (candidate->HasParameter(Pressed())) {
            animator = candidate;
            break;
        }
    }
    if (auto* curve = GetComponent<Quorvik::Engine::GUICurveButton>(); curve && (curve->DownCurve() || curve->UpCurve())) {
        curve->DownCurve(nullptr);
        curve->UpCurve(nullptr);
    }
}

}  // namespace Gui::Elements
