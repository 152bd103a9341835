/*
 * Converts between world positions, logical positions and flat indices for one placed frame. World
 * input goes through the plane to a logical position, then through the field rule; output takes
 * the reverse path, applying the rule before the plane. The frame, plane and rule are set in the
 * constructor, which also derives the two extreme corners from them.
 */
#include "Runtime/Engine/Grid/Grid2D.h"

#include "Runtime/Engine/Grid/Field2DExtension.h"
#include "Runtime/Engine/Grid/Pivot2DExtension.h"

namespace Quorvik::Engine {

Grid2D<void>::Grid2D(const Matrix2D<void>& matrix, const Plane2D& plane, Field2D field)
    : matrix_(matrix), plane_(plane), field_(field) {
    // With a LeftUp pivot and a 3 by 2 frame at (0, 0), the corners (0, 0) and (2, 1) become min
    // (0, 1) and max (2, 0).
    const auto corners = Pivot2DExtension::ExtMinMax(plane_.Pivot(), {matrix_.Zero(), matrix_.One()});
    min_ = corners.first;
    max_ = corners.second;
}

Vantor::Vector3 Grid2D<void>::PhysicalPosition(Vantor::Vector2Int logicalPosition) const {
    return plane_.PhysicalPosition(LogicalPosition(logicalPosition));
}

Vantor::Vector3 Grid2D<void>::PhysicalPosition(int32_t indexPosition) const {
    const int32_t index = Field2DExtension::ExtPosition(field_, matrix_, indexPosition);
    if (index < 0) {
        // This pair still passes through the field rule in the overload.
        return PhysicalPosition(Vantor::Vector2Int(-1, -1));
    }
    return PhysicalPosition(matrix_.LogicalPosition(index));
}

Vantor::Vector2Int Grid2D<void>::LogicalPosition(Vantor::Vector3 physicalPosition) const {
    return LogicalPosition(plane_.LogicPosition(physicalPosition));
}

Vantor::Vector2Int Grid2D<void>::LogicalPosition(Vantor::Vector2Int logicalPosition) const {
    return Field2DExtension::ExtPosition(field_, matrix_, logicalPosition);
}

bool Grid2D<void>::FieldPosition(Vantor::Vector2Int logicalPosition) const {
    return matrix_.Inside(LogicalPosition(logicalPosition));
}

Vantor::Bounds Grid2D<void>::BoundsPositions(const std::pair<Vantor::Vector2Int, Vantor::Vector2Int>& logic) const {
    const auto corners = plane_.MinMaxPosition(logic);
    // The corners are already ordered by the pivot, so w2 - w1 is not negative unless the field
    // rule moves a corner.
    const Vantor::Vector3 w1 = PhysicalPosition(corners.first);
    const Vantor::Vector3 w2 = PhysicalPosition(corners.second);
    const Vantor::Vector3 extents((w2.x - w1.x) * 0.5f, (w2.y - w1.y) * 0.5f, (w2.z - w1.z) * 0.5f);
    const Vantor::Vector3 center(w1.x + extents.x, w1.y + extents.y, w1.z + extents.z);
    Vantor::Bounds bounds;
    bounds.center = center;
    bounds.extents = extents;
    return bounds;
}

}  // namespace Quorvik::Engine
