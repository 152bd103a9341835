/*
 * Checks the level's records, the data that holds them and the asset around it. Changes travel
 * upwards: a record's setter raises its own dirty event, and once the asset is enabled the level
 * data passes that on as its own. Road tiles raise only on a real change, while the element
 * setters tested here raise on each call. The other tests fix the order in which elements and road
 * patterns are listed.
 */
#include "Assets/Editor/LevelData.h"

#include <gtest/gtest.h>

#include "Assets/Editor/CarData.h"
#include "Assets/Editor/LevelAsset.h"
#include "Assets/Editor/LevelEditorAssets.h"
#include "Assets/Editor/LuckyBoxData.h"
#include "Assets/Editor/SchoolBusData.h"
#include "Assets/Editor/StoneData.h"

namespace {

using Quorvik::Engine::Direction2D;
using Shape = RoadTileData::RoadShape;

// Counts the notices of one event.
struct Counter {
    int count = 0;
    // The listener keeps a pointer to this counter, so the counter must stay where it is for as
    // long as the event can be raised.
    void Listen(Vantor::Event<>& event) { event.Add([this] { ++count; }); }
};

TEST(LevelDataTest, NewAssetHasTheDefaultSizeAndEmptyLists) {
    LevelAsset asset;
    ASSERT_NE(asset.Data, nullptr);
    EXPECT_EQ(asset.Data->Dimension, Vantor::Vector2Int(10, 12));
    EXPECT_TRUE(asset.Data->RoadTiles.empty());
    EXPECT_TRUE(asset.Data->Interactables.empty());
    EXPECT_TRUE(asset.Data->Cars.empty());
    EXPECT_TRUE(asset.Data->Decors.empty());
}

TEST(LevelDataTest, RoadTileSettersRaiseOnlyOnChange) {
    RoadTileData tile;
    Counter dirty;
    dirty.Listen(tile.MarkedDirty);
    // These are the values a new tile already has, so none of the calls counts as a change.
    tile.SetShape(Shape::Vertical);
    tile.SetOneWayDirection(RoadTileData::RoadOneWayDirection::None);
    tile.SetRailway(false);
    tile.SetCrosswalk(false);
    tile.SetCustomShape(false);
    EXPECT_EQ(dirty.count, 0);
    tile.SetShape(Shape::Cross);
    // Repeating the shape is silent; the first Cross and the railway make the two notices.
    tile.SetShape(Shape::Cross);
    tile.SetRailway(true);
    EXPECT_EQ(dirty.count, 2);
    EXPECT_EQ(tile.Shape(), Shape::Cross);
    EXPECT_TRUE(tile.Railway());
}

TEST(LevelDataTest, ElementSettersAlwaysRaise) {
    CarData car;
    Counter dirty;
    dirty.Listen(car.MarkedDirty());
    // Each setter is given the value the car already holds, and all three still raise.
    car.SetDirection(car.Direction());
    car.SetGoal(car.CarGoal());
    car.SetVehicleType(car.Type());
    EXPECT_EQ(dirty.count, 3);
    SchoolBusData bus;
    Counter arms;
    arms.Listen(bus.MarkedDirty());
    // Both arms are set in one call and share one notice.
    bus.SetArmSizes(2, 1);
    EXPECT_EQ(arms.count, 1);
    EXPECT_EQ(bus.LeftArmSize(), 2);
    EXPECT_EQ(bus.RightArmSize(), 1);
}

TEST(LevelDataTest, AllTileElementsListsDecorsThenCarsThenInteractables) {
    LevelData data;
    auto decor = std::make_shared<DecorData>();
    auto car = std::make_shared<CarData>();
    auto stone = std::make_shared<StoneData>();
    auto box = std::make_shared<LuckyBoxData>();
    // The lists are filled in the reverse of the expected order, so the result cannot simply
    // follow the order of assignment.
    data.Interactables = {stone, box};
    data.Cars = {car};
    data.Decors = {decor};
    const auto all = data.AllTileElements();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0], decor);
    EXPECT_EQ(all[1], car);
    EXPECT_EQ(all[2], stone);
    EXPECT_EQ(all[3], box);
}

TEST(LevelDataTest, EnabledAssetForwardsRecordChangesUntilDisabled) {
    LevelAsset asset;
    auto tile = std::make_shared<RoadTileData>();
    auto car = std::make_shared<CarData>();
    auto stone = std::make_shared<StoneData>();
    asset.Data->RoadTiles = {tile};
    asset.Data->Cars = {car};
    asset.Data->Interactables = {stone};
    Counter level;
    level.Listen(asset.Data->MarkedDirty);
    // The records are already in their lists when the asset subscribes to them.
    asset.OnEnable();
    tile->SetShape(Shape::Horizontal);
    tile->SetShape(Shape::Horizontal);
    car->SetDirection(Direction2D::Left);
    stone->MarkDirty();
    // One each for the tile, the car and the stone; the repeated Horizontal adds none.
    EXPECT_EQ(level.count, 3);
    asset.OnDisable();
    car->SetDirection(Direction2D::Up);
    tile->SetShape(Shape::Cross);
    EXPECT_EQ(level.count, 3);
}

TEST(LevelDataTest, RecordOutlivingItsLevelDataRaisesSafely) {
    auto car = std::make_shared<CarData>();
    {
        LevelData data;
        data.Cars = {car};
        data.Subscribe();
    }
    // The level data that subscribed is gone, but the car lives on through its shared pointer.
    // Raising must no longer reach the destroyed data.
    car->SetGoal(CarGoalType::Left);
    EXPECT_EQ(car->CarGoal(), CarGoalType::Left);
}

TEST(LevelDataTest, RoadShapePatternsAreTheEnabledOnesLastFirst) {
    LevelEditorAssets assets;
    for (const char* comment : {"a", "b", "c"}) {
        RoadTopologyPattern pattern;
        pattern.comment = comment;
        assets.roadTopologyPatterns.push_back(pattern);
    }
    // With "b" off, "a" and "c" remain, and last first makes that "c", "a".
    assets.roadTopologyPatterns[1].enabled = false;
    const auto patterns = assets.GetRoadShapePatterns();
    ASSERT_EQ(patterns.size(), 2u);
    EXPECT_EQ(patterns[0].comment, "c");
    EXPECT_EQ(patterns[1].comment, "a");
    // Creating an assets object does not by itself make it the shared instance.
    EXPECT_EQ(LevelEditorAssets::Instance(), nullptr);
}

}  // namespace
