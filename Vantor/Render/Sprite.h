#pragma once

#include <string>

#include "Vantor/Math/Vector2.h"

namespace Vantor {

// A drawable image region: its name and its size in pixels.
struct Sprite {
    std::string name;
    Vector2 size;
};

}  // namespace Vantor
