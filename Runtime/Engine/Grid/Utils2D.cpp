/*
 * Maps logical grid positions, directions and sizes to world space and back by chaining the snap,
 * pivot, direction and axis helpers. A position going out passes snap, then pivot, then axis;
 * coming back it passes the same stages in reverse, so a change to one path needs its counterpart
 * in the other. Rotations go through an angle that links the direction helpers to the axis
 * helpers. The functions keep no state between calls.
 */
#include "Runtime/Engine/Grid/Utils2D.h"

#include <cmath>

#include "Runtime/Engine/Grid/AxisExtension.h"
#include "Runtime/Engine/Grid/Direction2DExtension.h"
#include "Runtime/Engine/Grid/Pivot2DExtension.h"
#include "Runtime/Engine/Grid/Snap2DExtension.h"

namespace Quorvik::Engine {

namespace {
// Shared by both position conversions; a different size in just one of them would break the round
// trip.
const Vantor::Vector2 UnitCell{1.0f, 1.0f};
}  // namespace

Vantor::Vector3 Utils2D::PhysicalPosition(Axis axis, Snap2D snap, Pivot2D pivot, Vantor::Vector2Int logic) {
    // Cell snap turns logic (2, 0) into the point (2.5, 0.5) before the pivot is applied.
    const Vantor::Vector2 point = Snap2DExtension::ExtLogicToPoint(snap, logic, UnitCell);
    return AxisExtension::ExtVectorFromProject(axis, Pivot2DExtension::ExtProjectFromPoint(pivot, point));
}

Vantor::Vector2Int Utils2D::LogicPosition(Axis axis, Snap2D snap, Pivot2D pivot, Vantor::Vector3 physical) {
    // The axis has to be undone first, since the pivot and snap helpers work on two-component
    // plane points.
    const Vantor::Vector2 project = AxisExtension::ExtVectorToProject(axis, physical);
    return Snap2DExtension::ExtLogicFromPoint(snap, Pivot2DExtension::ExtProjectToPoint(pivot, project), UnitCell);
}

Vantor::Vector2Int Utils2D::LogicDirection(Pivot2D pivot, std::span<const Direction2D> directions) {
    Vantor::Vector2Int sum{0, 0};
    for (Direction2D direction : directions) {
        // The direction's vector goes through the pivot, so the sum is in logical coordinates and
        // can be added to a logical position. A direction listed twice counts twice.
        const Vantor::Vector2Int step = Pivot2DExtension::ExtPoint(pivot, Direction2DExtension::ExtVector(direction));
        sum.x += step.x;
        sum.y += step.y;
    }
    return sum;
}

Vantor::Vector3 Utils2D::ProjectPosition(Axis axis, Vantor::Vector2 physicalPosition) {
    return AxisExtension::ExtVectorFromProject(axis, physicalPosition);
}

Vantor::Vector2 Utils2D::ProjectPosition(Axis axis, Vantor::Vector3 physicalPosition) {
    return AxisExtension::ExtVectorToProject(axis, physicalPosition);
}

Vantor::Vector3 Utils2D::ProjectSize(Axis axis, Vantor::Vector2 physicalSize) {
    const Vantor::Vector3 size = AxisExtension::ExtVectorFromProject(axis, physicalSize);
    // Sizes reuse the mapping for positions, so the signs are removed after it; this covers a
    // negative input as well as a sign the mapping brings in.
    return Vantor::Vector3(std::fabs(size.x), std::fabs(size.y), std::fabs(size.z));
}

Vantor::Vector2 Utils2D::ProjectSize(Axis axis, Vantor::Vector3 physicalSize) {
    const Vantor::Vector2 size = AxisExtension::ExtVectorToProject(axis, physicalSize);
    return {std::fabs(size.x), std::fabs(size.y)};
}

float Utils2D::DepthPosition(Axis axis, Vantor::Vector3 physicalPosition) {
    return AxisExtension::ExtDepthFromVector(axis, physicalPosition);
}

Vantor::Vector3 Utils2D::DepthPosition(Axis axis, Vantor::Vector3 physicalPosition, float depth) {
    return AxisExtension::ExtDepthToVector(axis, physicalPosition, depth);
}

Vantor::Vector3 Utils2D::DepthPosition(Axis axis, Vantor::Vector3 physicalPosition, Vantor::Vector3 depth) {
    // The second vector is reduced to its depth along the axis, after which this equals the
    // overload taking a float.
    return AxisExtension::ExtDepthToVector(axis, physicalPosition, AxisExtension::ExtDepthFromVector(axis, depth));
}

Vantor::Quaternion Utils2D::QuaternionFromDirection(Axis axis, Direction2D direction) {
    return AxisExtension::ExtQuaternionFromAngle(axis, Direction2DExtension::ExtToEulerAngle(direction));
}

Direction2D Utils2D::QuaternionToDirection(Axis axis, const Vantor::Quaternion& quaternion) {
    // Runs the steps of QuaternionFromDirection backwards: first the angle about the axis, then
    // the direction for that angle.
    return Direction2DExtension::ExtToDirection2D(AxisExtension::ExtQuaternionToAngle(axis, quaternion));
}

Vantor::Vector3 Utils2D::LookFromDirection(Axis axis, Direction2D direction) {
    // Starts from the same angle as QuaternionFromDirection, so a change to the direction's angle
    // affects both.
    return AxisExtension::ExtLookFromAngle(axis, Direction2DExtension::ExtToEulerAngle(direction));
}

Vantor::Vector3 Utils2D::LookUpward(Axis axis) { return AxisExtension::ExtLookUpward(axis); }

}  // namespace Quorvik::Engine
