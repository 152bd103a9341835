/*
 * Applies a field's edge rule to a flat index or a position through the matrix's Clamp or Repeat;
 * None passes it through unchecked, so callers must expect values outside the frame.
 */
#include "Runtime/Engine/Grid/Field2DExtension.h"

#include "Runtime/Engine/Grid/Matrix2D.h"

namespace Quorvik::Engine {

int32_t Field2DExtension::ExtPosition(Field2D field, const Matrix2D<void>& matrix, int32_t indexPosition) {
    switch (field) {
        case Field2D::None: return indexPosition;
        case Field2D::Clamp: return matrix.Clamp(indexPosition);
        case Field2D::Repeat: return matrix.Repeat(indexPosition);
    }
    return 0;
}

Vantor::Vector2Int Field2DExtension::ExtPosition(Field2D field, const Matrix2D<void>& matrix, Vantor::Vector2Int logicPosition) {
    switch (field) {
        case Field2D::None: return logicPosition;
        case Field2D::Clamp: return matrix.Clamp(logicPosition);
        case Field2D::Repeat: return matrix.Repeat(logicPosition);
    }
    return {0, 0};
}

}  // namespace Quorvik::Engine
