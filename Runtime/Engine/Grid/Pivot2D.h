#pragma once

#include <cstdint>

namespace Quorvik::Engine {

// The origin corner of a grid: which way the logical indices run.
enum class Pivot2D : int32_t { LeftDown = 0, LeftUp = 1, RightDown = 2, RightUp = 3 };

}  // namespace Quorvik::Engine
