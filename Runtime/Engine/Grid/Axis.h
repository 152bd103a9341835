#pragma once

#include <cstdint>

namespace Quorvik::Engine {

// The world axis normal to a grid plane.
enum class Axis : int32_t { Y = 0, X = 1, Z = 2 };

}  // namespace Quorvik::Engine
