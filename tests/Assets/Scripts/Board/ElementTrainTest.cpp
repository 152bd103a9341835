#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Assets/Scripts/Board/ElementCarriage.h"
#include "Assets/Scripts/Board/ElementStone.h"
#include "Assets/Scripts/Board/ElementTrain.h"
#include "Assets/Scripts/Board/TrainSounds.h"
#include "Pelvane/Sound/SoundManager.h"
#include "Runtime/Engine/Types/LayerType.h"
#include "tests/Assets/Scripts/Board/ObstacleKit.h"

namespace {

using GameTests::BoardKit;
using GameTests::ObstacleKit;
using State = ProfileLevel::PlayableState;

// '=' rail, 'T' a train looking up, 'C' a carriage looking up, 'c' a carriage looking up on a
// road cell, 'U' a car looking up on a road over rail, '.' road, 'x' road over rail, 'S' a stone on it,
// 'B' a bulldozer looking up.
const ObstacleKit::Legend Legend = {
    {'=', "env:Rail|V"},
    {'T', "env:Rail|V obj:Trn|Up"},
    {'C', "env:Rail|V obj:Crg|Up"},
    {'c', "env:Road|V obj:Crg|Up"},
    {'U', "env:Road|RV obj:CarS|Up|F"},
    {'.', "env:Road|V"},
    {'-', "env:Rail|H"},
    {'R', "env:Rail|H obj:Trn|Right"},
    {'x', "env:Road|RV"},
    {'S', "env:Road|RV obj:Ema|Up"},
    {'B', "env:Road|V obj:Bld|Up|F"},
};

class TrainTest : public ::testing::Test {
protected:
    ObstacleKit kit;
    std::vector<GUILevelWarningReason> warnings;
    TrainTest() {
        Level::OnWarningSent += [this](GUILevelWarningReason reason) { warnings.push_back(reason); };
    }
    bool Gone(Element* element) {
        return BoardKit::Until([element] { return !element->RuntimeLive(); });
    }
};

// A lone bulldozer-like element: its blade is an empty child, as a loaded model gives.
class Blade : public Element {
public:
    bool IsTemplateFor(ElementType) const override { return false; }
    Vantor::Transform* BuilderTransform() override { return blade.get(); }
    Vantor::Ref<Vantor::Transform> blade;

    // A driving bulldozer that carries nothing.
    static Blade* Make() {
        auto* object = Vantor::SceneObject::Create("Bulldozer");
        auto* made = object->AddComponent<Blade>();
        made->runtimeType = ElementType::Bulldozer;
        made->runtimeCollide = true;
        made->blade = Vantor::SceneObject::Create("Blade", object->transform())->transform();
        return made;
    }
};

}  // namespace

TEST_F(TrainTest, NothingAheadLeavesAtTwiceTheTopSpeedWithoutBraking) {
    kit.Load({"=", "=", "T", "=", "=", "=", "="}, Legend, 5);
    auto* train = kit.At<ElementTrain>(0, 2);
    ASSERT_NE(train, nullptr);
    EXPECT_TRUE(train->IsMoving());  // the level's start sent it
    float top = 0.0f;
    bool braked = false, awayWhileMoving = false;
    ASSERT_TRUE(BoardKit::Until([&] {
        top = std::max(top, train->CurrentSpeed());
        braked = braked || train->IsBrakingStarted();
        awayWhileMoving = awayWhileMoving || (!train->RuntimeLive() && train->IsMoving());
        return !train->IsMoving();
    }));
    EXPECT_FALSE(braked);
    EXPECT_TRUE(awayWhileMoving);  // gone once its model left the bounds
    EXPECT_FALSE(train->RuntimeLive());
    EXPECT_NEAR(top, 2.0f * train->Tuning().MaxSpeed(), 0.01f);
    EXPECT_FALSE(kit.level->ContainsTrain());
    EXPECT_EQ(train->audio->moveAwayPlayer->Plays(), 1);
    EXPECT_EQ(train->audio->brakePlayer->Plays(), 0);
    EXPECT_EQ(kit.profile->GetPlayableState(), State::Completed);
}

TEST_F(TrainTest, LiveCarAheadKeepsItStillAndATapWarns) {
    kit.Load({"=", "U", "=", "T", "=", "=", "="}, Legend, 5);
    auto* train = kit.At<ElementTrain>(0, 3);
    BoardKit::Frames(30);
    EXPECT_FALSE(train->IsMoving());
    EXPECT_EQ(train->LogicPosition(), Vantor::Vector2Int(0, 3));
    EXPECT_TRUE(kit.Touch(0, 4));
    EXPECT_EQ(warnings, std::vector<GUILevelWarningReason>{GUILevelWarningReason::TrainTouched});
}

TEST_F(TrainTest, RunsToTheLastFreeCellBeforeACarAndBrakes) {
    kit.Load({"x", "U", "=", "=", "=", "T", "=", "=", "="}, Legend, 5);
    auto* train = kit.At<ElementTrain>(0, 5);
    ASSERT_TRUE(train->IsMoving());
    // Braking begins a cell before the end (the defaults end a move before braking would).
    auto tuning = std::make_shared<TrainSettings>();
    tuning->brakingDistance = 1.0f;
    train->settings = tuning;
    ASSERT_TRUE(BoardKit::Until([&] { return !train->IsMoving(); }));
    EXPECT_EQ(train->LogicPosition(), Vantor::Vector2Int(0, 3));
    EXPECT_TRUE(train->RuntimeLive());
    EXPECT_EQ(train->audio->brakePlayer->Plays(), 1);
    EXPECT_EQ(train->root->localPosition(), Vantor::Vector3::zero);
    // Its claim moved with it: the cells it left hold nothing.
    LevelTile tile;
    ASSERT_TRUE(kit.level->RuntimeTiles().TryElement(Vantor::Vector2Int(0, 7), tile));
    EXPECT_FALSE(tile.HasElement());
    ASSERT_TRUE(kit.level->RuntimeTiles().TryElement(Vantor::Vector2Int(0, 3), tile));
    EXPECT_EQ(tile.GameElement(), train);
    // The car leaves: the train follows it off the board.
    ASSERT_TRUE(BoardKit::Tap(kit.Car(0, 1)));
    EXPECT_TRUE(Gone(train));
}

TEST_F(TrainTest, AnotherTrainsCarriageDoesNotStopIt) {
    // The carriage looks up with no train ahead of it: it never moves.
    kit.Load({"=", "C", "=", "=", "=", "T", "=", "=", "="}, Legend, 5);
    auto* train = kit.At<ElementTrain>(0, 5);
    auto* carriage = kit.At<ElementCarriage>(0, 1);
    EXPECT_EQ(carriage->Train(), nullptr);
    EXPECT_TRUE(Gone(train));
    EXPECT_FALSE(carriage->IsMoving());
    EXPECT_TRUE(carriage->RuntimeLive());
    EXPECT_EQ(kit.profile->GetPlayableState(), State::Playable);  // a live carriage is left
}

TEST_F(TrainTest, CarriagesFollowOnlyFromRailCells) {
    struct Case {
        char tail;
        bool follows;
    };
    for (const Case c : {Case{'C', true}, Case{'c', false}}) {
        SCOPED_TRACE(c.tail);
        kit.Load({"=", "T", "=", "=", "=", std::string(1, c.tail), "=", "=", "="}, Legend, 5);
        auto* train = kit.At<ElementTrain>(0, 1);
        auto* carriage = kit.At<ElementCarriage>(0, 5);
        ASSERT_EQ(carriage->Train(), train);
        EXPECT_TRUE(Gone(train));
        EXPECT_EQ(Gone(carriage), c.follows);
    }
}

TEST_F(TrainTest, AStoneBlocksUntilABulldozerPicksUpItsModel) {
    // The rail runs across row 2; the stone stands where the road crosses it.
    const ObstacleKit::Legend legend = {{'-', "env:Rail|H"}, {'R', "env:Rail|H obj:Trn|Right"},
                                        {'S', "env:Road|RV obj:Ema|Up"}, {'.', "env:Road|V"}, {'#', "env:Grass"}};
    kit.Load({"####.##", "####.##", "---RS--", "####.##", "####.##"}, legend, 5);
    auto* train = kit.At<ElementTrain>(3, 2);
    auto* stone = kit.At<ElementStone>(4, 2);
    ASSERT_NE(stone, nullptr);
    BoardKit::Frames(30);
    EXPECT_FALSE(train->IsMoving());

    // A bulldozer's plan claims the stone: it still blocks.
    stone->RuntimeLive(false);
    ElementVehicle::OnAwayStart.Raise();
    BoardKit::Frames(30);
    EXPECT_FALSE(train->IsMoving());

    Blade* blade = Blade::Make();
    int32_t evacuations = 0;
    ElementStone::ViewEvacuationStarted += [&] { ++evacuations; };
    ObstacleKit::Contact(stone, blade);
    EXPECT_TRUE(stone->IsViewEvacuated());
    EXPECT_EQ(evacuations, 1);
    EXPECT_EQ(stone->model->parent(), blade->blade.get());
    EXPECT_TRUE(train->IsMoving());
    EXPECT_TRUE(Gone(train));
}

TEST_F(TrainTest, ALiveStoneRidesWithoutEvacuatingAndOneBladeTakesOneStone) {
    const ObstacleKit::Legend legend = {{'S', "env:Road|V obj:Ema|Up"}, {'.', "env:Road|V"}};
    kit.Load({".", "S", ".", "S", "."}, legend, 5);
    auto* first = kit.At<ElementStone>(0, 1);
    auto* second = kit.At<ElementStone>(0, 3);
    Blade* blade = Blade::Make();
    int32_t evacuations = 0;
    ElementStone::ViewEvacuationStarted += [&] { ++evacuations; };
    ObstacleKit::Contact(first, blade);
    EXPECT_EQ(first->model->parent(), blade->blade.get());
    EXPECT_FALSE(first->IsViewEvacuated());
    EXPECT_EQ(evacuations, 0);
    second->RuntimeLive(false);
    ObstacleKit::Contact(second, blade);
    EXPECT_TRUE(second->IsModelHome());  // the blade already carries one
    EXPECT_FALSE(second->IsViewEvacuated());

    // The contact ends while the bulldozer still drives: the stone stays on it; once it stands
    // again the stone goes home.
    ObstacleKit::Contact(first, blade, false);
    EXPECT_FALSE(first->IsModelHome());
    blade->runtimeCollide = false;
    ObstacleKit::Contact(first, blade, false);
    EXPECT_TRUE(first->IsModelHome());
}

TEST_F(TrainTest, ARidingStoneGoesHomeWhenTheBoardIsTakenDown) {
    const ObstacleKit::Legend legend = {{'S', "env:Road|V obj:Ema|Up"}, {'.', "env:Road|V"}};
    kit.Load({".", "S", "."}, legend, 5);
    auto* stone = kit.At<ElementStone>(0, 1);
    Blade* blade = Blade::Make();
    ObstacleKit::Contact(stone, blade);
    ASSERT_FALSE(stone->IsModelHome());
    kit.level->Runtime(nullptr);
    EXPECT_TRUE(stone->IsModelHome());
    EXPECT_EQ(blade->blade->childCount(), 0);
    EXPECT_EQ(stone->model->sceneObject()->layer(), Quorvik::Engine::LayerType::Default().Index());
}

TEST_F(TrainTest, ABulldozerDrivingThroughTheStoneReleasesTheTrain) {
    const ObstacleKit::Legend legend = {{'-', "env:Rail|H"}, {'R', "env:Rail|H obj:Trn|Right"},
                                        {'S', "env:Road|RV obj:Ema|Up"}, {'.', "env:Road|V"},
                                        {'B', "env:Road|V obj:Bld|Up|F"}, {'#', "env:Grass"}};
    kit.Load({"####.##", "####.##", "---RS--", "####.##", "####B##", "####.##"}, legend, 5);
    auto* train = kit.At<ElementTrain>(3, 2);
    auto* stone = kit.At<ElementStone>(4, 2);
    BoardKit::Frames(30);
    ASSERT_FALSE(train->IsMoving());
    ASSERT_TRUE(BoardKit::Tap(kit.Car(4, 4)));
    EXPECT_FALSE(stone->RuntimeLive());  // claimed by the plan
    ASSERT_TRUE(BoardKit::Until([&] { return stone->IsViewEvacuated(); }));
    EXPECT_FALSE(stone->IsModelHome());
    EXPECT_TRUE(Gone(train));
}

namespace {

// The train's library sounds through the scene's sound manager: the start and the run off the
// board together, the run until the train is away; braking stops the run.
TEST_F(TrainTest, TheTrainPlaysTheLibrarysStartRunAndBrakeSounds) {
    auto* sound = Vantor::SceneObject::Create("SoundManager");
    sound->SetActive(false);
    sound->AddComponent<Pelvane::Sound::SoundManager>()->audioMixer = TrainSounds::Mixer();
    sound->SetActive(true);
    kit.Load({"=", "=", "T", "=", "=", "=", "="}, Legend, 5);
    auto* train = kit.At<ElementTrain>(0, 2);
    ASSERT_NE(train, nullptr);
    ASSERT_TRUE(train->IsMoving());
    EXPECT_EQ(train->audio->Playing(), (std::vector<std::string>{"start", "moving away"}));
    bool running = true;
    BoardKit::Until([&] {
        const auto playing = train->audio->Playing();
        if (train->RuntimeLive())
            running = running && std::find(playing.begin(), playing.end(), "moving away") != playing.end();
        return !train->IsMoving();
    });
    EXPECT_TRUE(running);
    const auto away = train->audio->Playing();
    EXPECT_EQ(std::find(away.begin(), away.end(), "moving away"), away.end());

    kit.Load({"x", "U", "=", "=", "=", "T", "=", "=", "="}, Legend, 5);
    train = kit.At<ElementTrain>(0, 5);
    auto tuning = std::make_shared<TrainSettings>();
    tuning->brakingDistance = 1.0f;
    train->settings = tuning;
    ASSERT_TRUE(BoardKit::Until([&] { return train->IsBrakingStarted(); }));
    const auto braking = train->audio->Playing();
    EXPECT_NE(std::find(braking.begin(), braking.end(), "braking"), braking.end());
    EXPECT_EQ(std::find(braking.begin(), braking.end(), "moving"), braking.end());
    Vantor::Object::DestroyImmediate(sound);
}

}  // namespace
