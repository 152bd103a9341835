/*
 * Feeds the button's interactions to the inherited `Feedback`, subscribing on each enable once the
 * base class has run its own step.
 */
#include "Runtime/Engine/GUI/Feedback/GUIVibrateButton.h"

namespace Quorvik::Engine {

void GUIVibrateButton::OnEditorBeforeSerialize() {
    GUIVibrate::OnEditorBeforeSerialize();
    if (button.get() == nullptr) button = GetComponent<GUIButton>();
}

void GUIVibrateButton::OnLifecycleEnable(bool refresh) {
    GUIVibrate::OnLifecycleEnable(refresh);
    link.Listen(button.get(), [this](GUIFeedbackKind kind, Vantor::Component* served) { Feedback(kind, served); });
}

}  // namespace Quorvik::Engine
