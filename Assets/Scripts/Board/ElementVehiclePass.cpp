#include "Assets/Scripts/Board/ElementVehiclePass.h"

#include <algorithm>

#include "Assets/Scripts/Board/BuilderSettings.h"
#include "Assets/Scripts/Board/ElementArrowBoard.h"
#include "Runtime/Engine/Grid/Direction2DExtension.h"

using Quorvik::Engine::Direction2DExtension;
using Vantor::Vector2Int;

namespace {

constexpr int32_t Limit = BuilderSettings::LogicSize;

Vector2Int Step(const ElementVehiclePass::Grid& level, Vector2Int cell, Quorvik::Engine::Direction2D direction) {
    return level.Plane().DirectionPosition(cell, {direction});
}

bool Inside(const ElementVehiclePass::Grid& level, Vector2Int cell) { return level.FieldPosition(cell); }

// The point a phase goes on from: the last one, or the phase's own start once a blocked cell
// check emptied the list (only a siren plan goes on after that).
Vector2Int Last(const ElementVehiclePass::Cells& points, Vector2Int fallback) {
    return points.empty() ? fallback : points.back();
}

bool ArrowBoard(const ElementVehiclePass::Grid& level, Vector2Int cell, ElementArrowBoard*& board) {
    board = nullptr;
    return Inside(level, cell) && level[cell].TryElement(board);
}

}  // namespace

bool ElementVehiclePass::PassRoad(const Grid& level, ElementType element, bool siren, Cells& points, Cells& collisions,
                                  Vector2Int position, Direction2D direction, GoalType goal, ElementType& other) {
    other = ElementType::None;
    const Direction2D d = direction;
    const Direction2D t = GoalTypeExtension::Turn(goal, d);
    // A turn that fails blocks the plan; the siren goes on from the last point all the same.
    auto turn = [&](Vector2Int from, Direction2D heading, Direction2D into) {
        return PassRoadTurn(level, element, siren, points, collisions, from, heading, into, other) || siren;
    };
    switch (goal) {
        case GoalType::Forward:
            return PassRoadForward(level, element, siren, points, collisions, position, d, other);
        case GoalType::Right:
        case GoalType::Left:
            if (!turn(position, d, t)) return false;
            return PassRoadForward(level, element, siren, points, collisions, Last(points, position), t, other);
        case GoalType::Right2:
        case GoalType::Left2: {
            if (!turn(position, d, t)) return false;
            const Direction2D t2 = GoalTypeExtension::Turn(goal, t);
            if (!turn(Last(points, position), t, t2)) return false;
            return PassRoadForward(level, element, siren, points, collisions, Last(points, position), t2, other);
        }
        case GoalType::RightLeft:
        case GoalType::LeftRight: {
            if (!turn(position, d, t)) return false;
            const Direction2D back = GoalTypeExtension::Turn(goal, Direction2DExtension::ExtOpposite(t));
            if (!turn(Last(points, position), t, back)) return false;
            return PassRoadForward(level, element, siren, points, collisions, Last(points, position), back, other);
        }
        default:
            return false;
    }
}

bool ElementVehiclePass::PassRoadForward(const Grid& level, ElementType element, bool siren, Cells& points,
                                         Cells& collisions, Vector2Int position, Direction2D direction,
                                         ElementType& other) {
    Vector2Int next = Step(level, position, direction);
    for (int32_t i = 0; i < Limit; ++i) {
        bool blocked = false;
        if (!TryApplyArrowBoardRedirect(level, points, next, direction, blocked)) {
            if (blocked) return false;
            points.push_back(next);
        }
        if (CheckRoadEnd(level, points, next, direction)) return true;
        if (CheckRoadCollision(level, element, siren, collisions, points, next, other)) return false;
        next = Step(level, next, direction);
    }
    return false;
}

bool ElementVehiclePass::PassRoadTurn(const Grid& level, ElementType element, bool siren, Cells& points,
                                      Cells& collisions, Vector2Int position, Direction2D direction, Direction2D turn,
                                      ElementType& other) {
    Vector2Int edge;
    if (!FindRoadTurn(level, position, turn, edge)) return false;
    Vector2Int next = Step(level, position, direction);
    Vector2Int anchor = Step(level, edge, direction);  // level with next
    bool lateral = false;
    for (int32_t i = 0; i < Limit && !lateral; ++i) {
        bool blocked = false;
        if (TryApplyArrowBoardRedirect(level, points, next, direction, blocked)) {
            if (!FindRoadTurn(level, next, turn, edge)) return false;
            anchor = edge;
        } else {
            if (blocked) return false;
            points.push_back(next);
        }
        if (CheckRoadEnd(level, points, next, direction)) return true;
        if (CheckRoadCollision(level, element, siren, collisions, points, next, other)) return false;
        if (Inside(level, anchor) && level[anchor].CanDrive(turn) && !HasArrowBoard(level, Step(level, next, turn))) {
            lateral = true;
        } else {
            next = Step(level, next, direction);
            anchor = Step(level, anchor, direction);
        }
    }
    if (!lateral) return false;
    Vector2Int cur = Step(level, next, turn);
    for (int32_t i = 0; i < Limit; ++i) {
        bool blocked = false;
        if (TryApplyArrowBoardRedirect(level, points, cur, turn, blocked)) return true;
        if (blocked) return false;
        points.push_back(cur);
        if (CheckRoadEnd(level, points, cur, turn)) return true;
        if (CheckRoadCollision(level, element, siren, collisions, points, cur, other)) return false;
        if (cur == anchor) return true;
        cur = Step(level, cur, turn);
    }
    return false;
}

bool ElementVehiclePass::FindRoadTurn(const Grid& level, Vector2Int position, Direction2D turn,
                                      Vector2Int& turnPosition) {
    Vector2Int cur = position;
    for (int32_t i = 0; i < Limit; ++i) {
        const Vector2Int next = Step(level, cur, turn);
        if (!Inside(level, next)) {
            turnPosition = cur;
            return true;
        }
        if (!level[next].IsRoad()) {
            turnPosition = next;
            return true;
        }
        cur = next;
    }
    return false;
}

bool ElementVehiclePass::CheckRoadEnd(const Grid& level, Cells& points, Vector2Int position, Direction2D direction) {
    if (Inside(level, position)) return false;
    points.push_back(Step(level, position, direction));
    return true;
}

bool ElementVehiclePass::CheckRoadCollision(const Grid& level, ElementType element, bool siren, Cells& collisions,
                                            Cells& points, Vector2Int position, ElementType& other) {
    const LevelTile& tile = level[position];
    other = ElementType::None;
    if (!tile.IsRoad()) {
        // The wall cell and the cell before it: the car stops short of both.
        for (int i = 0; i < 2 && !points.empty(); ++i) points.pop_back();
        return true;
    }
    if (tile.PassElement()) return false;
    const ElementType type = tile.TypeElement();
    const bool stone = ElementTypeExtension::IsStone(type);
    const bool blocker = ElementTypeExtension::IsCar(type) || ElementTypeExtension::IsTrain(type) ||
                         (stone && !ElementTypeExtension::IsBulldozer(element));
    if (blocker) {
        if (siren) return false;
        collisions.push_back(position);
        other = type;
        return true;
    }
    if (!stone || !ElementTypeExtension::IsBulldozer(element)) return false;
    // The blade takes the first stone; a second one stops it.
    const bool carrying = std::any_of(collisions.begin(), collisions.end(), [&](Vector2Int cell) {
        return Inside(level, cell) && ElementTypeExtension::IsStone(level[cell].TypeElement());
    });
    if (!carrying) {
        collisions.push_back(position);
        return false;
    }
    if (siren) return false;
    collisions.push_back(position);
    other = type;
    return true;
}

bool ElementVehiclePass::TryApplyArrowBoardRedirect(const Grid& level, Cells& points, Vector2Int& nextPosition,
                                                    Direction2D forwardDirection, bool& blocked) {
    blocked = false;
    ElementArrowBoard* board = nullptr;
    if (!ArrowBoard(level, nextPosition, board) || !IsPerpendicular(board->LogicRotation(), forwardDirection)) {
        return false;
    }
    const size_t count = points.size();
    if (points.empty()) points.push_back(Step(level, nextPosition, Direction2DExtension::ExtOpposite(forwardDirection)));
    const Direction2D chain = WalkArrowChain(level, points, nextPosition);
    if (!TryShiftToDrivableLane(level, points, chain, forwardDirection)) {
        points.resize(count);
        blocked = true;
        return false;
    }
    nextPosition = Step(level, points.back(), forwardDirection);
    points.push_back(nextPosition);
    return true;
}

ElementVehiclePass::Direction2D ElementVehiclePass::WalkArrowChain(const Grid& level, Cells& points,
                                                                   Vector2Int firstArrowBoardPosition) {
    Vector2Int last = points.back();
    Vector2Int cell = firstArrowBoardPosition;
    Direction2D direction = Direction2D::Up;
    ElementArrowBoard* board = nullptr;
    for (int32_t i = 0; i < Limit && ArrowBoard(level, cell, board); ++i) {
        direction = board->LogicRotation();
        last = Step(level, last, direction);
        points.push_back(last);
        cell = Step(level, cell, direction);
    }
    return direction;
}

bool ElementVehiclePass::TryShiftToDrivableLane(const Grid& level, Cells& points, Direction2D shiftDirection,
                                                Direction2D forwardDirection) {
    for (int32_t i = 0; i < Limit; ++i) {
        const Vector2Int last = points.back();
        const Vector2Int ahead = Step(level, last, forwardDirection);
        if (!Inside(level, ahead) || !level[ahead].IsRoad() || level[ahead].CanDrive(forwardDirection)) return true;
        // A one-way road against the drive ahead: one more lane over.
        const Vector2Int side = Step(level, last, shiftDirection);
        if (!Inside(level, side) || !level[side].IsRoad()) return false;
        points.push_back(side);
    }
    return true;
}

bool ElementVehiclePass::HasArrowBoard(const Grid& level, Vector2Int position) {
    ElementArrowBoard* board = nullptr;
    return ArrowBoard(level, position, board);
}

bool ElementVehiclePass::IsPerpendicular(Direction2D a, Direction2D b) {
    return a != b && a != Direction2DExtension::ExtOpposite(b);
}
