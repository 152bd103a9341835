/*
 * Builds a vehicle's route cell by cell, appending to one list that all steps share. BuildRoute
 * picks the turns for the goal, runs Turn once or twice where the goal has turns, and ends with
 * Forward, each going on from the last cell appended. Turn finds the road's edge with
 * FindRoadTurn, and both walks ask CheckEnd after each new cell. A false result leaves the cells
 * appended so far in the list, so the result must be checked before they are used.
 */
#include "Assets/Scripts/Board/StageVehiclePass.h"

#include "Assets/Scripts/Board/Settings/BuilderSettings.h"
#include "Assets/Scripts/Board/Level.h"
#include "Runtime/Engine/Grid/Direction2DExtension.h"

using Quorvik::Engine::Direction2D;
using Quorvik::Engine::Direction2DExtension;
using Vantor::Vector2Int;
using Cells = StageVehiclePass::Cells;
using Marker = StageVehiclePass::Marker;

namespace {

constexpr int32_t Limit = BuilderSettings::LogicSize;

Vector2Int Step(Vector2Int cell, Direction2D direction) { return Level::Plane().DirectionPosition(cell, {direction}); }

bool Inside(const Level& level, Vector2Int cell) { return level.RuntimeTiles().FieldPosition(cell); }

bool IsRoad(const Level& level, Vector2Int cell) {
    LevelTile tile;
    return level.RuntimeTiles().TryElement(cell, tile) && tile.IsRoad();
}

bool CanDrive(const Level& level, Vector2Int cell, Direction2D direction) {
    LevelTile tile;
    return level.RuntimeTiles().TryElement(cell, tile) && tile.CanDrive(direction);
}

}  // namespace

// The caller has already appended `position`, so the marker adds nothing more. The marker is
// tested first and so ends the route even outside the field.
bool StageVehiclePass::CheckEnd(const Level& level, Cells& points, Vector2Int position, Direction2D direction,
                                const Marker& marker, bool& stopOnMarker) {
    if (marker && *marker == position) {
        stopOnMarker = true;
        return true;
    }
    if (Inside(level, position)) return false;
    points.push_back(Step(position, direction));
    return true;
}

bool StageVehiclePass::Forward(const Level& level, Cells& points, Vector2Int from, Direction2D direction,
                               const Marker& marker, bool& stopOnMarker) {
    if (Limit < 1) return false;
    Vector2Int cell = from;
    for (int32_t i = 0; i < Limit; ++i) {
        cell = Step(cell, direction);
        points.push_back(cell);
        if (CheckEnd(level, points, cell, direction, marker, stopOnMarker)) return true;
        // Tested only after CheckEnd, so a marker on a cell that is no road still ends the route
        // with success.
        if (!IsRoad(level, cell)) return false;
    }
    return false;
}

bool StageVehiclePass::FindRoadTurn(const Level& level, Vector2Int from, Direction2D turn, Vector2Int& edge) {
    edge = from;
    if (Limit < 1) return false;
    Vector2Int cell = from;
    for (int32_t i = 0; i < Limit; ++i) {
        const Vector2Int next = Step(cell, turn);
        if (!Inside(level, next)) {
            // The road reaches the field's border, so the edge stays on the last cell inside; a
            // cell outside would fail the Inside test in Turn.
            edge = cell;
            return true;
        }
        if (!IsRoad(level, next)) {
            edge = next;
            return true;
        }
        cell = next;
    }
    edge = from;
    return false;
}

// Walks p along the lane while q keeps level with it at the edge, until q can be driven toward
// `turn`. If the road has one more lane on that side, FindRoadTurn passes it and stops at the
// second cell, so q runs two cells beside p. The inner loop then appends two cells, the last being
// q, and the next leg starts from there.
bool StageVehiclePass::Turn(const Level& level, Cells& points, Vector2Int from, Direction2D direction, Direction2D turn,
                            const Marker& marker, bool& stopOnMarker) {
    if (Limit < 1) return false;
    Vector2Int edge;
    if (!FindRoadTurn(level, from, turn, edge)) return false;
    Vector2Int p = Step(from, direction);
    Vector2Int q = Step(edge, direction);
    for (int32_t i = 0; i < Limit; ++i) {
        points.push_back(p);
        if (CheckEnd(level, points, p, direction, marker, stopOnMarker)) return true;
        if (!IsRoad(level, p)) return false;
        if (Inside(level, q) && CanDrive(level, q, turn)) {
            // The side road beyond the edge: across the lanes into it.
            Vector2Int cell = p;
            for (int32_t j = 0; j < Limit; ++j) {
                cell = Step(cell, turn);
                points.push_back(cell);
                if (CheckEnd(level, points, cell, turn, marker, stopOnMarker)) return true;
                if (!IsRoad(level, cell)) return false;
                if (cell == q) return true;
            }
            return false;
        }
        p = Step(p, direction);
        q = Step(q, direction);
    }
    return false;
}

bool StageVehiclePass::BuildRoute(const Level& level, Cells& points, Vector2Int position, Direction2D direction,
                                  GoalType goal, Marker marker, bool& stopOnMarker) {
    stopOnMarker = false;
    // The route goes on from the cell where the last turn left it.
    auto last = [&] { return points.empty() ? position : points.back(); };
    switch (goal) {
        case GoalType::Forward: return Forward(level, points, position, direction, marker, stopOnMarker);
        case GoalType::Right:
        case GoalType::Left: {
            const Direction2D a = GoalTypeExtension::Turn(goal, direction);
            if (!Turn(level, points, position, direction, a, marker, stopOnMarker)) return false;
            // Turn also returns true on the marker, so only the flag tells that the route is
            // complete; going on would append cells past the marker.
            if (stopOnMarker) return true;
            return Forward(level, points, last(), a, marker, stopOnMarker);
        }
        case GoalType::Right2:
        case GoalType::Left2:
        case GoalType::RightLeft:
        case GoalType::LeftRight: {
            const Direction2D b = GoalTypeExtension::Turn(goal, direction);
            if (!Turn(level, points, position, direction, b, marker, stopOnMarker)) return false;
            if (stopOnMarker) return true;
            // The same side again, or for the zigzags the side of the opposite of b: the look again.
            const bool same = goal == GoalType::Right2 || goal == GoalType::Left2;
            // For a zigzag that first turns from up to right, b is right and its opposite is left;
            // the same quarter turn from left gives up, the starting direction.
            const Direction2D a = GoalTypeExtension::Turn(goal, same ? b : Direction2DExtension::ExtOpposite(b));
            if (!Turn(level, points, last(), b, a, marker, stopOnMarker)) return false;
            if (stopOnMarker) return true;
            return Forward(level, points, last(), a, marker, stopOnMarker);
        }
        default: return false;
    }
}
