/*
 * Pins down the board's small value types without loading a level: element and goal codes,
 * footprints, turns, shape conversions and what a tile allows. Most checks call static helpers on
 * enum values. The last test builds tiles by hand and puts one real element on a tile, to show how
 * the tile's answers follow that element's state.
 */
#include <gtest/gtest.h>

#include "Assets/Scripts/Board/Settings/ElementType.h"
#include "Assets/Scripts/Board/Settings/GoalType.h"
#include "Assets/Scripts/Board/LevelTile.h"
#include "Assets/Scripts/Board/Settings/ShapeType.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

using Quorvik::Engine::DevCapture;
using Quorvik::Engine::Direction2D;

TEST(BoardCellsTest, FootprintsAndKindTests) {
    struct Case {
        int value;
        Vantor::Vector2Int size;
        bool car;
    };
    // Raw numbers are cast to the enum, so the table also fixes the numeric values. Footprint and
    // kind are separate facts: 16 and 18 both cover 1 by 3 cells, yet 16 is a car and 18 is not.
    const Case cases[] = {{0, {0, 0}, false},   {1, {1, 2}, true},    {2, {1, 3}, true},  {8, {1, 3}, true},
                          {10, {1, 1}, false},  {13, {1, 4}, false},  {16, {1, 3}, true}, {18, {1, 3}, false},
                          {20, {2, 2}, false},  {23, {5, 2}, false},  {50, {0, 0}, false}, {101, {1, 1}, false},
                          {139, {1, 1}, false}, {140, {0, 0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const auto type = static_cast<ElementType>(c.value);
        EXPECT_EQ(ElementTypeExtension::SizeTiles(type), c.size);
        EXPECT_EQ(ElementTypeExtension::IsCar(type), c.car);
    }
    EXPECT_TRUE(ElementTypeExtension::IsTrain(ElementType::Carriage));
    EXPECT_TRUE(ElementTypeExtension::IsEmpty(ElementType::None));
}

TEST(BoardCellsTest, CodesAreExactAndCaseSensitive) {
    ElementType type{};
    EXPECT_TRUE(ElementTypeExtension::ExtTryToElement("CarB_SB", type));
    EXPECT_EQ(type, ElementType::SchoolBus);
    EXPECT_FALSE(ElementTypeExtension::ExtTryToElement("cars", type));
    // A failed lookup overwrites the output: type held SchoolBus from the call before and is None
    // now.
    EXPECT_EQ(type, ElementType::None);
    GoalType goal{};
    EXPECT_TRUE(GoalTypeExtension::ExtTryToGoal("N15", goal));
    EXPECT_EQ(goal, GoalType::N15);
    EXPECT_FALSE(GoalTypeExtension::ExtTryToGoal("r1", goal));
}

TEST(BoardCellsTest, GoalTurnsAndDistances) {
    // A two-part goal turns by its first part: LeftRight takes Up to Left, and RightLeft takes
    // Left to Up. A goal that counts cells keeps the direction.
    EXPECT_EQ(GoalTypeExtension::Turn(GoalType::LeftRight, Direction2D::Up), Direction2D::Left);
    EXPECT_EQ(GoalTypeExtension::Turn(GoalType::RightLeft, Direction2D::Left), Direction2D::Up);
    EXPECT_EQ(GoalTypeExtension::Turn(GoalType::N3, Direction2D::Up), Direction2D::Up);
    EXPECT_EQ(GoalTypeExtension::Distance(GoalType::N15), 15);
    EXPECT_EQ(GoalTypeExtension::Distance(GoalType::Forward), 0);
    // The type asked about is left out of its own list, so Right gets four others, while N1, not a
    // turn itself, gets all five.
    EXPECT_EQ(GoalTypeExtension::AllTypes(GoalType::Right),
              (std::vector<GoalType>{GoalType::Forward, GoalType::Right2, GoalType::Left, GoalType::Left2}));
    EXPECT_EQ(GoalTypeExtension::AllTypes(GoalType::N1).size(), 5u);
    // The draw is random, so one pass proves little. If Left were one of five equal choices, fifty
    // draws would miss it about once in 70,000 runs.
    for (int i = 0; i < 50; ++i) EXPECT_NE(GoalTypeExtension::RandomTurn(GoalType::Left), GoalType::Left);
}

TEST(BoardCellsTest, ShapeConversionsWarnForShapesWithoutRail) {
    DevCapture capture;
    EXPECT_EQ(ShapeTypeExtension::ToRoadShape(ShapeType::RH), ShapeType::H);
    EXPECT_EQ(ShapeTypeExtension::ToRailShape(ShapeType::RH), ShapeType::V);
    EXPECT_EQ(ShapeTypeExtension::ToRailShape(ShapeType::X), ShapeType::None);
    // Warnings reach the capture through the main thread's queue, so it is drained before reading.
    // The exact one-entry list also shows that both RH conversions stayed silent.
    Vantor::MainThread::Drain();
    EXPECT_EQ(capture.Texts(), (std::vector<std::string>{"[ShapeTypeExtension]:Unable to convert X shape to rail shape"}));
    EXPECT_TRUE(ShapeTypeExtension::IsLegacy(ShapeType::TU));
    EXPECT_FALSE(ShapeTypeExtension::IsLegacy(ShapeType::RV));
    EXPECT_TRUE(ShapeTypeExtension::IsUnique(ShapeType::CV));
}

namespace {
struct Car : Element {
    bool IsTemplateFor(ElementType type) const override { return ElementTypeExtension::IsCar(type); }
};
}  // namespace

TEST(BoardCellsTest, TileDrivingRailsAndElements) {
    // The last argument is the one-way direction; nullopt leaves a road open to all four. Grass
    // and rail refuse every direction even without one.
    const LevelTile oneWay(EnvironmentType::Road, {0, 0}, ShapeType::V, {}, nullptr, Direction2D::Left);
    const LevelTile twoWay(EnvironmentType::Road, {0, 0}, ShapeType::V, {}, nullptr, std::nullopt);
    const LevelTile grass(EnvironmentType::Grass, {0, 0}, ShapeType::None, {}, nullptr, std::nullopt);
    const LevelTile rail(EnvironmentType::Rail, {0, 0}, ShapeType::H, {}, nullptr, std::nullopt);
    for (Direction2D d : {Direction2D::Up, Direction2D::Right, Direction2D::Down, Direction2D::Left}) {
        EXPECT_EQ(oneWay.CanDrive(d), d == Direction2D::Left);
        EXPECT_TRUE(twoWay.CanDrive(d));
        EXPECT_FALSE(grass.CanDrive(d));
        EXPECT_FALSE(rail.CanDrive(d));
    }
    // The shape decides here: a Road tile counts as rail when its shape is RV, but not when it is
    // X.
    EXPECT_TRUE(LevelTile(EnvironmentType::Road, {}, ShapeType::RV, {}, nullptr, std::nullopt).IsRail());
    EXPECT_FALSE(LevelTile(EnvironmentType::Road, {}, ShapeType::X, {}, nullptr, std::nullopt).IsRail());

    auto* object = Vantor::SceneObject::Create("car");
    Element* car = object->AddComponent<Car>();
    car->runtimeType = ElementType::Vehicle;
    car->runtimeLive = false;  // crashed: no longer in play
    // The tile keeps a reference to the element, so the later changes to runtimeLive show through
    // held although it is const.
    const LevelTile held = twoWay.New(Vantor::Ref<Element>(car));
    EXPECT_TRUE(held.HasElement());
    EXPECT_TRUE(held.PassElement());
    EXPECT_EQ(held.TypeElement(), ElementType::Vehicle);
    Element* found = nullptr;
    // False means that the element is not live, yet found is still filled in; callers must check
    // the result, not the pointer.
    EXPECT_FALSE(held.TryElement(found));
    EXPECT_EQ(found, car);
    car->runtimeLive = true;
    EXPECT_FALSE(held.PassElement());
    EXPECT_TRUE(held.TryElement(found));
    // Once its object is destroyed, the tile's reference reads as empty, so the tile reports no
    // element and type None. The raw pointers car and found must not be used from here on.
    Vantor::Object::DestroyImmediate(object);
    EXPECT_FALSE(held.HasElement());
    EXPECT_EQ(held.TypeElement(), ElementType::None);
}
