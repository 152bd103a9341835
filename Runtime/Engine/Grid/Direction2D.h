#pragma once

#include <cstdint>

namespace Quorvik::Engine {

// A direction on a grid.
enum class Direction2D : int32_t { Up = 0, Right = 1, Down = 2, Left = 3 };

}  // namespace Quorvik::Engine
