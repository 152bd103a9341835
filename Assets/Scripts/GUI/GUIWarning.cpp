/*
 * Runs the strip's wait and fade. Show and Hide both cancel the routine in closeRoutine before
 * touching the strip, so at most one Close drives the group's alpha. closeRoutine is set while a
 * close is pending and emptied once it ends, which is what IsClosing reports.
 */
#include "Assets/Scripts/GUI/GUIWarning.h"

#include <algorithm>

#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Time.h"

namespace GUI {

void GUIWarning::Strip(bool active) {
    if (Vantor::CanvasGroup* group = warningGroup.get()) {
        // A finished fade leaves the alpha at 0, so it is restored before the object becomes
        // active.
        if (active) group->SetAlpha(1.0f);
        if (group->sceneObject()->activeSelf() != active) group->sceneObject()->SetActive(active);
    }
}

void GUIWarning::Show() {
    if (closeRoutine) {
        StopCoroutine(closeRoutine);
        closeRoutine = {};
        Strip(false);
    }
    Strip(true);
    closeRoutine = StartCoroutine(Close());
}

void GUIWarning::Hide() {
    if (closeRoutine) StopCoroutine(closeRoutine);
    closeRoutine = {};
    Strip(false);
}

void GUIWarning::SetText(const std::string& text) {
    if (Vantor::RichText* label = warningText.get()) label->SetText(text);
}

Vantor::Routine GUIWarning::Close() {
    co_await Vantor::WaitForSeconds{ClosingDelay};
    const float start = warningGroup ? warningGroup->alpha() : Zero;
    float elapsed = Zero;
    while (true) {
        if (elapsed >= FadeDuration) {
            if (warningGroup) warningGroup->SetAlpha(Zero);
            Strip(false);
            closeRoutine = {};
            co_return;
        }
        elapsed += Vantor::Time::deltaTime();
        // The fade scales the alpha it started from: from 1, after 0.25 of 0.5 seconds, the group
        // is at 0.5.
        if (warningGroup) warningGroup->SetAlpha(start * (1.0f - std::clamp(elapsed / FadeDuration, 0.0f, 1.0f)));
        co_await Vantor::NextFrame{};
    }
}

void GUIWarning::OnLifecycleDestroy() {
    StopAllCoroutines();
    closeRoutine = {};
    GUIBehaviour::OnLifecycleDestroy();
}

}  // namespace GUI
