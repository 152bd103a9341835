/*
 * Plays small boards drawn as text and checks how lucky boxes, arrow boards, decor and billboards
 * behave on them. A test loads a drawing through the kit, finds elements by column and row, then
 * taps a car or hands over a contact and steps frames until a condition holds. Results are read
 * from the elements, the level profile's playable state and the analytics lines. Two pools defined
 * here take the place of the static standInPool, one to supply decor models and one to lease
 * copies of templates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Assets/Scripts/Board/ElementArrowBoard.h"
#include "Assets/Scripts/Board/ElementBillboard.h"
#include "Assets/Scripts/Board/ElementDecor.h"
#include "Assets/Scripts/Board/ElementLuckyBox.h"
#include "Assets/Scripts/Profile/Settings/MigrateSetting.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/StackLog.h"
#include "Vantor/Core/Templates.h"
#include "tests/Assets/Scripts/Analytics/AnalyticsStage.h"
#include "tests/Assets/Scripts/Board/ObstacleKit.h"
#include "tests/Assets/Scripts/GameScene.h"

namespace {

using GameTests::BoardKit;
using GameTests::ObstacleKit;
using Quorvik::Engine::Direction2D;
using State = ProfileLevel::PlayableState;
using Vantor::Vector2Int;

// The kit has to be declared first, because the analytics stage takes the address of its user
// while it is being built. The constructor then joins the level profile and the statistics under
// that user, and sets level number 7, which the box records as its last shown level and which
// opens the analytics line.
class ObstaclesTest : public ::testing::Test {
protected:
    ObstacleKit kit;
    GameTests::AnalyticsStage analytics{&kit.user};
    std::shared_ptr<ProfileStatistics> statistics;
    ObstaclesTest() {
        Quorvik::Engine::StackLog errors = Quorvik::Engine::StackLog::Empty();
        statistics = ProfileStatistics::New(errors, int64_t{1700000000}, 1);
        kit.user.Init(Quorvik::Engine::StackLog::Empty(), "user", "name", "1.0.0", 1700000000, "",
                      {kit.profile, statistics});
        kit.profile->number = 7;
    }
    // A box in the middle of a road that a car below can leave by.
    ElementLuckyBox* LoadBox(const std::string& param) {
        // One column of five cells: the box is at row 1 and the car at row 3, facing up towards
        // it. The parameter is joined to the end of the box's code, so "|45" makes it "env:Road|V
        // obj:Lbx|Up|F|45" and an empty string adds no field. The result is null if no box stands
        // at that cell.
        kit.Load({".", "L", ".", "U", "."},
                 {{'.', "env:Road|V"}, {'L', "env:Road|V obj:Lbx|Up|F" + param}, {'U', "env:Road|V obj:CarS|Up|F"}},
                 5);
        return kit.At<ElementLuckyBox>(0, 1);
    }
};

}  // namespace

TEST_F(ObstaclesTest, LuckyBoxCountsFromItsParameterOrTheDefault) {
    struct Case {
        std::string param;
        float time;
    };
    // A missing parameter and an explicit 0 both give the default of 120 seconds; 45 is taken as
    // it is.
    for (const Case& c : {Case{"", 120.0f}, Case{"|0", 120.0f}, Case{"|45", 45.0f}}) {
        SCOPED_TRACE(c.param);
        // Each pass plays level 7 again, and a box is not spawned for the level number it was last
        // shown on. Without this reset the second and third cases would find no live box.
        statistics->LuckyBoxLastShownLevel(0);
        ElementLuckyBox* box = LoadBox(c.param);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->Spawned());
        EXPECT_FLOAT_EQ(box->TimeMax(), c.time);
        EXPECT_TRUE(box->Alive());
        EXPECT_TRUE(box->IsShown());
        EXPECT_EQ(statistics->LuckyBoxLastShownLevel(), 7);
    }
}

TEST_F(ObstaclesTest, LuckyBoxExpiresAndIsReportedOnce) {
    // The level name appears in the analytics line checked below.
    kit.profile->levelName = "main";
    ElementLuckyBox* box = LoadBox("|1");
    // The parameter gives the box one second, so it runs out by itself while frames are stepped.
    ASSERT_TRUE(BoardKit::Until([&] { return !box->Alive(); }, 200));
    EXPECT_FLOAT_EQ(box->TimeLeft(), 0.0f);
    EXPECT_FALSE(box->RuntimeCollide());
    // Further frames give an expired box the chance to report again; the exact one-line list below
    // would then fail.
    BoardKit::Frames(10);
    // Level 7, no info, the main track, one second of one, no coins.
    EXPECT_EQ(analytics.bus.Lines("lucky_box_result"), (std::vector<std::string>{"lucky_box_result 7  main 1 1 0 expired"}));
    // Gone once expired: a leaving car collects nothing.
    ElementVehicle* car = kit.Car(0, 3);
    // Marks the car as leaving by hand, so that the contact fails because the box has expired and
    // not because the car is standing still.
    car->RuntimeLive(false);
    ObstacleKit::Contact(box, car);
    EXPECT_FALSE(box->RuntimeCrash());
}

TEST_F(ObstaclesTest, LuckyBoxCollectedByALeavingCarWaitsForItsReward) {
    ElementLuckyBox* box = LoadBox("|45");
    ElementVehicle* car = kit.Car(0, 3);
    ObstacleKit::Contact(box, car);  // a standing car collects nothing
    EXPECT_TRUE(box->Alive());
    ASSERT_TRUE(BoardKit::Tap(car));
    // The same contact that did nothing before the tap now collects the box, so what counts is the
    // car's leaving and not the touch itself.
    ObstacleKit::Contact(box, car);
    EXPECT_FALSE(box->Alive());
    EXPECT_TRUE(box->RuntimeCrash());
    EXPECT_EQ(kit.profile->GetPlayableState(), State::LuckyBoxPendingReward);
    ASSERT_TRUE(BoardKit::Until([&] { return !car->IsMoving(); }));
    // The only car is gone by now, which would complete the level, but the unpaid box still holds
    // the state back.
    EXPECT_EQ(kit.profile->GetPlayableState(), State::LuckyBoxPendingReward);
    // Even a default-built cost settles the box, and the level then moves on to Completed.
    kit.profile->RewardLuckyBox(Quorvik::Engine::CostValue());
    EXPECT_EQ(kit.profile->GetPlayableState(), State::Completed);
    box->CoinsCollected(100);
    EXPECT_TRUE(box->Collected());
}

TEST_F(ObstaclesTest, LuckyBoxHidesUnderACollisionDriveAndShowsAgain) {
    // The upper car at row 0 blocks the lower one at row 4, and the box at row 2 lies between
    // them. The lower car therefore drives over the box, collides and rolls back instead of
    // leaving.
    kit.Load({"U", ".", "L", ".", "U", "."},
             {{'.', "env:Road|V"}, {'L', "env:Road|V obj:Lbx|Up|F"}, {'U', "env:Road|V obj:CarS|Up|F"}}, 5);
    ElementLuckyBox* box = kit.At<ElementLuckyBox>(0, 2);
    ElementVehicle* blocked = kit.Car(0, 4);
    ASSERT_TRUE(BoardKit::Tap(blocked));
    // The box hides at the tap itself, before any frame is stepped.
    EXPECT_FALSE(box->IsShown());
    ASSERT_TRUE(BoardKit::Until([&] { return !blocked->IsMoving(); }));
    EXPECT_TRUE(box->IsShown());
    // Being driven over by a car that does not leave neither uses up nor collects the box.
    EXPECT_TRUE(box->Alive());
    EXPECT_FALSE(box->RuntimeCrash());
}

TEST_F(ObstaclesTest, ReplayingTheSameLevelNumberShowsNoBox) {
    ElementLuckyBox* box = LoadBox("|45");
    ASSERT_TRUE(box->Spawned());
    // The first load recorded level 7 as the last shown, so a restart with the same number keeps
    // the element on the board but does not spawn it.
    kit.Restart(5, 0, true);
    // Looked up again so that the checks read the element the restarted level holds.
    box = kit.At<ElementLuckyBox>(0, 1);
    EXPECT_FALSE(box->Spawned());
    EXPECT_FALSE(box->Alive());
    EXPECT_FALSE(box->IsShown());
    // A different level number is enough to bring the box back.
    kit.profile->number = 8;
    kit.Restart(5, 0, true);
    EXPECT_TRUE(kit.At<ElementLuckyBox>(0, 1)->Spawned());
}

TEST(LuckyBoxTimerBubbleTest, PulsesOnlyInTheLastSeconds) {
    GameTests::GameScene scene;
    auto* object = Vantor::SceneObject::Create("bubble");
    auto* bubble = object->AddComponent<ElementLuckyBoxTimerBubble>();
    // The object is put together in code, so the text the bubble scales and fills has to be
    // attached by hand.
    bubble->timerText = Vantor::SceneObject::Create("Timer", object->transform())->AddComponent<Vantor::RichText>();
    // With 100 seconds left the text keeps its normal scale of 1; at 10.98 it is already in the
    // pulsing range and grows by 15 percent.
    bubble->UpdateTimer(100.0f);
    EXPECT_FLOAT_EQ(bubble->timerText->transform()->localScale().x, 1.0f);
    // Half way through a second the sine is at its top: the full pulse.
    bubble->UpdateTimer(10.98f);
    EXPECT_NEAR(bubble->timerText->transform()->localScale().x, 1.15f, 1e-4f);
    EXPECT_FALSE(bubble->timerText->text().empty());
    Vantor::Object::DestroyImmediate(object);
}

TEST_F(ObstaclesTest, ArrowBoardsTurnAcrossThePathOnly) {
    struct Case {
        const char* look;
        int32_t column;
        float angle;
    };
    // The arrow stands in the middle column at (1, 2), with the car below it at (1, 4) facing up.
    // Right sends the path's last point to column 2 and Left to column 0, while Up runs along the
    // path and leaves it in column 1. The angles show that the unturned picture is the one for
    // Left.
    for (const Case& c : {Case{"Right", 2, 180.0f}, Case{"Up", 1, -90.0f}, Case{"Left", 0, 0.0f}}) {
        SCOPED_TRACE(c.look);
        const std::string arrow = std::string("env:Road|V obj:AB|") + c.look;
        kit.Load({"...", "...", ".A.", "...", ".U."},
                 {{'.', "env:Road|V"}, {'A', arrow}, {'U', "env:Road|V obj:CarS|Up|F"}}, 5);
        auto* board = kit.At<ElementArrowBoard>(1, 2);
        ASSERT_NE(board, nullptr);
        // The board does not collide, so the car can drive over its cell and turn there.
        EXPECT_FALSE(board->RuntimeCollide());
        const auto expected = Vantor::Quaternion::Euler(0.0f, 0.0f, c.angle);
        // Measures the angle between the two rotations instead of comparing components, since one
        // rotation can be written as two different quaternions.
        EXPECT_LT(Vantor::Quaternion::Angle(board->arrowBoardRoot->localRotation(), expected), 0.01f);
        ElementVehicle* car = kit.Car(1, 4);
        ASSERT_TRUE(BoardKit::Tap(car));
        // The path is known right after the tap, so its end can be checked before the car has
        // moved along it.
        const auto& points = car->ElementValue().Points();
        ASSERT_FALSE(points.empty());
        EXPECT_EQ(points.back().x, c.column);
        // Lets the drive finish before the next case loads another board into the same kit.
        ASSERT_TRUE(BoardKit::Until([&] { return !car->IsMoving(); }));
    }
}

namespace {

// The global pool as the pool service gives it: an instance of any decor model template.
class ModelPool : public Quorvik::Engine::IPool {
public:
    // Loads each model template, asks match whether it is the one wanted and makes an instance
    // from its path. When nothing matches, instance stays null and the result is false.
    bool CreateObject(const Match& match, Vantor::SceneObject*& instance) override {
        instance = nullptr;
        for (const char* path : ElementDecor::ModelPaths()) {
            Vantor::SceneObject* made = Vantor::Templates::Load(path);
            if (made != nullptr && match(made)) instance = Vantor::Templates::Instantiate(path);
        }
        return instance != nullptr;
    }
    bool DestroyObject(Vantor::SceneObject* instance) override {
        Vantor::Object::Destroy(instance);
        return true;
    }
    // Offers no templates, so a caller can get a model from this pool through CreateObject alone.
    bool TryTemplateObject(const Match&, Vantor::SceneObject*& templateObject) override {
        templateObject = nullptr;
        return false;
    }
};

}  // namespace

TEST_F(ObstaclesTest, DecorShowsAModelOnlyWhileSwitchedOn) {
    ModelPool models;
    Quorvik::Engine::IPool* const standIn = Quorvik::Engine::IPool::standInPool;
    Quorvik::Engine::IPool::editorPool = &models;
    Quorvik::Engine::IPool::standInPool = &models;
    auto* asset = GameTests::GameScene::Asset<MigrateSetting>();
    ASSERT_NE(asset, nullptr);
    const ObstacleKit::Legend legend = {{'.', "env:Road|V"}, {'t', "env:Grass obj:Tree_0_ul|Up"},
                                        {'b', "env:Grass obj:BRD1|Up"}, {'#', "env:Grass"}};
    for (const bool enable : {false, true}) {
        SCOPED_TRACE(enable);
        // The switch is imported before the board is loaded, so the tree is set up with that value
        // in force.
        asset->ImportBundle(GameTests::Bundle(std::vector<std::pair<std::string, std::string>>{
            {"decor_config", enable ? "{\"enable\":true}" : "{\"enable\":false}"}}));
        kit.Load({"t.##", ".b##", "..##"}, legend, 5);
        auto* tree = kit.At<ElementDecor>(0, 0);
        ASSERT_NE(tree, nullptr);
        // The tree element exists in both passes; what the switch decides is whether it has a
        // model, which then hangs under rootModel.
        EXPECT_EQ(tree->model.get() != nullptr, enable);
        if (enable && tree->model) {
            EXPECT_EQ(tree->model->parent(), tree->rootModel.get());
        }
        // The cell's code says Up, yet the logic rotation is Down, with the switch off as well as
        // on.
        EXPECT_EQ(tree->LogicRotation(), Direction2D::Down);
        auto* billboard = kit.At<ElementBillboard>(1, 1);
        ASSERT_NE(billboard, nullptr);
        // No advertisement is ever available: the surface stays hidden and a tap passes on.
        EXPECT_FALSE(billboard->IsSurfaceShown());
        EXPECT_FALSE(billboard->ProcessTouch({}));
        // A tap on its cell is not taken: it goes on to whatever handles touches next.
        EXPECT_FALSE(kit.Touch(1, 1));
        EXPECT_FALSE(billboard->IsSurfaceShown());
    }
    Quorvik::Engine::IPool::editorPool = nullptr;
    Quorvik::Engine::IPool::standInPool = standIn;
}

TEST_F(ObstaclesTest, ALeavingCarDrivingThroughTheBoxCollectsIt) {
    ElementLuckyBox* box = LoadBox("|45");
    std::vector<State> states;
    ProfileLevel::OnPlayableStateChanged += [&](ProfileLevel*, State s) { states.push_back(s); };
    ASSERT_TRUE(BoardKit::Tap(kit.Car(0, 3)));
    // No contact is handed over here: the box is collected by the car's own drive through its
    // cell.
    ASSERT_TRUE(BoardKit::Until([&] { return box->RuntimeCrash(); }));
    ASSERT_FALSE(states.empty());
    // Checking the first recorded change shows that the pending reward is announced before any
    // completion the leaving car could cause.
    EXPECT_EQ(states.front(), State::LuckyBoxPendingReward);
}

namespace {

// The pool service's way of leasing: a copy of the loaded template, whose references into its
// own tree still point at the template until the element binds them again.
class CopyPool : public Quorvik::Engine::IPool {
public:
    // The member standIn takes the old static value in the initializer list, before the body puts
    // this pool in its place. The destructor puts the old value back, so nested pools have to end
    // in reverse order. Copying is deleted because a copy's destructor would restore the pointer a
    // second time.
    explicit CopyPool(Quorvik::Engine::IPool& templates) : templates(templates), standIn(standInPool) {
        standInPool = this;
    }
    ~CopyPool() override { standInPool = standIn; }
    CopyPool(const CopyPool&) = delete;
    CopyPool& operator=(const CopyPool&) = delete;

    bool CreateObject(const Match& match, Vantor::SceneObject*& instance) override {
        Vantor::SceneObject* found = nullptr;
        // The wrapped pool finds the template and this pool makes the copy. If no template
        // matches, nothing is instantiated and the instance is null.
        instance = templates.TryTemplateObject(match, found) ? Vantor::Object::Instantiate(found, nullptr, false) : nullptr;
        return instance != nullptr;
    }
    bool DestroyObject(Vantor::SceneObject* instance) override {
        Vantor::Object::Destroy(instance);
        return true;
    }
    bool TryTemplateObject(const Match& match, Vantor::SceneObject*& templateObject) override {
        return templates.TryTemplateObject(match, templateObject);
    }

private:
    // Held by reference, so the wrapped pool has to outlive this one; the test below passes the
    // fixture's kit.pool, which does.
    Quorvik::Engine::IPool& templates;
    Quorvik::Engine::IPool* standIn;
};

}  // namespace

// Copied elements answer their own contacts: a leaving car collects the box, and a bulldozer
// carrying the stone off the rail lets the train go.
TEST_F(ObstaclesTest, CopiedTemplatesMeetByRealContacts) {
    // Put in place before the board is loaded, so that the elements are leased as copies.
    CopyPool copies(kit.pool);
    ElementLuckyBox* box = LoadBox("|45");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(BoardKit::Tap(kit.Car(0, 3)));
    EXPECT_TRUE(BoardKit::Until([&] { return box->RuntimeCrash(); }));
    EXPECT_EQ(kit.profile->GetPlayableState(), State::LuckyBoxPendingReward);

    const ObstacleKit::Legend legend = {{'-', "env:Rail|H"}, {'R', "env:Rail|H obj:Trn|Right"},
                                        {'S', "env:Road|RV obj:Ema|Up"}, {'.', "env:Road|V"},
                                        {'B', "env:Road|V obj:Bld|Up|F"}, {'#', "env:Grass"}};
    // The train at (3, 2) faces right, straight at the stone at (4, 2), where the road crosses the
    // rail. The bulldozer waits two cells below the stone at (4, 4), facing up.
    kit.Load({"####.##", "####.##", "---RS--", "####.##", "####B##", "####.##"}, legend, 5);
    auto* train = kit.At<ElementTrain>(3, 2);
    ASSERT_NE(train, nullptr);
    // Gives the train 30 frames in which it could start; it stays put as long as the stone is
    // there. This makes its later movement the effect of the bulldozer's drive.
    BoardKit::Frames(30);
    EXPECT_FALSE(train->IsMoving());
    ASSERT_TRUE(BoardKit::Tap(kit.Car(4, 4)));
    EXPECT_TRUE(BoardKit::Until([&] { return train->IsMoving(); }));
}
