#pragma once

#include <cstdint>

#include "Runtime/Engine/Grid/Field2D.h"
#include "Vantor/Math/Vector2Int.h"

namespace Quorvik::Engine {

template <typename T>
class Matrix2D;

// The rule for positions outside a frame: None keeps them, Clamp holds them at the edge,
// Repeat wraps them from the far end. Other rule values give 0 / (0, 0).
class Field2DExtension {
public:
    static int32_t ExtPosition(Field2D field, const Matrix2D<void>& matrix, int32_t indexPosition);
    static Vantor::Vector2Int ExtPosition(Field2D field, const Matrix2D<void>& matrix, Vantor::Vector2Int logicPosition);
};

}  // namespace Quorvik::Engine
