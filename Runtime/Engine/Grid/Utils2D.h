#pragma once

#include <initializer_list>
#include <span>

#include "Runtime/Engine/Grid/Axis.h"
#include "Runtime/Engine/Grid/Direction2D.h"
#include "Runtime/Engine/Grid/Pivot2D.h"
#include "Runtime/Engine/Grid/Snap2D.h"
#include "Vantor/Math/Quaternion.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/Math/Vector2Int.h"
#include "Vantor/Math/Vector3.h"

namespace Quorvik::Engine {

// Conversions between logical grid positions and the world, with the axis, snap and pivot given.
// One logical step is one world unit along each plane axis.
class Utils2D {
public:
    // Snap to a plane point, flip for the pivot, map into the world by the axis.
    static Vantor::Vector3 PhysicalPosition(Axis axis, Snap2D snap, Pivot2D pivot, Vantor::Vector2Int logic);
    // Plane point of the world position, flip for the pivot, round to the cell or node (halves to even).
    static Vantor::Vector2Int LogicPosition(Axis axis, Snap2D snap, Pivot2D pivot, Vantor::Vector3 physical);
    // The summed logical step of the directions, in order (an empty list gives (0, 0)).
    static Vantor::Vector2Int LogicDirection(Pivot2D pivot, std::span<const Direction2D> directions);

    static Vantor::Vector3 ProjectPosition(Axis axis, Vantor::Vector2 physicalPosition);
    static Vantor::Vector2 ProjectPosition(Axis axis, Vantor::Vector3 physicalPosition);
    // Sizes are made non-negative per component.
    static Vantor::Vector3 ProjectSize(Axis axis, Vantor::Vector2 physicalSize);
    static Vantor::Vector2 ProjectSize(Axis axis, Vantor::Vector3 physicalSize);
    static float DepthPosition(Axis axis, Vantor::Vector3 physicalPosition);
    static Vantor::Vector3 DepthPosition(Axis axis, Vantor::Vector3 physicalPosition, float depth);
    // The first vector with its depth taken from the second.
    static Vantor::Vector3 DepthPosition(Axis axis, Vantor::Vector3 physicalPosition, Vantor::Vector3 depth);

    static Vantor::Quaternion QuaternionFromDirection(Axis axis, Direction2D direction);
    static Direction2D QuaternionToDirection(Axis axis, const Vantor::Quaternion& quaternion);
    static Vantor::Vector3 LookFromDirection(Axis axis, Direction2D direction);
    static Vantor::Vector3 LookUpward(Axis axis);
};

}  // namespace Quorvik::Engine
