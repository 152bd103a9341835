/*
 * Applies the sign changes of a pivot to points and orders corner pairs to match. A flipped axis
 * reverses which logical end is lowest in the world, so the flips and the corner swaps must agree
 * for each pivot.
 */
#include "Runtime/Engine/Grid/Pivot2DExtension.h"

namespace Quorvik::Engine {

Vantor::Vector2 Pivot2DExtension::ExtProjectToPoint(Pivot2D pivot, Vantor::Vector2 project) {
    switch (pivot) {
        case Pivot2D::LeftDown: return {project.x, project.y};
        case Pivot2D::LeftUp: return {project.x, -project.y};
        case Pivot2D::RightDown: return {-project.x, project.y};
        case Pivot2D::RightUp: return {-project.x, -project.y};
    }
    return {0.0f, 0.0f};
}

Vantor::Vector2 Pivot2DExtension::ExtProjectFromPoint(Pivot2D pivot, Vantor::Vector2 point) {
    return ExtProjectToPoint(pivot, point);
}

Vantor::Vector2Int Pivot2DExtension::ExtPoint(Pivot2D pivot, Vantor::Vector2Int point) {
    switch (pivot) {
        case Pivot2D::LeftDown: return {point.x, point.y};
        case Pivot2D::LeftUp: return {point.x, -point.y};
        case Pivot2D::RightDown: return {-point.x, point.y};
        case Pivot2D::RightUp: return {-point.x, -point.y};
    }
    return {0, 0};
}

// Expects the first corner to be the logical minimum on both axes; the pair is swapped by pivot,
// not compared. For RightDown, (0, 0) and (3, 2) become (3, 0) and (0, 2), because x = 3 lies at
// -3 in the world.
std::pair<Vantor::Vector2Int, Vantor::Vector2Int> Pivot2DExtension::ExtMinMax(
    Pivot2D pivot, const std::pair<Vantor::Vector2Int, Vantor::Vector2Int>& logic) {
    const Vantor::Vector2Int a = logic.first;
    const Vantor::Vector2Int b = logic.second;
    switch (pivot) {
        case Pivot2D::LeftDown: return {a, b};
        case Pivot2D::LeftUp: return {{a.x, b.y}, {b.x, a.y}};
        case Pivot2D::RightDown: return {{b.x, a.y}, {a.x, b.y}};
        case Pivot2D::RightUp: return {b, a};
    }
    return {{0, 0}, {0, 0}};
}

}  // namespace Quorvik::Engine
