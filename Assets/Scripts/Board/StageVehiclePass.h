#pragma once

#include <optional>
#include <vector>

#include "Assets/Scripts/Board/Settings/GoalType.h"
#include "Runtime/Engine/Grid/Direction2D.h"
#include "Vantor/Math/Vector2Int.h"

class Level;

// The route of a stage vehicle: it follows the road and its goal's turns like a tapped car, but
// looks at no element on the way and may end on a marker cell. A non-road cell before the route
// leaves the field or reaches the marker fails the whole route. Every loop takes at most
// BuilderSettings::LogicSize steps.
class StageVehiclePass {
public:
    using Cells = std::vector<Vantor::Vector2Int>;
    using Direction2D = Quorvik::Engine::Direction2D;
    using Marker = std::optional<Vantor::Vector2Int>;

    // Appends the route from `position` looking in `direction` (the caller puts the start cell
    // first); `stopOnMarker` tells whether it ends on the marker.
    static bool BuildRoute(const Level& level, Cells& points, Vantor::Vector2Int position, Direction2D direction,
                           GoalType goal, Marker marker, bool& stopOnMarker);
    static bool Forward(const Level& level, Cells& points, Vantor::Vector2Int from, Direction2D direction,
                        const Marker& marker, bool& stopOnMarker);
    static bool Turn(const Level& level, Cells& points, Vantor::Vector2Int from, Direction2D direction, Direction2D turn,
                     const Marker& marker, bool& stopOnMarker);
    // True on the marker, or once the route has left the field (one more cell is then appended).
    static bool CheckEnd(const Level& level, Cells& points, Vantor::Vector2Int position, Direction2D direction,
                         const Marker& marker, bool& stopOnMarker);
    // The first cell beyond the road's edge from `from` toward `turn`, or the field's last cell
    // that way; false when the road runs on past the limit.
    static bool FindRoadTurn(const Level& level, Vantor::Vector2Int from, Direction2D turn, Vantor::Vector2Int& edge);
};
