#pragma once

#include <string>

#include "Runtime/Engine/GUI/Feedback/GUIFeedbackLink.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Events/Event.h"

namespace Quorvik::Engine {

// The sound companion of a control: the sound key of each interaction, raised with the served
// element (the button, or the scroll entry pressed) on the static event of that interaction.
// The audio manager plays them; nothing sounds in a scene without one.
class GUIAudio : public GUIBehaviour {
public:
    using Event = Vantor::Event<Vantor::Component*, const std::string&>;

    GUIAudio() = default;
    GUIAudio(const GUIAudio& other)
        : GUIBehaviour(other),
          onClick(other.onClick),
          onUp(other.onUp),
          onDown(other.onDown),
          nonClick(other.nonClick),
          nonUp(other.nonUp),
          nonDown(other.nonDown) {}

    std::string onClick, onUp, onDown, nonClick, nonUp, nonDown;

    static Event& OnClick() { static Event event; return event; }
    static Event& OnUp() { static Event event; return event; }
    static Event& OnDown() { static Event event; return event; }
    static Event& NonClick() { static Event event; return event; }
    static Event& NonUp() { static Event event; return event; }
    static Event& NonDown() { static Event event; return event; }

protected:
    // Raises the interaction's event with its key, when someone listens.
    void Feedback(GUIFeedbackKind kind, Vantor::Component* served) const;
    void OnLifecycleDisable(bool refresh) override;

    GUIFeedbackLink link;
};

}  // namespace Quorvik::Engine
