/*
 * Converts integer grid positions to points on a plane and back, each component on its own, in two
 * layouts: Node puts a position on a multiple of the size, Cell half a step further. The Ext
 * functions pick the layout from the snap value and hand on their arguments unchanged. Both ways
 * back end in Round, so they share its treatment of ties and extreme input.
 */
#include "Runtime/Engine/Grid/Snap2DExtension.h"

#include <cmath>
#include <cstdint>

namespace Quorvik::Engine {

namespace {

// Halves to even, evaluated in double on the single-precision value. A coordinate beyond the
// 32-bit range (or not a number) has no logical position; it is held at the range's ends (or 0).
int32_t Round(float value) {
    // nearbyint follows the current rounding mode; the default one gives the ties to even, so 0.5
    // becomes 0 and 1.5 becomes 2.
    const double rounded = std::nearbyint(static_cast<double>(value));
    if (std::isnan(rounded)) {
        return 0;
    }
    // Both range tests must come before the cast, because converting an out-of-range double to an
    // integer is undefined.
    if (rounded <= static_cast<double>(INT32_MIN)) {
        return INT32_MIN;
    }
    if (rounded >= static_cast<double>(INT32_MAX)) {
        return INT32_MAX;
    }
    return static_cast<int32_t>(rounded);
}

}  // namespace

Vantor::Vector2 Snap2DExtension::Node::LogicToPoint(Vantor::Vector2Int logic, Vantor::Vector2 physical) {
    return {static_cast<float>(logic.x) * physical.x, static_cast<float>(logic.y) * physical.y};
}

Vantor::Vector2Int Snap2DExtension::Node::LogicFromPoint(Vantor::Vector2 point, Vantor::Vector2 physical) {
    return {Round(point.x / physical.x), Round(point.y / physical.y)};
}

Vantor::Vector2 Snap2DExtension::Cell::LogicToPoint(Vantor::Vector2Int logic, Vantor::Vector2 physical) {
    // Cell 2 with size 1 has its centre at 2.5.
    return {(static_cast<float>(logic.x) + 0.5f) * physical.x, (static_cast<float>(logic.y) + 0.5f) * physical.y};
}

Vantor::Vector2Int Snap2DExtension::Cell::LogicFromPoint(Vantor::Vector2 point, Vantor::Vector2 physical) {
    // With size 1, the borders 2.0 and 3.0 become 1.5 and 2.5, and both round to cell 2.
    return {Round(point.x / physical.x - 0.5f), Round(point.y / physical.y - 0.5f)};
}

Vantor::Vector2 Snap2DExtension::ExtLogicToPoint(Snap2D snap, Vantor::Vector2Int logic, Vantor::Vector2 physical) {
    switch (snap) {
        case Snap2D::Node: return Node::LogicToPoint(logic, physical);
        case Snap2D::Cell: return Cell::LogicToPoint(logic, physical);
    }
    return {0.0f, 0.0f};
}

Vantor::Vector2Int Snap2DExtension::ExtLogicFromPoint(Snap2D snap, Vantor::Vector2 point, Vantor::Vector2 physical) {
    switch (snap) {
        case Snap2D::Node: return Node::LogicFromPoint(point, physical);
        case Snap2D::Cell: return Cell::LogicFromPoint(point, physical);
    }
    return {0, 0};
}

}  // namespace Quorvik::Engine
