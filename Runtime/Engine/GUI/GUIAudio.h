#pragma once

#include <string>

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Vantor/Events/Event.h"

namespace Quorvik::Engine {

// A sounding interface element: the sound key of each interaction, raised with the element on
// the static events (the Non events for refused interactions).
class GUIAudio : public GameBehaviour {
public:
    using Event = Vantor::Event<GUIAudio*, const std::string&>;

    std::string onClick, onUp, onDown, nonClick, nonUp, nonDown;

    static Event& OnClick() { static Event event; return event; }
    static Event& OnUp() { static Event event; return event; }
    static Event& OnDown() { static Event event; return event; }
    static Event& NonClick() { static Event event; return event; }
    static Event& NonUp() { static Event event; return event; }
    static Event& NonDown() { static Event event; return event; }
};

}  // namespace Quorvik::Engine
