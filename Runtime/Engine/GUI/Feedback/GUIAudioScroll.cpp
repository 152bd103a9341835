/*
 * Forwards each entry interaction unchanged to the inherited `Feedback`, subscribing anew on every
 * enable after the base class has done its own work.
 */
#include "Runtime/Engine/GUI/Feedback/GUIAudioScroll.h"

namespace Quorvik::Engine {

void GUIAudioScroll::OnEditorBeforeSerialize() {
    GUIAudio::OnEditorBeforeSerialize();
    if (scroll.get() == nullptr) scroll = GetComponent<GUIScroll>();
}

void GUIAudioScroll::OnLifecycleEnable(bool refresh) {
    GUIAudio::OnLifecycleEnable(refresh);
    link.Listen(scroll.get(), [this](GUIFeedbackKind kind, Vantor::Component* served) { Feedback(kind, served); });
}

}  // namespace Quorvik::Engine
