/*
 * Plans the cells a vehicle drives through for a goal, without moving anything. A plan is a chain
 * of phases, turns followed by a straight run, and each phase goes on from the last entry of
 * points. Every phase walks cell by cell: first an arrow board may redirect it, then the grid's
 * end and then a collision may stop it. Points gathers the path and collisions the cells that were
 * hit; both are shared by all phases. The public methods wrap the local functions, each with a
 * fresh Board.
 */
#include "Assets/Scripts/Board/ElementVehiclePass.h"

#include <algorithm>
#include <array>

#include "Assets/Scripts/Board/Settings/BuilderSettings.h"
#include "Assets/Scripts/Board/ElementArrowBoard.h"
#include "Runtime/Engine/Grid/Direction2DExtension.h"

using Quorvik::Engine::Direction2D;
using Quorvik::Engine::Direction2DExtension;
using Vantor::Vector2Int;
using Cells = ElementVehiclePass::Cells;

namespace {

// Caps every cell walk below, so arrow boards pointing in a circle cannot keep a plan running
// forever.
constexpr int32_t Limit = BuilderSettings::LogicSize;

// One plan's view of the level's grid. A grid read searches the stored cells one by one, and a
// plan reads a hundred cells or more, so on its first read the view maps every stored cell's
// index to its slot once and reads by index from then on. Planning only reads the grid, so the
// map holds for the whole plan. Frames too large for a map (a damaged level) read the grid.
class Board {
public:
    explicit Board(const Level& level) : grid_(level.RuntimeTiles()), tiles_(grid_.Elements()) {
        for (Direction2D d : {Direction2D::Up, Direction2D::Right, Direction2D::Down, Direction2D::Left}) {
            // Uses the direction's value as an array index, so these four must have values from 0
            // to 3. One step taken from cell zero then serves for every cell.
            steps_[static_cast<std::size_t>(d)] = grid_.Plane().DirectionPosition({0, 0}, {d});
        }
        plain_ = grid_.Field() == Quorvik::Engine::Field2D::None;
        zero_ = tiles_.Zero();
        size_ = tiles_.Size();
    }

    Vector2Int Step(Vector2Int cell, Direction2D direction) const {
        const auto d = static_cast<std::size_t>(direction);
        return d < steps_.size() ? cell + steps_[d] : grid_.Plane().DirectionPosition(cell, {direction});
    }

    // The grid's inside test; without a field rule it is the frame's rectangle.
    bool Inside(Vector2Int cell) const {
        if (!plain_) return grid_.FieldPosition(cell);
        // Widened before subtracting, so a cell far outside cannot overflow. With zero (-2, -2)
        // and size (5, 5), x from -2 to 2 is inside.
        const int64_t dx = static_cast<int64_t>(cell.x) - zero_.x;
        const int64_t dy = static_cast<int64_t>(cell.y) - zero_.y;
        return dx >= 0 && dx < size_.x && dy >= 0 && dy < size_.y;
    }

    // What the grid's indexer gives for the cell.
    const LevelTile& Tile(Vector2Int cell) {
        const int32_t index = tiles_.IndexPosition(grid_.LogicalPosition(cell));
        // Outside the frame the grid itself answers (with its overflow warning).
        if (index < 0 || index >= tiles_.Count() || tiles_.Count() > MapLimit) return grid_[cell];
        if (!mapped_) Map();
        const int32_t slot = Slots()[static_cast<std::size_t>(index)];
        // Slot -1 marks a cell with nothing stored, which reads as a shared default tile.
        return slot < 0 ? None() : tiles_.SliceElements()[static_cast<std::size_t>(slot)];
    }

    bool ArrowBoard(Vector2Int cell, ElementArrowBoard*& board) {
        board = nullptr;
        // The inside test comes first, so looking for a board beyond the edge never reads a tile
        // there.
        return Inside(cell) && Tile(cell).TryElement(board);
    }
    bool HasArrowBoard(Vector2Int cell) {
        ElementArrowBoard* board = nullptr;
        return ArrowBoard(cell, board);
    }

private:
    // The matrix's own bound for what it reserves up front.
    static constexpr int32_t MapLimit = 1 << 16;

    // Kept per thread so a plan allocates nothing once the first one has run. A plan runs to its
    // end without calling out, so only one view on a thread uses it at a time.
    static std::vector<int32_t>& Slots() {
        thread_local std::vector<int32_t> slots;
        return slots;
    }

    static const LevelTile& None() {
        static const LevelTile none{};
        return none;
    }

    void Map() {
        std::vector<int32_t>& slots = Slots();
        // Resets every entry, as the thread's vector still holds the slots of the plan before.
        slots.assign(static_cast<std::size_t>(tiles_.Count()), -1);
        const std::vector<int32_t>& indexes = tiles_.SliceIndexes();
        // Backwards, so the first slot of an index wins as in the matrix's own search.
        for (std::size_t i = indexes.size(); i-- > 0;) {
            const int32_t index = indexes[i];
            if (index >= 0 && index < tiles_.Count()) slots[static_cast<std::size_t>(index)] = static_cast<int32_t>(i);
        }
        mapped_ = true;
    }

    // Both members refer into the level, which must outlive the view. This one is declared first
    // because tiles_ is initialized from it.
    const Quorvik::Engine::Grid2D<LevelTile>& grid_;
    const Quorvik::Engine::Matrix2D<LevelTile>& tiles_;
    std::array<Vector2Int, 4> steps_{};
    bool plain_ = true;
    Vector2Int zero_{};
    Vector2Int size_{};
    bool mapped_ = false;
};

// The point a phase goes on from: the last one, or the phase's own start once a blocked cell
// check emptied the list (only a siren plan goes on after that).
Vector2Int Last(const Cells& points, Vector2Int fallback) { return points.empty() ? fallback : points.back(); }

bool IsPerpendicular(Direction2D a, Direction2D b) { return a != b && a != Direction2DExtension::ExtOpposite(b); }

// True when the position is off the grid. One more cell is added then, so a car leaving a row of
// five from x 3 gets 4, 5 and 6, the last two outside.
bool CheckRoadEnd(Board& board, Cells& points, Vector2Int position, Direction2D direction) {
    if (board.Inside(position)) return false;
    points.push_back(board.Step(position, direction));
    return true;
}

// Returns true when the car has to stop at the position, which the caller has already added to
// points. A hit on a car, train or stone puts the cell in collisions and its type in other; a wall
// does neither, so other stays None.
bool CheckRoadCollision(Board& board, ElementType element, bool siren, Cells& collisions, Cells& points,
                        Vector2Int position, ElementType& other) {
    const LevelTile& tile = board.Tile(position);
    other = ElementType::None;
    if (!tile.IsRoad()) {
        // The wall cell and the cell before it: the car stops short of both.
        for (int i = 0; i < 2 && !points.empty(); ++i) points.pop_back();
        return true;
    }
    if (tile.PassElement()) return false;
    const ElementType type = tile.TypeElement();
    const bool bulldozer = ElementTypeExtension::IsBulldozer(element);
    const bool stone = ElementTypeExtension::IsStone(type);
    const bool blocker = ElementTypeExtension::IsCar(type) || ElementTypeExtension::IsTrain(type) || (stone && !bulldozer);
    if (blocker) {
        // A siren drives through cars, trains and stones and records no hit for them.
        if (siren) return false;
        collisions.push_back(position);
        other = type;
        return true;
    }
    if (!stone || !bulldozer) return false;
    // The blade takes the first stone; a second one stops it.
    const bool carrying = std::any_of(collisions.begin(), collisions.end(), [&](Vector2Int cell) {
        return board.Inside(cell) && ElementTypeExtension::IsStone(board.Tile(cell).TypeElement());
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

// Walks sideways to the road's border. At a wall the result is the wall cell itself, at the grid's
// end the last cell inside: from x 2 with road up to 4, that is 5 before a wall and 4 at the edge.
// On false, turnPosition is not written.
bool FindRoadTurn(Board& board, Vector2Int position, Direction2D turn, Vector2Int& turnPosition) {
    Vector2Int cur = position;
    for (int32_t i = 0; i < Limit; ++i) {
        const Vector2Int next = board.Step(cur, turn);
        if (!board.Inside(next)) {
            turnPosition = cur;
            return true;
        }
        if (!board.Tile(next).IsRoad()) {
            turnPosition = next;
            return true;
        }
        cur = next;
    }
    return false;
}

// Follows linked arrow boards and copies each of their steps onto the path, which so runs beside
// the chain instead of over it. Points must not be empty. Returns the last board's direction, or
// Up when the first cell holds no board.
Direction2D WalkArrowChain(Board& board, Cells& points, Vector2Int firstArrowBoardPosition) {
    Vector2Int last = points.back();
    Vector2Int cell = firstArrowBoardPosition;
    Direction2D direction = Direction2D::Up;
    ElementArrowBoard* arrow = nullptr;
    for (int32_t i = 0; i < Limit && board.ArrowBoard(cell, arrow); ++i) {
        direction = arrow->LogicRotation();
        last = board.Step(last, direction);
        points.push_back(last);
        cell = board.Step(cell, direction);
    }
    return direction;
}

// Moves over lane by lane until the cell ahead no longer is a one-way road against the drive. An
// edge or a wall ahead also ends the shift, leaving it to the caller's later checks. Points must
// not be empty; on false, lanes already added stay in it.
bool TryShiftToDrivableLane(Board& board, Cells& points, Direction2D shiftDirection, Direction2D forwardDirection) {
    for (int32_t i = 0; i < Limit; ++i) {
        const Vector2Int last = points.back();
        const Vector2Int ahead = board.Step(last, forwardDirection);
        if (!board.Inside(ahead)) return true;
        const LevelTile& tile = board.Tile(ahead);
        if (!tile.IsRoad() || tile.CanDrive(forwardDirection)) return true;
        // A one-way road against the drive ahead: one more lane over.
        const Vector2Int side = board.Step(last, shiftDirection);
        if (!board.Inside(side) || !board.Tile(side).IsRoad()) return false;
        points.push_back(side);
    }
    return true;
}

// Handles a board lying across the drive. Going up in y from (2, 0) towards a board at (2, 1) that
// points to growing x, the path becomes (2, 0), (3, 0), (3, 1) and nextPosition (3, 1). False with
// blocked unset means no such board, and the caller adds the cell itself.
bool TryApplyArrowBoardRedirect(Board& board, Cells& points, Vector2Int& nextPosition, Direction2D forwardDirection,
                                bool& blocked) {
    blocked = false;
    ElementArrowBoard* arrow = nullptr;
    if (!board.ArrowBoard(nextPosition, arrow) || !IsPerpendicular(arrow->LogicRotation(), forwardDirection)) {
        return false;
    }
    const size_t count = points.size();
    // The chain starts from the last point; with none, from the cell the car comes from.
    if (points.empty()) points.push_back(board.Step(nextPosition, Direction2DExtension::ExtOpposite(forwardDirection)));
    const Direction2D chain = WalkArrowChain(board, points, nextPosition);
    if (!TryShiftToDrivableLane(board, points, chain, forwardDirection)) {
        // Drops everything this call added, the starting cell included, so a blocked plan ends
        // where it was before the board.
        points.resize(count);
        blocked = true;
        return false;
    }
    nextPosition = board.Step(points.back(), forwardDirection);
    points.push_back(nextPosition);
    return true;
}

// Drives straight on until the car has left the grid, which is the only way to get true. A false
// result with other at None means a wall, a blocked redirect or the step limit.
bool PassRoadForward(Board& board, ElementType element, bool siren, Cells& points, Cells& collisions,
                     Vector2Int position, Direction2D direction, ElementType& other) {
    Vector2Int next = board.Step(position, direction);
    for (int32_t i = 0; i < Limit; ++i) {
        bool blocked = false;
        // A redirect has already added the new next cell, so only the plain case adds it here.
        if (!TryApplyArrowBoardRedirect(board, points, next, direction, blocked)) {
            if (blocked) return false;
            points.push_back(next);
        }
        if (CheckRoadEnd(board, points, next, direction)) return true;
        if (CheckRoadCollision(board, element, siren, collisions, points, next, other)) return false;
        next = board.Step(next, direction);
    }
    return false;
}

// Drives ahead until a side road opens, then sideways into it. Going up in y from (2, 0) and
// turning to growing x, with a wall at x 4 that opens at y 3, edge is (4, 0); the path is (2, 1),
// (2, 2), (2, 3), then (3, 3), (4, 3). Leaving the grid on the way also counts as done.
bool PassRoadTurn(Board& board, ElementType element, bool siren, Cells& points, Cells& collisions,
                  Vector2Int position, Direction2D direction, Direction2D turn, ElementType& other) {
    Vector2Int edge;
    if (!FindRoadTurn(board, position, turn, edge)) return false;
    Vector2Int next = board.Step(position, direction);
    Vector2Int anchor = board.Step(edge, direction);  // level with next
    bool lateral = false;
    for (int32_t i = 0; i < Limit && !lateral; ++i) {
        bool blocked = false;
        if (TryApplyArrowBoardRedirect(board, points, next, direction, blocked)) {
            // The redirect changed lanes, so the border is measured again from the new cell. It is
            // already level with next and needs no step ahead.
            if (!FindRoadTurn(board, next, turn, edge)) return false;
            anchor = edge;
        } else {
            if (blocked) return false;
            points.push_back(next);
        }
        if (CheckRoadEnd(board, points, next, direction)) return true;
        if (CheckRoadCollision(board, element, siren, collisions, points, next, other)) return false;
        // Turns only where the border cell can be driven in the turn's direction and no arrow
        // board stands on the first sideways cell; otherwise both cells move ahead together and
        // stay level.
        if (board.Inside(anchor) && board.Tile(anchor).CanDrive(turn) && !board.HasArrowBoard(board.Step(next, turn))) {
            lateral = true;
        } else {
            next = board.Step(next, direction);
            anchor = board.Step(anchor, direction);
        }
    }
    if (!lateral) return false;
    Vector2Int cur = board.Step(next, turn);
    for (int32_t i = 0; i < Limit; ++i) {
        bool blocked = false;
        // A redirect on the way across ends the turn early; the next phase goes on from its last
        // point.
        if (TryApplyArrowBoardRedirect(board, points, cur, turn, blocked)) return true;
        if (blocked) return false;
        points.push_back(cur);
        if (CheckRoadEnd(board, points, cur, turn)) return true;
        if (CheckRoadCollision(board, element, siren, collisions, points, cur, other)) return false;
        // The border cell is reached, so the car now stands in the side road.
        if (cur == anchor) return true;
        cur = board.Step(cur, turn);
    }
    return false;
}

}  // namespace

// Runs the phases of a goal on one shared Board. Points and collisions are not cleared here, so
// what the caller passes in counts: the path grows from its last point, and a stone already in
// collisions fills the blade.
bool ElementVehiclePass::PassRoad(const Level& level, ElementType element, bool siren, Cells& points,
                                  Cells& collisions, Vector2Int position, Direction2D direction, GoalType goal,
                                  ElementType& other) {
    other = ElementType::None;
    Board board(level);
    const Direction2D d = direction;
    const Direction2D t = GoalTypeExtension::Turn(goal, d);
    // A turn that fails blocks the plan; the siren goes on from the last point all the same.
    auto turn = [&](Vector2Int from, Direction2D heading, Direction2D into) {
        return ::PassRoadTurn(board, element, siren, points, collisions, from, heading, into, other) || siren;
    };
    auto forward = [&](Vector2Int from, Direction2D heading) {
        return ::PassRoadForward(board, element, siren, points, collisions, from, heading, other);
    };
    switch (goal) {
        case GoalType::Forward:
            return forward(position, d);
        case GoalType::Right:
        case GoalType::Left:
            if (!turn(position, d, t)) return false;
            return forward(Last(points, position), t);
        case GoalType::Right2:
        case GoalType::Left2: {
            if (!turn(position, d, t)) return false;
            // The same turn applied to the new heading: two equal quarter turns end up against the
            // first direction.
            const Direction2D t2 = GoalTypeExtension::Turn(goal, t);
            if (!turn(Last(points, position), t, t2)) return false;
            return forward(Last(points, position), t2);
        }
        case GoalType::RightLeft:
        case GoalType::LeftRight: {
            if (!turn(position, d, t)) return false;
            // Turning from the opposite of t gives the counter-turn. If Turn is one fixed quarter
            // turn, back equals d, and the car ends up in a parallel road with its first heading.
            const Direction2D back = GoalTypeExtension::Turn(goal, Direction2DExtension::ExtOpposite(t));
            if (!turn(Last(points, position), t, back)) return false;
            return forward(Last(points, position), back);
        }
        default:
            // Goals without a route, None among them, give no plan and leave both lists untouched.
            return false;
    }
}

// Plans a single straight phase. Unlike PassRoad it does not reset other, which keeps the caller's
// value when the car leaves the grid before its first collision check.
bool ElementVehiclePass::PassRoadForward(const Level& level, ElementType element, bool siren, Cells& points,
                                         Cells& collisions, Vector2Int position, Direction2D direction,
                                         ElementType& other) {
    Board board(level);
    return ::PassRoadForward(board, element, siren, points, collisions, position, direction, other);
}

bool ElementVehiclePass::PassRoadTurn(const Level& level, ElementType element, bool siren, Cells& points,
                                      Cells& collisions, Vector2Int position, Direction2D direction, Direction2D turn,
                                      ElementType& other) {
    Board board(level);
    return ::PassRoadTurn(board, element, siren, points, collisions, position, direction, turn, other);
}

bool ElementVehiclePass::FindRoadTurn(const Level& level, Vector2Int position, Direction2D turn,
                                      Vector2Int& turnPosition) {
    Board board(level);
    return ::FindRoadTurn(board, position, turn, turnPosition);
}

bool ElementVehiclePass::CheckRoadEnd(const Level& level, Cells& points, Vector2Int position, Direction2D direction) {
    Board board(level);
    return ::CheckRoadEnd(board, points, position, direction);
}

bool ElementVehiclePass::CheckRoadCollision(const Level& level, ElementType element, bool siren, Cells& collisions,
                                            Cells& points, Vector2Int position, ElementType& other) {
    Board board(level);
    return ::CheckRoadCollision(board, element, siren, collisions, points, position, other);
}

bool ElementVehiclePass::TryApplyArrowBoardRedirect(const Level& level, Cells& points, Vector2Int& nextPosition,
                                                    Direction2D forwardDirection, bool& blocked) {
    Board board(level);
    return ::TryApplyArrowBoardRedirect(board, points, nextPosition, forwardDirection, blocked);
}

// Reads the last entry of points without a check, so the caller has to put the car's cell there
// first.
ElementVehiclePass::Direction2D ElementVehiclePass::WalkArrowChain(const Level& level, Cells& points,
                                                                   Vector2Int firstArrowBoardPosition) {
    Board board(level);
    return ::WalkArrowChain(board, points, firstArrowBoardPosition);
}

bool ElementVehiclePass::TryShiftToDrivableLane(const Level& level, Cells& points, Direction2D shiftDirection,
                                                Direction2D forwardDirection) {
    Board board(level);
    return ::TryShiftToDrivableLane(board, points, shiftDirection, forwardDirection);
}

bool ElementVehiclePass::HasArrowBoard(const Level& level, Vector2Int position) {
    Board board(level);
    return board.HasArrowBoard(position);
}

bool ElementVehiclePass::IsPerpendicular(Direction2D a, Direction2D b) { return ::IsPerpendicular(a, b); }
