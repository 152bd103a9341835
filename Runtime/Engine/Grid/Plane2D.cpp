/*
 * Binds an axis, a snap mode and a pivot into one value and forwards conversions to the stateless
 * helpers with those settings. Cell conversions use all three settings, corner ordering and
 * direction steps use the pivot, and projections, sizes, depth and rotations use the axis alone.
 * The ready-made planes are shared constants.
 */
#include "Runtime/Engine/Grid/Plane2D.h"

#include "Runtime/Engine/Grid/Pivot2DExtension.h"
#include "Runtime/Engine/Grid/Utils2D.h"

namespace Quorvik::Engine {

// Each preset is a function-local static: it is built on the first call, once even with several
// threads, and can therefore be used during the start-up of other static objects. Callers get a
// reference to the same constant object. All six presets share the LeftUp pivot, so logical y
// grows downward on the plane.
const Plane2D& Plane2D::QuadrantIV::NodeY() {
    static const Plane2D plane(::Quorvik::Engine::Axis::Y, Snap2D::Node, Pivot2D::LeftUp);
    return plane;
}
const Plane2D& Plane2D::QuadrantIV::NodeZ() {
    static const Plane2D plane(::Quorvik::Engine::Axis::Z, Snap2D::Node, Pivot2D::LeftUp);
    return plane;
}
const Plane2D& Plane2D::QuadrantIV::NodeX() {
    static const Plane2D plane(::Quorvik::Engine::Axis::X, Snap2D::Node, Pivot2D::LeftUp);
    return plane;
}
const Plane2D& Plane2D::QuadrantIV::CellY() {
    static const Plane2D plane(::Quorvik::Engine::Axis::Y, Snap2D::Cell, Pivot2D::LeftUp);
    return plane;
}
const Plane2D& Plane2D::QuadrantIV::CellZ() {
    static const Plane2D plane(::Quorvik::Engine::Axis::Z, Snap2D::Cell, Pivot2D::LeftUp);
    return plane;
}
const Plane2D& Plane2D::QuadrantIV::CellX() {
    static const Plane2D plane(::Quorvik::Engine::Axis::X, Snap2D::Cell, Pivot2D::LeftUp);
    return plane;
}

Vantor::Vector3 Plane2D::PhysicalPosition(Vantor::Vector2Int logic) const {
    return Utils2D::PhysicalPosition(axis_, snap_, pivot_, logic);
}

Vantor::Vector2Int Plane2D::LogicPosition(Vantor::Vector3 physical) const {
    return Utils2D::LogicPosition(axis_, snap_, pivot_, physical);
}

// The round trip through the logical position replaces a world position with the position of the
// cell it falls to. No frame or field rule takes part, so the cell may lie outside a grid.
Vantor::Vector3 Plane2D::SnapPosition(Vantor::Vector3 physical) const { return PhysicalPosition(LogicPosition(physical)); }

std::pair<Vantor::Vector2Int, Vantor::Vector2Int> Plane2D::MinMaxPosition(
    const std::pair<Vantor::Vector2Int, Vantor::Vector2Int>& position) const {
    // Corners must come in as logical minimum and maximum. With LeftUp, (0, 0) and (2, 1) return
    // as (0, 1) and (2, 0).
    return Pivot2DExtension::ExtMinMax(pivot_, position);
}

Vantor::Vector2Int Plane2D::DirectionPosition(Vantor::Vector2Int logicalPosition, std::span<const Direction2D> direction) const {
    const Vantor::Vector2Int step = Utils2D::LogicDirection(pivot_, direction);
    return {logicalPosition.x + step.x, logicalPosition.y + step.y};
}

// The projections skip snap and pivot, so their input is a plain plane coordinate and not a
// logical position.
Vantor::Vector3 Plane2D::ProjectPosition(Vantor::Vector2 physicalPosition) const {
    return Utils2D::ProjectPosition(axis_, physicalPosition);
}
Vantor::Vector2 Plane2D::ProjectPosition(Vantor::Vector3 physicalPosition) const {
    return Utils2D::ProjectPosition(axis_, physicalPosition);
}
Vantor::Vector3 Plane2D::ProjectSize(Vantor::Vector2 physicalSize) const { return Utils2D::ProjectSize(axis_, physicalSize); }
Vantor::Vector3 Plane2D::ProjectSize(float physicalSize) const {
    return Utils2D::ProjectSize(axis_, Vantor::Vector2(physicalSize, physicalSize));
}
Vantor::Vector3 Plane2D::DepthPosition(Vantor::Vector3 physicalPosition, Vantor::Vector3 depth) const {
    return Utils2D::DepthPosition(axis_, physicalPosition, depth);
}
// The pivot is not passed here, unlike in DirectionPosition, so planes that differ only in pivot
// give the same rotation for a direction.
Vantor::Quaternion Plane2D::QuaternionFromDirection(Direction2D direction) const {
    return Utils2D::QuaternionFromDirection(axis_, direction);
}
Direction2D Plane2D::QuaternionToDirection(const Vantor::Quaternion& quaternion) const {
    return Utils2D::QuaternionToDirection(axis_, quaternion);
}
Vantor::Vector3 Plane2D::LookWorldFromDirection(Direction2D direction) const {
    return Utils2D::LookFromDirection(axis_, direction);
}

}  // namespace Quorvik::Engine
