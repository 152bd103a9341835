#pragma once

#include "Runtime/Engine/Grid/Snap2D.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/Math/Vector2Int.h"

namespace Quorvik::Engine {

// Logical position to plane point and back for a cell size `physical` (always (1, 1) today).
// Going back rounds to the nearest integer with halves to even, so a point on a border
// belongs to the even cell. Other snap values give zeros.
class Snap2DExtension {
public:
    struct Node {
        static Vantor::Vector2 LogicToPoint(Vantor::Vector2Int logic, Vantor::Vector2 physical);
        static Vantor::Vector2Int LogicFromPoint(Vantor::Vector2 point, Vantor::Vector2 physical);
    };
    struct Cell {
        static Vantor::Vector2 LogicToPoint(Vantor::Vector2Int logic, Vantor::Vector2 physical);
        static Vantor::Vector2Int LogicFromPoint(Vantor::Vector2 point, Vantor::Vector2 physical);
    };

    static Vantor::Vector2 ExtLogicToPoint(Snap2D snap, Vantor::Vector2Int logic, Vantor::Vector2 physical);
    static Vantor::Vector2Int ExtLogicFromPoint(Snap2D snap, Vantor::Vector2 point, Vantor::Vector2 physical);
};

}  // namespace Quorvik::Engine
