/*
 * Hands each entry interaction to the inherited `Feedback`; the scroll view is read at enable, so
 * one assigned later needs another enable to be heard.
 */
#include "Runtime/Engine/GUI/Feedback/GUIVibrateScroll.h"

namespace Quorvik::Engine {

void GUIVibrateScroll::OnEditorBeforeSerialize() {
    GUIVibrate::OnEditorBeforeSerialize();
    if (scroll.get() == nullptr) scroll = GetComponent<GUIScroll>();
}

void GUIVibrateScroll::OnLifecycleEnable(bool refresh) {
    GUIVibrate::OnLifecycleEnable(refresh);
    link.Listen(scroll.get(), [this](GUIFeedbackKind kind, Vantor::Component* served) { Feedback(kind, served); });
}

}  // namespace Quorvik::Engine
