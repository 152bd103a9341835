#include <gtest/gtest.h>

#include <string>

#include "Assets/Scripts/Board/ElementSchoolBus.h"
#include "Assets/Scripts/Board/ElementVehicleModelSchoolBus.h"
#include "tests/Assets/Scripts/Board/WalkersKit.h"

using GameTests::BoardKit;
using Vantor::Vector2Int;

namespace {

const char* Road = "env:Road|V";
const char* Grass = "env:Grass";

// A bus looking up at column 2, row 1 (its middle at row 2), on a road with two lanes to its left.
std::vector<std::vector<std::string>> Board(const std::string& params, const std::string& left = "env:Road|V") {
    const std::string bus = "env:Road|V obj:CarB_SB|Up|F" + (params.empty() ? "" : "|" + params);
    return {{Road, Road, Road, Grass}, {Road, Road, bus, Grass}, {left, Road, Road, Grass}, {Road, Road, Road, Grass},
            {Road, Road, Road, Grass}};
}

ElementSchoolBus* Bus(const BoardKit& kit) {
    auto all = GameTests::ElementsOf<ElementSchoolBus>(kit);
    return all.empty() ? nullptr : all.front();
}

Element* At(const BoardKit& kit, Vector2Int cell) {
    LevelTile tile;
    return kit.level->RuntimeTiles().TryElement(cell, tile) ? tile.GameElement() : nullptr;
}

float LeftBar(ElementSchoolBus* bus) { return bus->SchoolBusModel()->leftArmBar->transform()->localScale().x; }

}  // namespace

// Parameters 2 and 0 give a left arm over the two free cells beside the bus's middle.
TEST(ElementSchoolBusTest, LeftArmClaimsTheFreeCellsBesideItsMiddle) {
    BoardKit kit;
    GameTests::LoadCells(kit, Board("2;0"), 5);
    ElementSchoolBus* bus = Bus(kit);
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(bus->leftArmSize, 2);
    EXPECT_EQ(bus->rightArmSize, 0);
    EXPECT_EQ(bus->GetArmsPositions(), (std::vector<Vector2Int>{{1, 2}, {0, 2}}));
    EXPECT_EQ(At(kit, {1, 2}), bus);
    EXPECT_EQ(At(kit, {0, 2}), bus);
    EXPECT_EQ(At(kit, {3, 2}), nullptr);
    ASSERT_NE(bus->SchoolBusModel(), nullptr);
    EXPECT_TRUE(bus->SchoolBusModel()->leftArm->activeSelf());
    EXPECT_FALSE(bus->SchoolBusModel()->rightArm->activeSelf());
    EXPECT_FLOAT_EQ(LeftBar(bus), -2.0f);
    EXPECT_FLOAT_EQ(bus->SchoolBusModel()->leftArmMaterial->mainTextureScale().x, 2.0f);
}

// An arm cell another element holds stays with it.
TEST(ElementSchoolBusTest, HeldArmCellStaysWithItsElement) {
    BoardKit kit;
    GameTests::LoadCells(kit, Board("2;0", "env:Road|V obj:CarS|Up|F"), 5);
    ElementSchoolBus* bus = Bus(kit);
    EXPECT_EQ(At(kit, {1, 2}), bus);
    EXPECT_EQ(At(kit, {0, 2}), kit.Car(0, 2));
}

// Any other count of parameters gives no arms; a huge size is held to the longest straight
// search and a negative one is no arm; cells beyond the board are skipped.
TEST(ElementSchoolBusTest, ArmSizesComeOnlyFromTwoParametersWithinBounds) {
    struct Case {
        std::string params;
        int32_t left, right;
    };
    const Case cases[] = {{"", 0, 0}, {"2", 0, 0}, {"2;0;1", 0, 0}, {"100000;-3", 100, 0}, {"-1;1", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params);
        BoardKit kit;
        GameTests::LoadCells(kit, Board(c.params), 5);
        ElementSchoolBus* bus = Bus(kit);
        ASSERT_NE(bus, nullptr);
        EXPECT_EQ(bus->leftArmSize, c.left);
        EXPECT_EQ(bus->rightArmSize, c.right);
        for (const Vector2Int cell : bus->GetArmsPositions()) EXPECT_TRUE(kit.level->RuntimeTiles().FieldPosition(cell));
        EXPECT_LE(static_cast<int32_t>(bus->GetArmsPositions().size()), c.left + c.right);
        EXPECT_EQ(At(kit, {1, 2}) == bus, c.left > 0);
    }
}

// The arms fold in before the bus drives and fold out again after it rolled back.
TEST(ElementSchoolBusTest, ArmsFoldBeforeDrivingAndUnfoldAfterRollback) {
    BoardKit kit;
    std::vector<std::vector<std::string>> rows = Board("2;0");
    rows[0][2] = "env:Road|V obj:CarS|Down|F";  // a car looking down holds the cell ahead
    rows.insert(rows.begin(), {Road, Road, Road, Grass});
    GameTests::LoadCells(kit, rows, 5);
    ElementSchoolBus* bus = Bus(kit);
    ASSERT_NE(bus, nullptr);
    ASSERT_TRUE(BoardKit::Tap(bus));
    ASSERT_TRUE(BoardKit::Until([&] { return !bus->SchoolBusModel()->leftArm->activeSelf(); }, 120));
    EXPECT_NEAR(LeftBar(bus), 0.0f, 1e-4f);
    ASSERT_TRUE(BoardKit::Until([&] { return bus->IsRollbackMove(); }, 300));
    ASSERT_TRUE(BoardKit::Until([&] { return !bus->IsMoving(); }, 600));
    EXPECT_TRUE(bus->SchoolBusModel()->leftArm->activeSelf());
    EXPECT_FLOAT_EQ(LeftBar(bus), -2.0f);
    EXPECT_EQ(At(kit, {1, 3}), bus);
}

// A bus that leaves folds its arms and frees their cells for others.
TEST(ElementSchoolBusTest, LeavingBusFreesItsArmCells) {
    BoardKit kit;
    GameTests::LoadCells(kit, Board("1;1"), 5);
    ElementSchoolBus* bus = Bus(kit);
    ASSERT_TRUE(BoardKit::Tap(bus));
    LevelTile tile;
    ASSERT_TRUE(kit.level->RuntimeTiles().TryElement(Vector2Int{1, 2}, tile));
    EXPECT_TRUE(tile.PassElement());
    ASSERT_TRUE(BoardKit::Until([&] { return !bus->IsMoving(); }, 600));
    EXPECT_FALSE(bus->SchoolBusModel()->leftArm->activeSelf());
    EXPECT_FALSE(bus->SchoolBusModel()->rightArm->activeSelf());
}

// A rolling-back car stays live: whether the bus itself rolls back from a car ahead or a
// neighbour rolls back from an arm, the arm cells stay the bus's and keep blocking until the
// rollback has ended, and after it.
TEST(ElementSchoolBusTest, ArmCellsStayTheBussAndBlockThroughARollback) {
    struct Case {
        const char* name;
        bool busDrives;
    };
    for (const Case& c : {Case{"the bus rolls back", true}, Case{"a neighbour rolls back from the arm", false}}) {
        SCOPED_TRACE(c.name);
        BoardKit kit;
        std::vector<std::vector<std::string>> rows = Board("2;0");
        rows[0][2] = "env:Road|V obj:CarS|Down|F";  // a car looking down holds the cell ahead of the bus
        rows[3][0] = "env:Road|V obj:CarS|Up|F";    // a car looking up at the left arm's far cell
        rows.insert(rows.begin(), {Road, Road, Road, Grass});
        GameTests::LoadCells(kit, rows, 5);
        ElementSchoolBus* bus = Bus(kit);
        ASSERT_NE(bus, nullptr);
        ElementVehicle* mover = c.busDrives ? bus : kit.Car(0, 4);
        ASSERT_NE(mover, nullptr);
        const std::vector<Vector2Int> arms = bus->GetArmsPositions();
        ASSERT_EQ(arms, (std::vector<Vector2Int>{{1, 3}, {0, 3}}));
        const auto heldAndBlocking = [&] {
            for (const Vector2Int cell : arms) {
                LevelTile tile;
                if (!kit.level->RuntimeTiles().TryElement(cell, tile) || tile.GameElement() != bus || tile.PassElement())
                    return false;
            }
            return true;
        };
        ASSERT_TRUE(heldAndBlocking());
        ASSERT_TRUE(BoardKit::Tap(mover));
        ASSERT_TRUE(BoardKit::Until([&] { return mover->IsRollbackMove(); }, 300));
        bool kept = true;
        ASSERT_TRUE(BoardKit::Until([&] {
            kept = kept && heldAndBlocking();
            return !mover->IsMoving();
        }, 600));
        EXPECT_TRUE(kept);
        EXPECT_TRUE(heldAndBlocking());
        EXPECT_TRUE(bus->SchoolBusModel()->leftArm->activeSelf());
    }
}
