#pragma once

#include <cstdint>

namespace Quorvik::Engine {

// The rule for logical positions outside a grid's frame.
enum class Field2D : int32_t { None = 0, Clamp = 1, Repeat = 2 };

}  // namespace Quorvik::Engine
