#pragma once

#include <cstdint>

namespace Quorvik::Engine {

// A quarter turn: Right is clockwise (Up to Right), Left counter-clockwise.
enum class Rotate2D : int32_t { Right = 0, Left = 1 };

}  // namespace Quorvik::Engine
