#pragma once

#include <utility>

#include "Runtime/Engine/Grid/Pivot2D.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/Math/Vector2Int.h"

namespace Quorvik::Engine {

// The sign flips of a grid's origin corner; each flip is its own inverse. Other pivot values give zeros.
class Pivot2DExtension {
public:
    static Vantor::Vector2 ExtProjectToPoint(Pivot2D pivot, Vantor::Vector2 project);
    static Vantor::Vector2 ExtProjectFromPoint(Pivot2D pivot, Vantor::Vector2 point);
    static Vantor::Vector2Int ExtPoint(Pivot2D pivot, Vantor::Vector2Int point);
    // Two logical corners reordered so the first is lowest and the second highest in the world.
    static std::pair<Vantor::Vector2Int, Vantor::Vector2Int> ExtMinMax(
        Pivot2D pivot, const std::pair<Vantor::Vector2Int, Vantor::Vector2Int>& logic);
};

}  // namespace Quorvik::Engine
