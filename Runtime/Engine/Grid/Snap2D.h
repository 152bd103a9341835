#pragma once

#include <cstdint>

namespace Quorvik::Engine {

// Whether a logical position names a grid node or a cell centre.
enum class Snap2D : int32_t { Node = 0, Cell = 1 };

}  // namespace Quorvik::Engine
