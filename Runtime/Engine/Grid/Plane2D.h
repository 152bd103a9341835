#pragma once

#include <initializer_list>
#include <span>
#include <utility>

#include "Runtime/Engine/Grid/Axis.h"
#include "Runtime/Engine/Grid/Direction2D.h"
#include "Runtime/Engine/Grid/Pivot2D.h"
#include "Runtime/Engine/Grid/Snap2D.h"
#include "Vantor/Math/Quaternion.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/Math/Vector2Int.h"
#include "Vantor/Math/Vector3.h"

namespace Quorvik::Engine {

// How logical grid positions sit in the world: the normal axis, node or cell snapping and the
// origin corner. Does not change after construction.
class Plane2D {
public:
    // The six shared planes of the fourth quadrant (pivot LeftUp): with non-negative logical
    // positions u >= 0 and v <= 0. The board lies on CellY.
    struct QuadrantIV {
        static const Plane2D& NodeY();
        static const Plane2D& NodeZ();
        static const Plane2D& NodeX();
        static const Plane2D& CellY();
        static const Plane2D& CellZ();
        static const Plane2D& CellX();
    };

    Plane2D(::Quorvik::Engine::Axis axis, Snap2D snap, Pivot2D pivot) : axis_(axis), snap_(snap), pivot_(pivot) {}

    ::Quorvik::Engine::Axis Axis() const { return axis_; }
    Snap2D Snap() const { return snap_; }
    Pivot2D Pivot() const { return pivot_; }

    Vantor::Vector3 PhysicalPosition(Vantor::Vector2Int logic) const;
    Vantor::Vector2Int LogicPosition(Vantor::Vector3 physical) const;
    // The world position of the cell or node nearest to the point.
    Vantor::Vector3 SnapPosition(Vantor::Vector3 physical) const;
    std::pair<Vantor::Vector2Int, Vantor::Vector2Int> MinMaxPosition(
        const std::pair<Vantor::Vector2Int, Vantor::Vector2Int>& position) const;
    // The position moved one logical step per direction: Up toward +v, Right toward +u.
    Vantor::Vector2Int DirectionPosition(Vantor::Vector2Int logicalPosition, std::span<const Direction2D> direction) const;
    Vantor::Vector2Int DirectionPosition(Vantor::Vector2Int logicalPosition, std::initializer_list<Direction2D> direction) const {
        return DirectionPosition(logicalPosition, std::span<const Direction2D>(direction.begin(), direction.size()));
    }
    Vantor::Vector3 ProjectPosition(Vantor::Vector2 physicalPosition) const;
    Vantor::Vector2 ProjectPosition(Vantor::Vector3 physicalPosition) const;
    Vantor::Vector3 ProjectSize(Vantor::Vector2 physicalSize) const;
    Vantor::Vector3 ProjectSize(float physicalSize) const;
    Vantor::Vector3 DepthPosition(Vantor::Vector3 physicalPosition, Vantor::Vector3 depth) const;
    Vantor::Quaternion QuaternionFromDirection(Direction2D direction) const;
    Direction2D QuaternionToDirection(const Vantor::Quaternion& quaternion) const;
    Vantor::Vector3 LookWorldFromDirection(Direction2D direction) const;

    friend bool operator==(const Plane2D&, const Plane2D&) = default;

private:
    ::Quorvik::Engine::Axis axis_;
    Snap2D snap_;
    Pivot2D pivot_;
};

}  // namespace Quorvik::Engine
