/*
 * Routes each kind of feedback to its static event with the matching key, and clears the feedback
 * link when disabled.
 */
#include "Runtime/Engine/GUI/GUIAudio.h"

namespace Quorvik::Engine {

void GUIAudio::Feedback(GUIFeedbackKind kind, Vantor::Component* served) const {
    const auto raise = [served](Event& event, const std::string& key) {
        if (event.Count() > 0) event.Raise(served, key);
    };
    // A kind without a case raises nothing.
    switch (kind) {
        case GUIFeedbackKind::OnClick: raise(OnClick(), onClick); break;
        case GUIFeedbackKind::OnUp: raise(OnUp(), onUp); break;
        case GUIFeedbackKind::OnDown: raise(OnDown(), onDown); break;
        case GUIFeedbackKind::NonClick: raise(NonClick(), nonClick); break;
        case GUIFeedbackKind::NonUp: raise(NonUp(), nonUp); break;
        case GUIFeedbackKind::NonDown: raise(NonDown(), nonDown); break;
    }
}

void GUIAudio::OnLifecycleDisable(bool refresh) {
    // Cleared before the base class handles the disable.
    link.Clear();
    GUIBehaviour::OnLifecycleDisable(refresh);
}

}  // namespace Quorvik::Engine
