/*
 * Runs the car steps of TutorialBlockTrevalo on a kit board, with a recording overlay and a
 * hand-picked level in place of the running game's. The fixture attaches the overlay to the block
 * and lets the block fill an action table. A test then loads a board, calls an action by its name
 * and steps frames. Results are read from three places: the moves the overlay recorded, the state
 * of the hand object, and the block's callback members, which tell whether a step is still
 * pending. The last test stands apart and looks the block up in the static type table.
 */
#include "Assets/Scripts/Board/TutorialBlockTrevalo.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Engine/App/Static/StaticTypes.h"
#include "Runtime/Engine/Camera/CameraVantor.h"
#include "Runtime/Engine/GUI/GUICamera.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/Tutorial/TutorialSettings.h"
#include "Vantor/UI/GraphicRaycaster.h"
#include "Vantor/UI/RectTransform.h"
#include "tests/Assets/Scripts/Board/BoardKit.h"
#include "tests/Runtime/Engine/GUI/GUICameraKit.h"

namespace {

using GameTests::BoardKit;
using Quorvik::Engine::Tutorial;

// An overlay that holds one hand animation and records the step moves.
class HandLayer : public Tutorial::ITutorialLayer {
public:
    // The one container FindObject answers for; the fixture points it at its canvas.
    Vantor::RectTransform* animations = nullptr;
    Vantor::Transform* hand = nullptr;
    // Kept in call order, so a test compares the whole history and an extra or repeated move fails
    // it too.
    std::vector<std::string> moves;

    Quorvik::Engine::GUIButton* Background() const override { return nullptr; }
    Quorvik::Engine::GUIButton* SkipButton() const override { return nullptr; }
    Quorvik::Engine::AbstractAnimation* SkipAnimation() const override { return nullptr; }
    Vantor::RectTransform* Animations() const override { return animations; }
    Vantor::RectTransform* Avatars() const override { return nullptr; }
    Vantor::RectTransform* Bubbles() const override { return nullptr; }
    Quorvik::Engine::AbstractAnimation* AvatarAnimation() const override { return nullptr; }
    Quorvik::Engine::AbstractAnimation* BubbleAnimation() const override { return nullptr; }
    // Clears the out pointer as well as returning false, so a caller that ignores the result finds
    // null.
    bool TryProfile(Tutorial::ITutorialProfile*& profile) const override {
        profile = nullptr;
        return false;
    }
    void StepSkip(const Tutorial::Step&) override { moves.push_back("skip"); }
    void StepNext(const Tutorial::Step&) override { moves.push_back("next"); }
    // The target is kept in the text: a warp to step 9 is recorded as "warp 9", so a wrong target
    // shows up as a wrong move.
    void StepWarp(const Tutorial::Step&, int32_t warp) override { moves.push_back("warp " + std::to_string(warp)); }
    void StepWait(const Tutorial::Step&) override { moves.push_back("wait"); }
    bool AllElements(const std::string&, const Tutorial::Elements*&) const override { return false; }
    bool FindCurrent(const std::string&, Vantor::Transform*&) const override { return false; }
    bool FindCurrent(const std::string&, const std::string&, Vantor::Transform*&) const override { return false; }
    bool FindElement(const std::string&, const std::string&, const std::string&, Vantor::Transform*&) const override {
        return false;
    }
    // Finds by container and exact name: "Hand" under animations gives the hand, while "Finger" or
    // another container gives null and false. Whether the hand is active is not looked at, so it
    // can be found while still hidden.
    bool FindObject(Vantor::Transform* container, const std::string& name, Vantor::Transform*& result) const override {
        result = container == animations && hand != nullptr && hand->sceneObject()->name() == name ? hand : nullptr;
        return result != nullptr;
    }
    void ActiveElement(Vantor::Transform*, bool) override {}
    void InteractElement(Vantor::Transform*, bool) override {}
    void BacklightElement(Vantor::Transform*, bool) override {}
    bool AddFollowElement(Vantor::Transform*) override { return false; }
    bool RemoveFollowElement(Vantor::Transform*) override { return false; }
    void OnlyElement(Vantor::RectTransform*) override {}
    bool LayerAlive() const override { return true; }
};

// The block on the kit's board instead of the level manager's.
class BoardBlock : public TutorialBlockTrevalo {
public:
    ::Level* board = nullptr;

protected:
    ::Level* CurrentLevel() const override { return board; }
};

// A train whose movement the test switches.
class StubTrain : public ElementTrainBase {
public:
    // Set before the action to make the block wait, and cleared later to let it go on.
    bool moving = false;
    bool IsMoving() const override { return moving; }
    void OnTriggerEnterProxy(Quorvik::Engine::ColliderProxy*, Vantor::Collider*) override {}
    void OnTriggerExitProxy(Quorvik::Engine::ColliderProxy*, Vantor::Collider*) override {}
    bool IsTemplateFor(ElementType) const override { return false; }
};

// Wires the block to the kit's level, the overlay and two cameras before the test body runs.
// Boards are loaded by the tests themselves, after the wiring.
class TutorialBlockTrevaloTest : public ::testing::Test {
protected:
    BoardKit kit;
    // Declared before the block, so it is destroyed after the fixture's own reference to the block
    // is dropped.
    HandLayer layer;
    std::shared_ptr<BoardBlock> block = std::make_shared<BoardBlock>();
    TutorialBlockTrevalo::ActionTable actions;
    Vantor::Transform* hand = nullptr;

    TutorialBlockTrevaloTest() {
        auto* canvas = Vantor::SceneObject::Create<Vantor::RectTransform>("Animations", nullptr);
        layer.animations = canvas->GetComponent<Vantor::RectTransform>();
        auto* pointer = Vantor::SceneObject::Create<Vantor::RectTransform>("Hand", canvas->transform());
        // Starts hidden, so a hand found active later was turned on by the block.
        pointer->SetActive(false);
        hand = layer.hand = pointer->transform();
        // Taken once, before a test calls Load, so the tests count on the kit loading its boards
        // into this same level object.
        block->board = kit.level;
        block->Layer(&layer);
        block->Actions(actions);
        Cameras();
    }
    // The destructor body runs before the members are destroyed, so the block lets go of the
    // overlay while it still exists.
    ~TutorialBlockTrevaloTest() override { block->Layer(nullptr); }

    // The interface camera before the canvas plane and the game camera looking down on the board.
    static void Cameras() {
        auto* ui = Vantor::SceneObject::Create("UICamera");
        Quorvik::Engine::MakeCamera(ui);
        ui->AddComponent<Vantor::GraphicRaycaster>();
        ui->AddComponent<Quorvik::Engine::GUICamera>();
        auto* game = Vantor::SceneObject::Create("GameCamera");
        // Kept inactive while it is put together, so the camera component has its cameraMain by
        // the time the object turns active.
        game->SetActive(false);
        Vantor::Camera* camera = Quorvik::Engine::MakeCamera(game);
        camera->SetOrthographicSize(20.0f);
        game->transform()->SetLocalPosition({0, 30, 0});
        // A quarter turn about x tips the view from level to straight down, from the height of 30
        // set above.
        game->transform()->SetLocalRotation(Vantor::Quaternion::Euler(90, 0, 0));
        game->AddComponent<Quorvik::Engine::CameraVantor>()->cameraMain = camera;
        game->SetActive(true);
    }
    // Keys and values pair up by index: {"animation", "opt_animation_scale_x"} with {"Hand", "-1"}
    // names the hand and mirrors it. The step number is fixed at 5, apart from the warp targets 9
    // and 3 used in the tests.
    static Tutorial::Step Step(const std::string& action, std::vector<std::string> keys, std::vector<std::string> values) {
        auto step = std::make_shared<Quorvik::Engine::TutorialSettings::SequenceNewbie>();
        step->step = 5;
        step->action = action;
        step->keys = std::move(keys);
        step->values = std::move(values);
        return step;
    }
    // Steps one frame at a time, the kit first and the block second, so the block's Update sees
    // the board as that frame left it and gets that frame's delta.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            BoardKit::Frames(1);
            block->Update(Vantor::Time::deltaTime());
        }
    }
};

// The same step is played twice: with the car standing it goes "next", and once the car has been
// sent off it warps to the step named in its values.
TEST_F(TutorialBlockTrevaloTest, CheckCarGoesOnWhileAVehicleIsLeftAndJumpsOnceAllLeft) {
    // A drawing is read as Car(column, row), both from 0 and with rows counted from the first
    // string, so the U here is Car(1, 1).
    kit.Load({"#.#", "#U#", "#.#"}, 5);
    actions["CheckCar"](Step("CheckCar", {"step"}, {"9"}));
    ASSERT_TRUE(BoardKit::Tap(kit.Car(1, 1)));
    // The car still stands in its cells while it drives off, no longer live.
    actions["CheckCar"](Step("CheckCar", {"step"}, {"9"}));
    // The tile is still filled, so the warp cannot have come from an empty cell: a car driving off
    // no longer counts as left.
    EXPECT_NE(kit.level->RuntimeTiles()[Vantor::Vector2Int(1, 1)].GameElement(), nullptr);
    EXPECT_EQ(layer.moves, (std::vector<std::string>{"next", "warp 9"}));
}

// A car stands on the board in the first two calls, so a missing or non-numeric step value skips
// even where a good one would have given "next". In the third the value is fine and the level is
// null.
TEST_F(TutorialBlockTrevaloTest, CheckCarWithoutANumericStepOrBoardSkips) {
    kit.Load({"#.#", "#U#", "#.#"}, 5);
    actions["CheckCar"](Step("CheckCar", {}, {}));
    actions["CheckCar"](Step("CheckCar", {"step"}, {"next"}));
    block->board = nullptr;
    actions["CheckCar"](Step("CheckCar", {"step"}, {"3"}));
    EXPECT_EQ(layer.moves, (std::vector<std::string>{"skip", "skip", "skip"}));
}

TEST_F(TutorialBlockTrevaloTest, AnimateCarPointsAtALeavingCarAndResetsTheHandWhenItIsSent) {
    kit.Load({"#.#", "#U#", "#.#"}, 5);
    actions["AnimateCar"](Step("AnimateCar", {"animation", "opt_animation_scale_x", "opt_animation_rotate"},
                               {"Hand", "-1", "45"}));
    // No move yet: the step stays open while the hand points at the car.
    EXPECT_TRUE(layer.moves.empty());
    Frames(1);
    ASSERT_TRUE(hand->sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(hand->localScale().x, -1.0f);
    EXPECT_NEAR(hand->localEulerAngles().z, 45.0f, 1e-3f);
    Vantor::Vector3 expected;
    // Carries the car's place in the game world over to the interface plane of the canvas, which
    // is where the hand has to stand. Depth is left out of the comparison below.
    ASSERT_TRUE(Quorvik::Engine::GUICamera::TryGameToWorld(layer.animations, kit.Car(1, 1)->transform()->position(),
                                                           expected));
    EXPECT_NEAR(hand->position().x, expected.x, 1e-3f);
    EXPECT_NEAR(hand->position().y, expected.y, 1e-3f);
    // Time alone does not end the step; the car has to be sent.
    Frames(3);
    EXPECT_TRUE(layer.moves.empty());

    ASSERT_TRUE(BoardKit::Tap(kit.Car(1, 1)));
    Frames(1);
    EXPECT_EQ(layer.moves, std::vector<std::string>{"next"});
    EXPECT_FALSE(hand->sceneObject()->activeSelf());
    // The step had mirrored and turned the hand. Both are undone, or a later step using the same
    // hand object would inherit them.
    EXPECT_FLOAT_EQ(hand->localScale().x, 1.0f);
    EXPECT_NEAR(hand->localEulerAngles().z, 0.0f, 1e-3f);
    EXPECT_FALSE(static_cast<bool>(block->callbackAnimation));
}

TEST_F(TutorialBlockTrevaloTest, APopupHidesTheHandUntilItHides) {
    kit.Load({"#.#", "#U#", "#.#"}, 5);
    actions["AnimateCar"](Step("AnimateCar", {"animation"}, {"Hand"}));
    Frames(1);
    ASSERT_TRUE(hand->sceneObject()->activeSelf());
    // The popup events are shared by all popups, and the block reacts to them here even with no
    // popup passed.
    Quorvik::Engine::GUIPopup::Events().OnWillShow.Raise(nullptr);
    EXPECT_FALSE(hand->sceneObject()->activeSelf());
    Quorvik::Engine::GUIPopup::Events().OnDidHide.Raise(nullptr);
    EXPECT_TRUE(hand->sceneObject()->activeSelf());
    // Detached, the block hears popups no more.
    block->Layer(nullptr);
    Quorvik::Engine::GUIPopup::Events().OnWillShow.Raise(nullptr);
    EXPECT_TRUE(hand->sceneObject()->activeSelf());
}

TEST_F(TutorialBlockTrevaloTest, AnimateCarWaitsForMovingTrainsAndPlacesTheHandAfter) {
    kit.Load({"#.#", "#U#", "#.#"}, 5);
    auto* train = Vantor::SceneObject::Create("Train")->AddComponent<StubTrain>();
    train->moving = true;
    // The stub is put straight into the level's list of trains, as the drawing holds none.
    kit.level->trainElements.emplace_back(train);
    actions["AnimateCar"](Step("AnimateCar", {"animation"}, {"Hand"}));
    // The wait is recorded by the action call itself, before a frame has run.
    EXPECT_EQ(layer.moves, std::vector<std::string>{"wait"});
    Frames(3);
    EXPECT_FALSE(hand->sceneObject()->activeSelf());
    // The pending callback is what takes the step up again once the trains stand still.
    EXPECT_TRUE(static_cast<bool>(block->callbackWaitTrain));
    train->moving = false;
    // Two frames leave room for the wait to end and for the hand to be placed after it.
    Frames(2);
    EXPECT_FALSE(static_cast<bool>(block->callbackWaitTrain));
    EXPECT_TRUE(hand->sceneObject()->activeSelf());
    // The stub was added by hand, so it is taken out again before the kit is torn down.
    kit.level->trainElements.clear();
}

TEST_F(TutorialBlockTrevaloTest, AnimateCarSkipsWhenNoCarCanLeaveOrNoHandIsFound) {
    // Two cars nose to nose: neither gets off the board.
    kit.Load({"#.#", "#D#", "#.#", "#U#", "#.#"}, 5);
    actions["AnimateCar"](Step("AnimateCar", {"animation"}, {"Hand"}));
    actions["AnimateCar"](Step("AnimateCar", {"animation"}, {"Finger"}));
    EXPECT_EQ(layer.moves, (std::vector<std::string>{"skip", "skip"}));
    // A skipped step leaves nothing behind that a later Update could run.
    EXPECT_FALSE(static_cast<bool>(block->callbackAnimation));
}

TEST_F(TutorialBlockTrevaloTest, ReattachingDropsEveryPendingCallback) {
    kit.Load({"#.#", "#U#", "#.#"}, 5);
    actions["AnimateCar"](Step("AnimateCar", {"animation"}, {"Hand"}));
    Frames(1);
    // Checked first, so that the empty callback below is known to come from the reattaching.
    ASSERT_TRUE(static_cast<bool>(block->callbackPopup));
    // Even the layer already attached counts as a new start: the pending step is dropped, not
    // carried over.
    block->Layer(&layer);
    EXPECT_FALSE(static_cast<bool>(block->callbackAnimation));
    EXPECT_FALSE(static_cast<bool>(block->callbackPopup));
    EXPECT_FALSE(static_cast<bool>(block->callbackWaitTrain));
}

TEST(TutorialBlockTrevaloTypeTest, TheStartUpTableKnowsTheBlock) {
    // Registration comes before the lookup. The type is found by its bare name, while its base is
    // listed under the full dotted one.
    ASSERT_TRUE(TutorialBlockTrevalo::RegisterTypes());
    const auto* type = Quorvik::Engine::StaticTypes::Find("TutorialBlockTrevalo");
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(static_cast<bool>(type->initialize));
    EXPECT_EQ(type->bases, (std::vector<std::string>{"Quorvik.Engine.TutorialBlock"}));
}

}  // namespace
