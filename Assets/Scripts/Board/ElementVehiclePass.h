#pragma once

#include <vector>

#include "Assets/Scripts/Board/Settings/ElementType.h"
#include "Assets/Scripts/Board/Settings/GoalType.h"
#include "Assets/Scripts/Board/Level.h"
#include "Runtime/Engine/Grid/Direction2D.h"
#include "Vantor/Math/Vector2Int.h"

// The route rules of a tapped car: the cells it will drive and whether it leaves the grid
// (true) or is blocked (false). Planning only reads the level's runtime grid. The caller puts
// the start cell into `points` first; `collisions` receives the obstacle's cell and every stone
// a bulldozer takes; `other` names the element that stopped the plan (None otherwise). Every
// phase takes at most BuilderSettings::LogicSize steps.
class ElementVehiclePass {
public:
    using Cells = std::vector<Vantor::Vector2Int>;
    using Direction2D = Quorvik::Engine::Direction2D;

    static bool PassRoad(const Level& level, ElementType element, bool siren, Cells& points, Cells& collisions,
                         Vantor::Vector2Int position, Direction2D direction, GoalType goal, ElementType& other);
    static bool PassRoadForward(const Level& level, ElementType element, bool siren, Cells& points, Cells& collisions,
                                Vantor::Vector2Int position, Direction2D direction, ElementType& other);
    static bool PassRoadTurn(const Level& level, ElementType element, bool siren, Cells& points, Cells& collisions,
                             Vantor::Vector2Int position, Direction2D direction, Direction2D turn, ElementType& other);
    // The first cell beyond the road's lateral extent from `position` toward `turn`, or the
    // grid's last cell on that side; false when the road runs on past the length limit.
    static bool FindRoadTurn(const Level& level, Vantor::Vector2Int position, Direction2D turn,
                             Vantor::Vector2Int& turnPosition);
    // Outside the grid: one more cell is appended and the path escapes.
    static bool CheckRoadEnd(const Level& level, Cells& points, Vantor::Vector2Int position, Direction2D direction);
    // True when the cell blocks the plan.
    static bool CheckRoadCollision(const Level& level, ElementType element, bool siren, Cells& collisions, Cells& points,
                                   Vantor::Vector2Int position, ElementType& other);
    // An arrow board across the path at `nextPosition` sidesteps the car and moves it one cell on;
    // true when it redirected (`nextPosition` is then the new cell, already in the points).
    static bool TryApplyArrowBoardRedirect(const Level& level, Cells& points, Vantor::Vector2Int& nextPosition,
                                           Direction2D forwardDirection, bool& blocked);
    // One lane per board of a chain of adjacent boards; gives the last board's direction.
    static Direction2D WalkArrowChain(const Level& level, Cells& points, Vantor::Vector2Int firstArrowBoardPosition);
    static bool TryShiftToDrivableLane(const Level& level, Cells& points, Direction2D shiftDirection,
                                       Direction2D forwardDirection);
    static bool HasArrowBoard(const Level& level, Vantor::Vector2Int position);
    static bool IsPerpendicular(Direction2D a, Direction2D b);
};
