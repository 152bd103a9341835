/*
 * Maps each feedback kind to its switch, its static event and a haptic type. The events are shared
 * by all instances, so subscribers tell them apart by the served element.
 */
#include "Runtime/Engine/GUI/GUIVibrate.h"

namespace Quorvik::Engine {

void GUIVibrate::Feedback(GUIFeedbackKind kind, Vantor::Component* served) const {
    const auto raise = [served](bool on, Event& event, VibrateNative::Type type) {
        if (on) event.Raise(served, type);
    };
    // Names differ only in their first letter: onClick is this instance's switch, OnClick the
    // shared event.
    switch (kind) {
        case GUIFeedbackKind::OnClick: raise(onClick, OnClick, onVibration); break;
        case GUIFeedbackKind::OnUp: raise(onUp, OnUp, onVibration); break;
        case GUIFeedbackKind::OnDown: raise(onDown, OnDown, onVibration); break;
        case GUIFeedbackKind::NonClick: raise(nonClick, NonClick, nonVibration); break;
        case GUIFeedbackKind::NonUp: raise(nonUp, NonUp, nonVibration); break;
        case GUIFeedbackKind::NonDown: raise(nonDown, NonDown, nonVibration); break;
    }
}

void GUIVibrate::OnLifecycleDisable(bool refresh) {
    link.Clear();
    GUIBehaviour::OnLifecycleDisable(refresh);
}

}  // namespace Quorvik::Engine
