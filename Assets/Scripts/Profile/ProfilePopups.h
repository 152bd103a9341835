#pragma once

#include <cstdint>

#include "Vantor/Events/Event.h"

// What the profile asks of the game's popups and hears from them; the popups raise and answer
// these (the answers are defined with them).
struct ProfilePopups {
    // The stars chosen in the rating popup, which raises it as its own OnRate.
    static inline Vantor::Event<int32_t> OnRate;
    // The meet-vehicle popup is on screen.
    static bool MeetVehicleActive();
};
