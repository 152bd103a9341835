#include "Runtime/Engine/GUI/Feedback/GUIAudioButton.h"

namespace Quorvik::Engine {

void GUIAudioButton::OnEditorBeforeSerialize() {
    GUIAudio::OnEditorBeforeSerialize();
    if (button.get() == nullptr) button = GetComponent<GUIButton>();
}

void GUIAudioButton::OnLifecycleEnable(bool refresh) {
    GUIAudio::OnLifecycleEnable(refresh);
    link.Listen(button.get(), [this](GUIFeedbackKind kind, Vantor::Component* served) { Feedback(kind, served); });
}

}  // namespace Quorvik::Engine
