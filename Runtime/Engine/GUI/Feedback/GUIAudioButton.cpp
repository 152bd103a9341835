#include "Runtime/Engine/GUI/Feedback/GUIAudioButton.h"

#include <utility>

namespace Quorvik::Engine {

void GUIAudioButton::OnEditorBeforeSerialize() {
    GUIAudio::OnEditorBeforeSerialize();
    if (button.get() == nullptr) button = GetComponent<GUIButton>();
}

void GUIAudioButton::OnLifecycleEnable(bool refresh) {
    GUIAudio::OnLifecycleEnable(refresh);
    link.Listen(button.get(), [this](GUIFeedbackKind kind, Vantor::Component* served) {
        if (kind == GUIFeedbackKind::OnDown) {
            // A handler that acts on press-down may hide the button before its click comes: the
            // click sounds with the press then, once.
            const GUIButton* at = button.get();
            clickOnDown = at != nullptr && at->OnDown.Count() > 0;
            Feedback(kind, served);
            if (clickOnDown) Feedback(GUIFeedbackKind::OnClick, served);
            return;
        }
        if (kind == GUIFeedbackKind::OnClick && std::exchange(clickOnDown, false)) return;
        Feedback(kind, served);
    });
}

}  // namespace Quorvik::Engine
