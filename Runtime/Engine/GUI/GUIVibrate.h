#pragma once

#include "Runtime/Engine/Native/VibrateNative.h"
#include "Vantor/Core/Component.h"
#include "Vantor/Events/Event.h"

namespace Quorvik::Engine {

// The vibrating interface elements' feedback requests: clicked, released or pressed, and the same
// refused. Raised with the element and the feedback it asks for.
class GUIVibrate {
public:
    using Event = Vantor::Event<Vantor::Component*, VibrateNative::Type>;

    static inline Event OnClick;
    static inline Event OnUp;
    static inline Event OnDown;
    static inline Event NonClick;
    static inline Event NonUp;
    static inline Event NonDown;

    // The six in the order subscribers take them.
    static Event* const* All() {
        static Event* const all[] = {&OnClick, &OnUp, &OnDown, &NonClick, &NonUp, &NonDown};
        return all;
    }
    static constexpr int Count = 6;
};

}  // namespace Quorvik::Engine
