/*
 * Routes the button's interactions to the inherited press curves, all on one target rectangle. The
 * subscription follows the base enable, which resets the curve and the press.
 */
#include "Runtime/Engine/GUI/Feedback/GUICurveButton.h"

namespace Quorvik::Engine {

void GUICurveButton::OnEditorBeforeSerialize() {
    GUICurve::OnEditorBeforeSerialize();
    if (button.get() == nullptr) button = GetComponent<GUIButton>();
    if (target.get() == nullptr) target = RectTransform();
}

void GUICurveButton::OnLifecycleEnable(bool refresh) {
    GUICurve::OnLifecycleEnable(refresh);
    link.Listen(button.get(), [this](GUIFeedbackKind kind, Vantor::Component*) { React(kind); });
}

void GUICurveButton::React(GUIFeedbackKind kind) {
    Vantor::RectTransform* rect = target.get();
    switch (kind) {
        case GUIFeedbackKind::OnDown: ObjectOnDown(rect); break;
        case GUIFeedbackKind::OnUp: ObjectOnUp(rect); break;
        case GUIFeedbackKind::NonDown:
            // In Click mode a refused down changes neither the curve nor the pressed flag.
            if (disableMode == DisableMode::Down) ObjectNonDown(rect);
            break;
        case GUIFeedbackKind::NonClick:
            // Goes straight to `Play`, so the pressed flag stays as it is, unlike `ObjectNonDown`,
            // which clears it.
            if (disableMode == DisableMode::Click) Play(disableCurve, rect);
            break;
        case GUIFeedbackKind::NonUp: ObjectNonUp(rect); break;
        case GUIFeedbackKind::OnClick: break;
    }
}

}  // namespace Quorvik::Engine
