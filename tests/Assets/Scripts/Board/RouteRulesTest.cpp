/*
 * Plans vehicle routes over small boards drawn as text and compares the path, the collisions and
 * the blocking element with expected cells. Board turns the drawing into level tiles, Plot runs
 * the planner on them and returns a Plan, and the tests compare its fields. Tests count rows
 * upward from the bottom while the level counts them downward, so coordinates are flipped on the
 * way in and again on the way out. An escaping route runs on for two cells beyond the edge of the
 * grid.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Board/Settings/BuilderSettings.h"
#include "Assets/Scripts/Board/ElementArrowBoard.h"
#include "Assets/Scripts/Board/ElementVehiclePass.h"
#include "Assets/Scripts/Board/Level.h"
#include "Vantor/Core/Lifecycle.h"

using Quorvik::Engine::Direction2D;
using Vantor::Vector2Int;
using Cells = ElementVehiclePass::Cells;

namespace {

// Stands in for the element kinds that need no behaviour of their own here. What it represents is
// decided by the runtimeType that Board assigns, not by its class.
struct Stand : Element {
    bool IsTemplateFor(ElementType) const override { return false; }
};

// The board plane counts rows downward; the tables count them upward from the bottom row.
Vector2Int Cell(Vector2Int xy) { return {xy.x, -xy.y}; }
// The flip undoes itself, so the same function serves both directions: {1, 3} becomes {1, -3} and
// then {1, 3} again.
Cells Cell(const Cells& cells) {
    Cells result;
    for (Vector2Int c : cells) result.push_back(Cell(c));
    return result;
}

// A board drawn as text, top row first, so that Up is up: '#' grass, '.' road, '<' '>' '^' 'v'
// one-way roads, 'S' stone, 'C' car, 'P' pedestrian, 'L' light, 'B' lucky box, 'T' train,
// 'a' an arrow board pointing right (all elements on road).
class Board {
public:
    // The width is taken from the first row, so the rows of a drawing must be equally long. The
    // grid starts at y = 1 - h: five rows cover -4 to 0, with the bottom row at 0.
    explicit Board(const std::vector<std::string>& rows) {
        const int32_t h = static_cast<int32_t>(rows.size());
        level.runtimeTiles =
            BuilderSettings::LevelGrid(Level::Plane(), {static_cast<int32_t>(rows[0].size()), h}, {0, 1 - h});
        for (int32_t r = 0; r < h; ++r) {
            // Text row 0 is the top, so it gets the highest table row: with five rows, r = 0
            // becomes 4, which is -4 on the board plane.
            for (int32_t x = 0; x < static_cast<int32_t>(rows[r].size()); ++x) Put(Cell({x, h - 1 - r}), rows[r][x]);
        }
    }
    // The board owns the scene objects it created, and the tiles only refer to them. A Board must
    // therefore outlive the plans made on its level.
    ~Board() {
        for (auto* object : objects) Vantor::Object::DestroyImmediate(object);
    }

    Level level;

private:
    // Writes one tile. The position is already in plane coordinates, and a character without a
    // meaning of its own gives plain road.
    void Put(Vector2Int xy, char c) {
        // Stays empty for a road open in both directions; only the four arrow characters set it.
        std::optional<Direction2D> way;
        if (c == '<') way = Direction2D::Left;
        if (c == '>') way = Direction2D::Right;
        if (c == '^') way = Direction2D::Up;
        if (c == 'v') way = Direction2D::Down;
        const auto env = c == '#' ? EnvironmentType::Grass : EnvironmentType::Road;
        Vantor::Ref<Element> element;
        const ElementType type = c == 'S' ? ElementType::Stone
                                 : c == 'C' ? ElementType::Vehicle
                                 : c == 'P' ? ElementType::Pedestrian
                                 : c == 'L' ? ElementType::Light
                                 : c == 'B' ? ElementType::LuckyBox
                                 : c == 'T' ? ElementType::Train
                                 : c == 'a' ? ElementType::ArrowBoard
                                            : ElementType::None;
        if (type != ElementType::None) {
            auto* object = Vantor::SceneObject::Create("element");
            objects.push_back(object);
            Element* e = nullptr;
            // The arrow board needs its real component because the planner's answer depends on its
            // direction; the other kinds are told apart by type alone.
            if (type == ElementType::ArrowBoard) {
                auto* board = object->AddComponent<ElementArrowBoard>();
                board->LogicRotation(Direction2D::Right);
                e = board;
            } else {
                e = object->AddComponent<Stand>();
            }
            // Type and live flag are set by hand, since these elements are not created by a
            // running level.
            e->runtimeType = type;
            e->runtimeLive = true;
            element = Vantor::Ref<Element>(e);
        }
        level.runtimeTiles.Set(xy, LevelTile(env, xy, ShapeType::None, {}, element, way));
    }
    std::vector<Vantor::SceneObject*> objects;
};

// The result of one run in table coordinates: whether the vehicle gets out, the cells it drives,
// the cells where it hits something, and the kind of element that stopped it, or None.
struct Plan {
    bool escape;
    Cells points;
    Cells collisions;
    ElementType other;
};

Plan Plot(const Level& level, Vector2Int start, GoalType goal, ElementType element = ElementType::Vehicle,
         bool siren = false, Direction2D direction = Direction2D::Up) {
    // The path must already hold the start cell, because the planner extends the list it is given.
    // other starts as Vehicle on purpose: a test that expects None then proves that the planner
    // wrote it.
    Plan plan{false, {Cell(start)}, {}, ElementType::Vehicle};
    plan.escape = ElementVehiclePass::PassRoad(level, element, siren, plan.points, plan.collisions, Cell(start),
                                               direction, goal, plan.other);
    plan.points = Cell(plan.points);
    plan.collisions = Cell(plan.collisions);
    return plan;
}
Plan Plot(const Board& board, Vector2Int start, GoalType goal, ElementType element = ElementType::Vehicle,
         bool siren = false, Direction2D direction = Direction2D::Up) {
    return Plot(board.level, start, goal, element, siren, direction);
}

// Writes one plain two-way road cell straight into a level, for tests that need a grid with
// unwritten cells. The flipped position goes both into the grid index and into the tile itself.
void Road(Level& level, Vector2Int xy) {
    level.runtimeTiles.Set(Cell(xy), LevelTile(EnvironmentType::Road, Cell(xy), ShapeType::None, {}, nullptr, std::nullopt));
}

}  // namespace

// Drives up from the bottom of the middle column with different vehicles, with and without siren.
TEST(RouteRulesTest, ForwardRunsEscapeOrStop) {
    const std::vector<std::string> open = {"...", "...", "...", "...", "..."};
    const std::vector<std::string> grass = {"...", "...", "...", ".#.", "..."};
    const std::vector<std::string> stone = {"...", ".S.", "...", "...", "..."};
    const std::vector<std::string> others = {".P.", ".L.", ".B.", "...", "..."};
    const std::vector<std::string> train = {"...", "...", ".T.", "...", "..."};
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        ElementType element;
        bool siren;
        bool escape;
        Cells points;
        Cells collisions;
        ElementType other;
    };
    // Rows 0 to 4 are the board; 5 and 6 are the two cells beyond its top edge.
    const Cells throughTop = {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}};
    // Running into grass drops the last cell of the path, so grass directly ahead leaves not even
    // the start. Running into an element keeps its cell and also lists it as a collision, as with
    // the stone at {1, 3}. A siren passes the stone without a collision, while a bulldozer passes
    // it and records one.
    const Case cases[] = {
        {"escape", open, ElementType::Vehicle, false, true, throughTop, {}, ElementType::None},
        {"grass ahead", grass, ElementType::Vehicle, false, false, {}, {}, ElementType::None},
        {"stone", stone, ElementType::Vehicle, false, false, {{1, 0}, {1, 1}, {1, 2}, {1, 3}}, {{1, 3}},
         ElementType::Stone},
        {"stone with siren", stone, ElementType::Vehicle, true, true, throughTop, {}, ElementType::None},
        {"pedestrian, light, box", others, ElementType::Truck, false, true, throughTop, {}, ElementType::None},
        {"train", train, ElementType::Bulldozer, false, false, {{1, 0}, {1, 1}, {1, 2}}, {{1, 2}},
         ElementType::Train},
        {"bulldozer takes a stone", stone, ElementType::Bulldozer, false, true, throughTop, {{1, 3}},
         ElementType::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Board board(c.rows);
        const Plan plan = Plot(board, {1, 0}, GoalType::Forward, c.element, c.siren);
        EXPECT_EQ(plan.escape, c.escape);
        EXPECT_EQ(plan.points, c.points);
        EXPECT_EQ(plan.collisions, c.collisions);
        EXPECT_EQ(plan.other, c.other);
    }
}

// The first stone, at {1, 1}, is cleared and the second, at {1, 3}, stops the drive; both are
// listed as collisions.
TEST(RouteRulesTest, BulldozerTakesOneStoneOnly) {
    const Board board({"...", ".S.", "...", ".S.", "..."});
    const Plan blocked = Plot(board, {1, 0}, GoalType::Forward, ElementType::Bulldozer);
    EXPECT_FALSE(blocked.escape);
    EXPECT_EQ(blocked.collisions, (Cells{{1, 1}, {1, 3}}));
    EXPECT_EQ(blocked.points.back(), (Vector2Int{1, 3}));
    EXPECT_EQ(blocked.other, ElementType::Stone);
    const Plan siren = Plot(board, {1, 0}, GoalType::Forward, ElementType::Bulldozer, true);
    EXPECT_TRUE(siren.escape);
    // With a siren the bulldozer still clears the first stone, but the second is passed without
    // being recorded.
    EXPECT_EQ(siren.collisions, (Cells{{1, 1}}));
}

TEST(RouteRulesTest, TurnsEnterOnlyCrossingsThatAllowIt) {
    // The first crossing is one-way against the turn; the car turns at the second one.
    const Board oneWay({"#.####", "#.....", "#.####", "#.<<<<", "#.####", "#.####"});
    // The crossing at row 2 points left, against a right turn, so the route goes on to row 4 and
    // leaves at the right edge.
    const Plan right = Plot(oneWay, {1, 0}, GoalType::Right);
    EXPECT_TRUE(right.escape);
    EXPECT_EQ(right.points, (Cells{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4},
                                   {7, 4}}));

    // Two lanes: the lateral move crosses the right lane into the crossing road.
    const Board twoLanes({"#..###", "#..###", "#.....", "#..###", "#..###"});
    const Plan lanes = Plot(twoLanes, {1, 0}, GoalType::Right);
    EXPECT_TRUE(lanes.escape);
    // The turn happens at {1, 2} and {2, 2} is simply the next cell, so the neighbouring lane
    // costs no extra step.
    EXPECT_EQ(lanes.points, (Cells{{1, 0}, {1, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}}));

    // RightLeft ends heading the start direction again.
    const Board zigzag({"####.#", "####.#", "#....#", "#.####", "#.####"});
    const Plan zig = Plot(zigzag, {1, 0}, GoalType::RightLeft);
    EXPECT_TRUE(zig.escape);
    // Goes up to row 2, right to column 4, then up again and out.
    EXPECT_EQ(zig.points, (Cells{{1, 0}, {1, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}}));

    // No crossing at all: the turn fails and the plan is blocked.
    const Board straight({"###", "#.#", "#.#"});
    const Plan closed = Plot(straight, {1, 0}, GoalType::Left);
    EXPECT_FALSE(closed.escape);
    // The road cell at {1, 1} is not kept: a failed turn leaves only the start.
    EXPECT_EQ(closed.points, (Cells{{1, 0}}));
}

// For these goals the planner leaves the path at the start cell, unlike grass directly ahead,
// which removes it, and resets other to None.
TEST(RouteRulesTest, GoalsWithoutRoutePlanNothing) {
    const Board board({"...", "...", "..."});
    for (GoalType goal : {GoalType::None, GoalType::N3}) {
        const Plan plan = Plot(board, {1, 0}, goal);
        EXPECT_FALSE(plan.escape);
        EXPECT_EQ(plan.points, (Cells{{1, 0}}));
        EXPECT_EQ(plan.other, ElementType::None);
    }
}

TEST(RouteRulesTest, ArrowBoardsSidestepAcrossThePathOnly) {
    // Across the path: one lane right and one cell on.
    const Board across({"...", "...", ".a.", "...", "..."});
    const Plan step = Plot(across, {1, 0}, GoalType::Forward);
    EXPECT_TRUE(step.escape);
    // The board stands at {1, 2}. The car leaves its lane one cell before it, at {2, 1}, and then
    // stays in the new lane.
    EXPECT_EQ(step.points, (Cells{{1, 0}, {1, 1}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}}));
    // Along the path (driving right): ignored, and the board does not block.
    const Board along({"#####", ".a...", "#####"});
    const Plan ignored = Plot(along, {0, 1}, GoalType::Forward, ElementType::Vehicle, false, Direction2D::Right);
    EXPECT_TRUE(ignored.escape);
    // Five cells of the row and two beyond the right edge, all in a straight line.
    EXPECT_EQ(ignored.points.size(), 7u);
    // The sidestep cell's next cell is grass: blocked, both cells removed.
    const Board wall({"...", "...", ".a#", "...", "..."});
    const Plan walled = Plot(wall, {1, 0}, GoalType::Forward);
    EXPECT_FALSE(walled.escape);
    EXPECT_EQ(walled.points, (Cells{{1, 0}, {1, 1}}));
    // One-way against the drive beside the board, then off the grid: blocked, no sidestep kept.
    const Board offGrid({"..v", "..v", ".av", "...", "..."});
    // The cell beside the board, {2, 2}, is one-way down while the car drives up.
    const Plan off = Plot(offGrid, {1, 0}, GoalType::Forward);
    EXPECT_FALSE(off.escape);
    EXPECT_EQ(off.points, (Cells{{1, 0}, {1, 1}}));
}

TEST(RouteRulesTest, UnwrittenCellsStopLikeGrassAndLaterWritesCount) {
    // Only a road column near the top is written; a cell never written is the empty tile, which
    // is no road. The large frame is beyond what a plan maps by index and reads the grid itself.
    for (const int32_t side : {8, 300}) {
        SCOPED_TRACE(side);
        Level level;
        level.runtimeTiles = BuilderSettings::LevelGrid(Level::Plane(), {side, side}, {0, 1 - side});
        // Places the drive six rows below the top edge whatever the side. For side 8 it starts at
        // row 2, the gap is row 5, and rows 2, 3, 4, 6 and 7 are written.
        const int32_t start = side - 6;
        const int32_t gap = side - 3;
        for (int32_t r = start; r < side; ++r) {
            if (r != gap) Road(level, {1, r});
        }
        const Plan blocked = Plot(level, {1, start}, GoalType::Forward);
        EXPECT_FALSE(blocked.escape);
        // For side 8, row 4 is road but is dropped because row 5 is not, so the path ends at row
        // 3.
        EXPECT_EQ(blocked.points, (Cells{{1, start}, {1, start + 1}}));
        EXPECT_TRUE(blocked.collisions.empty());
        EXPECT_EQ(blocked.other, ElementType::None);

        // The next plan reads the cell written since.
        Road(level, {1, gap});
        const Plan open = Plot(level, {1, start}, GoalType::Forward);
        EXPECT_TRUE(open.escape);
        Cells through;
        // Runs to side + 1 to include the two cells beyond the edge; for side 8 that is rows 2 to
        // 9.
        for (int32_t r = start; r <= side + 1; ++r) through.push_back({1, r});
        EXPECT_EQ(open.points, through);
    }
}
