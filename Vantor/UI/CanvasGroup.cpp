/*
 * Stores the group's settings and notifies the subtree through Changed, but only when a setter
 * really alters its value.
 */
#include "Vantor/UI/CanvasGroup.h"

#include "Vantor/UI/UIBehaviour.h"

namespace Vantor {

void CanvasGroup::SetAlpha(float value) {
    const float next = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
    // Compared after clamping: at alpha 1, setting 3 becomes 1 and notifies nobody.
    if (next == alpha_) return;
    alpha_ = next;
    Changed();
}

void CanvasGroup::SetInteractable(bool value) {
    if (value == interactable_) return;
    interactable_ = value;
    Changed();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    if (value == blocksRaycasts_) return;
    blocksRaycasts_ = value;
    Changed();
}

void CanvasGroup::Changed() { UIBehaviour::NotifyBelow(sceneObject(), &UIBehaviour::OnCanvasGroupChanged, below_); }

}  // namespace Vantor
