/*
 * Moves a scroll view to a preset position by splitting the enum's number into decimal digits.
 * Waking, enabling and disabling each pass their own setting through the same static Apply.
 */
#include "Runtime/Engine/GUI/GUIScrollBehaviour.h"

namespace Quorvik::Engine {

namespace {

// One axis step: the axis digit (1 vertical, 2 horizontal) and the place digit (1..3).
void Step(Vantor::ScrollRect* view, int32_t axis, int32_t place) {
    if (place < 1 || place > 3) return;
    // Places 1, 2 and 3 become 0, 0.5 and 1.
    const float position = static_cast<float>(place - 1) * 0.5f;
    if (axis == 1) view->SetVerticalNormalizedPosition(position);
    if (axis == 2) view->SetHorizontalNormalizedPosition(position);
}

}  // namespace

void GUIScrollBehaviour::Apply(Vantor::ScrollRect* view, Behaviour behaviour) {
    const auto value = static_cast<int32_t>(behaviour);
    if (view == nullptr || value <= 0) return;
    if (value < 100) {
        Step(view, value / 10, value % 10);
        return;
    }
    // Three digits: the first-named axis, its place, then the other axis's place.
    const int32_t first = value / 100;
    // VerticalUpAndHorizontalMiddle is 132: axis 1 gets place 3, so vertical goes to 1, then the
    // other axis gets place 2, so horizontal goes to 0.5. A value of 213 starts with axis 2
    // instead.
    Step(view, first, (value / 10) % 10);
    Step(view, first == 1 ? 2 : 1, value % 10);
}

void GUIScrollBehaviour::OnEditorBeforeSerialize() {
    GUIBehaviour::OnEditorBeforeSerialize();
    scroll = GetComponent<Vantor::ScrollRect>();
}

void GUIScrollBehaviour::Awake() {
    PrepareReferences();
    Apply(scroll.get(), onAwake);
    GUIBehaviour::Awake();
}

void GUIScrollBehaviour::OnLifecycleEnable(bool refresh) {
    Apply(scroll.get(), onEnable);
    GUIBehaviour::OnLifecycleEnable(refresh);
}

void GUIScrollBehaviour::OnLifecycleDisable(bool refresh) {
    Apply(scroll.get(), onDisable);
    GUIBehaviour::OnLifecycleDisable(refresh);
}

}  // namespace Quorvik::Engine
