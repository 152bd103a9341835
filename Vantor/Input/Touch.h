#pragma once

#include <cstdint>

#include "Vantor/Math/Vector2.h"

namespace Vantor {

enum class TouchPhase : int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One finger on the screen as the input model reports it in the current frame.
struct Touch {
    int32_t fingerId = 0;
    Vector2 position;       // pixels, bottom-left origin
    Vector2 deltaPosition;  // moved since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace Vantor
