/*
 * Runs the level manager against live scenes: each test starts a load or an unload and steps the
 * player by frames until the callback has had time to arrive. The base fixture supplies the
 * camera, the ground and the manager, and the derived one adds a scene, a pool and a profile that
 * a level can be loaded from. Results are read from what the manager leaves on the camera and in
 * its cached size, centre and corners. A scene has to be registered and named in the settings
 * before the load that uses it. Platform, window and pool are static state, put back when the
 * derived fixture ends.
 */
#include "Assets/Scripts/Board/LevelManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Board/Map.h"
#include "Assets/Scripts/Board/MapNode.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Board/VehicleTemplates.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppPlatform.h"
#include "Runtime/Engine/App/Global/AppWindow.h"
#include "Runtime/Engine/Builder/BuilderEditor.h"
#include "Runtime/Engine/Pools/IPool.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Physics/Ray.h"
#include "Runtime/Engine/Camera/CameraGround.h"
#include "Runtime/Engine/Camera/CameraVantor.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Math/Quaternion.h"
#include "Vantor/Physics/Collider.h"
#include "Vantor/Render/SpriteRenderer.h"
#include "Vantor/Render/Camera.h"
#include "tests/Assets/Scripts/GameScene.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

using namespace Quorvik::Engine;

namespace {

// The game settings of the board fixtures (no level scene is named there), a camera controller
// whose main camera hangs below a rig and an arm, a ground, and the game's level manager.
class GameLevelManagerTest : public ::testing::Test {
protected:
    // Declared first, so it is constructed before the constructor body makes any object and
    // destroyed after the other members.
    GameTests::GameScene scene;
    DevCapture capture;
    ::LevelManager* manager = nullptr;
    // Borrowed, like the manager: the component belongs to its scene object and the fixture never
    // deletes it.
    CameraVantor* camera = nullptr;

    GameLevelManagerTest() {
        auto* controller = Vantor::SceneObject::Create("Camera");
        // The controller stays inactive until its main camera is set, so the component never
        // becomes active with an empty reference.
        controller->SetActive(false);
        auto* rig = Vantor::SceneObject::Create("Rig", controller->transform());
        auto* arm = Vantor::SceneObject::Create("Arm", rig->transform());
        auto* main = Vantor::SceneObject::Create("Main", arm->transform());
        camera = controller->AddComponent<CameraVantor>();
        camera->cameraMain = Vantor::Ref<Vantor::Camera>(main->AddComponent<Vantor::Camera>());
        controller->SetActive(true);
        auto* ground = Vantor::SceneObject::Create("Ground");
        // Same order as for the camera: the ground becomes active only once its collider is
        // assigned.
        ground->SetActive(false);
        auto* box = ground->AddComponent<Vantor::BoxCollider>();
        box->SetSize({20.0f, 1.0f, 60.0f});
        ground->AddComponent<CameraGround>()->groundCollider = Vantor::Ref<Vantor::BoxCollider>(box);
        ground->SetActive(true);
        manager = Vantor::SceneObject::Create("LevelManager")->AddComponent<::LevelManager>();
        // One frame passes before the test body, so the first frame of the new components is
        // already behind them.
        Vantor::Player::Step(1);
    }

    // Matches by substring, so a test can name just the telling part of a line, whatever the
    // logger puts around it.
    bool Logged(const std::string& text) {
        const auto texts = capture.Texts();
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};

// Takes every touch and keeps nothing. The unload test needs it just as a non-null processor whose
// removal can be seen.
struct Recording : ICameraProcess {
    bool ProcessTouchBegin(const Touch&) override { return true; }
    bool ProcessTouchHold(const Touch&) override { return true; }
    bool ProcessTouchEnd(const Touch&) override { return true; }
};

}  // namespace

// An unknown level scene ends the load with no level and a log line, instead of waiting.
TEST_F(GameLevelManagerTest, AnUnknownLevelSceneLoadsNoLevel) {
    auto level = std::make_shared<ProfileLevel>();
    bool called = false;
    manager->LoadLevel(level.get(), [&] { called = true; });
    // A fixed number of frames bounds the wait: a load that went on waiting would leave the flag
    // false instead of hanging the test.
    Vantor::Player::Step(3);
    EXPECT_TRUE(called);
    EXPECT_FALSE(manager->IsPlaying());
    EXPECT_FALSE(manager->IsLevel<::Level>());
    EXPECT_TRUE(Logged("Can't load level scene <>"));
    // A failed load leaves the camera and the cached size as they are with no level at all.
    EXPECT_EQ(camera->TouchProcess(), nullptr);
    EXPECT_EQ(manager->cacheSize, Vantor::Vector3::zero);
}

TEST_F(GameLevelManagerTest, CornersBeforeAnyLoadAreStoredAndFitNothing) {
    // Taken before the call, since the corners may be stored but must not move a camera that has
    // no level to frame.
    const Vantor::Vector3 before = camera->CameraMain()->transform()->localPosition();
    // The points go round a rectangle 500 wide and 800 high (900 - 100).
    const CornersValue corners = CornersValue::New({0, 100}, {500, 100}, {500, 900}, {0, 900}, 0.0f);
    manager->CornersLevel(corners);
    ASSERT_TRUE(manager->cornersValue.has_value());
    EXPECT_EQ(*manager->cornersValue, corners);
    EXPECT_EQ(manager->cacheSize, Vantor::Vector3::zero);
    EXPECT_EQ(camera->CameraMain()->transform()->localPosition(), before);
}

TEST_F(GameLevelManagerTest, BoostersWithoutALevelAnswerAtOnceWithNothing) {
    int hints = 0, sirens = 0;
    // The tally tells the answers apart: an empty apply adds 1 and a usable one adds 10. A total
    // of 1 therefore means exactly one call with nothing to apply, while 2 would mean two calls.
    manager->BonusLevelHint([&](::LevelManager::BonusApply apply) { hints += apply ? 10 : 1; });
    manager->BonusLevelSiren([&](::LevelManager::BonusApply apply) { sirens += apply ? 10 : 1; });
    // No frame is stepped before the counts are read, so both callbacks have to run inside the
    // calls themselves.
    EXPECT_EQ(hints, 1);
    EXPECT_EQ(sirens, 1);
    manager->BonusLevelHint(nullptr);  // disarming without a level is no fault
    // Nothing is asserted here: the call just has to return when there is no level to check.
    manager->CheckLevelPlayable(true);
}

TEST_F(GameLevelManagerTest, AfterAnUnloadTheCameraHasNoTouchProcessor) {
    Recording processor;
    // The processor and the size are planted by hand, as if a level had been loaded, so that the
    // unload has something to clear.
    camera->TouchProcess(&processor);
    manager->cacheSize = {6, 0, 10};
    bool called = false;
    manager->UnloadLevel([&] { called = true; });
    Vantor::Player::Step(3);
    EXPECT_TRUE(called);
    EXPECT_EQ(camera->TouchProcess(), nullptr);
    EXPECT_EQ(manager->cacheSize, Vantor::Vector3::zero);
    EXPECT_EQ(manager->cacheCenter, Vantor::Vector3::zero);
}

TEST_F(GameLevelManagerTest, TouchesWithoutAPlayingLevelAreNotTaken) {
    // An empty touch is enough, because the answer has to be no before its position could matter.
    const ICameraProcess::Touch touch{};
    EXPECT_FALSE(manager->ProcessTouchBegin(touch));
    EXPECT_FALSE(manager->ProcessTouchHold(touch));
    EXPECT_FALSE(manager->ProcessTouchEnd(touch));
    EXPECT_FALSE(manager->ProcessConsistent());
}

namespace {

// The fixture's level 1 (a 2 by 2 board with one car looking up from cell 0 0) loaded into a
// level scene of this test: the level with its element root and the builder, over a car
// template pool standing in for the pool service.
class LoadedLevelManagerTest : public GameLevelManagerTest {
protected:
    // Owned here, while the static editor pool holds just a raw pointer to it.
    std::unique_ptr<VehicleTemplates::Pool> pool = std::make_unique<VehicleTemplates::Pool>();
    // The load is given a raw pointer, so the fixture keeps the profile alive for the whole test.
    std::shared_ptr<ProfileLevel> profile = std::make_shared<ProfileLevel>();
    ProfileUser<> user;

    LoadedLevelManagerTest() {
        App::SetPlatform(App::AppPlatform(false, true, true, false));
        App::SetWindow(std::make_shared<App::AppWindow>(App::AppWindow::NativeScreen{}));
        IPool::editorPool = pool.get();
        // The callback is stored and runs when the scene is loaded, so no board exists until a
        // test calls Load.
        Vantor::SceneManager::Register("TestLevel", [](Vantor::Scene) {
            auto* board = Vantor::SceneObject::Create("Level");
            auto* level = board->AddComponent<::Level>();
            level->root =
                Vantor::Ref<Vantor::Transform>(Vantor::SceneObject::Create("Elements", board->transform())->transform());
            board->AddComponent<BuilderEditor>();
        });
        // The name has to match the registered one, or the load would end without a level.
        GameTests::GameScene::Asset<ProgressSettings>()->sceneLevel =
            SceneMode(SceneName("TestLevel"), Vantor::LoadSceneMode::Additive, false, false);
        user.Init(StackLog::Empty(), "user", "name", "1.0.0", 1700000000, "", {profile});
        // Chooses the level whose moves the touch test counts: 10 before the first tap.
        profile->CurrentLevel(LevelType::Progress, 1, nullptr);
    }
    // The player is reset first, while the pool still exists, so objects made from its templates
    // go before the pool does. Clearing the statics afterwards keeps them from reaching the next
    // fixture.
    ~LoadedLevelManagerTest() override {
        Vantor::Player::Reset();
        pool.reset();
        IPool::editorPool = nullptr;
        App::SetWindow(nullptr);
        App::SetPlatform(App::AppPlatform());
    }

    // The assertions end this helper on failure but not the calling test, as GoogleTest returns
    // from the current function only.
    void Load() {
        bool loaded = false;
        manager->LoadLevel(profile.get(), [&] { loaded = true; });
        // Stops at the frame in which the callback arrives, and after 10 frames at the latest.
        for (int32_t i = 0; i < 10 && !loaded; ++i) Vantor::Player::Step(1);
        ASSERT_TRUE(loaded);
        ASSERT_TRUE(manager->IsLevel<::Level>());
    }
    // Climbs from the main camera over the arm to the rig, whose local x angle is the tilt.
    // Another object put between them would make this read the wrong transform.
    float Tilt() const {
        return camera->CameraMain()->transform()->parent()->parent()->localRotation().eulerAngles().x;
    }
    // A ray straight down onto the car's cell.
    static ICameraProcess::Touch Touch() {
        const Vantor::Vector3 at = ::Level::Plane().PhysicalPosition({0, 0});
        // The ray starts 10 above the cell and points straight down. The screen point stays zero
        // and the world position is the cell's own.
        return {Vantor::Vector2{}, Vantor::Ray({at.x, 10.0f, at.z}, {0.0f, -1.0f, 0.0f}), at};
    }
};

}  // namespace

TEST_F(LoadedLevelManagerTest, ANarrowBoardIsFittedAsCameraTilesWideWithTheDefaultSetup) {
    Load();
    // The manager itself is the processor, so the camera passes touches directly to it.
    EXPECT_EQ(camera->TouchProcess(), manager);
    // The board is 2 cells wide, so 6 is not its own width but the width the camera is fitted to
    // instead.
    EXPECT_FLOAT_EQ(manager->cacheSize.x, 6.0f);
    EXPECT_FLOAT_EQ(camera->CameraMain()->fieldOfView(), 20.0f);
    // The angle is read back from a rotation, which costs some precision, hence the tolerance.
    EXPECT_NEAR(Tilt(), 65.0f, 1e-3f);
    EXPECT_FLOAT_EQ(camera->CameraMain()->nearClipPlane(), 20.0f);
    EXPECT_FLOAT_EQ(camera->CameraMain()->farClipPlane(), 200.0f);
    // The board's centre, at the ground's depth.
    EXPECT_EQ(manager->cacheCenter, manager->CenterLevel());
}

TEST_F(LoadedLevelManagerTest, TheCameraConfigSwitchesToTheAlternativeSetup) {
    // Imported before the load, because the load is what applies a setup to the camera.
    GameTests::GameScene::Asset<ProgressSettings>()->ImportBundle(
        GameTests::Bundle(std::vector<std::pair<std::string, std::string>>{{"camera_config", "{\"alternative\":true}"}}));
    Load();
    // These four values all differ from the default setup (20, 65, 20 and 200), so one left at its
    // default would show.
    EXPECT_FLOAT_EQ(camera->CameraMain()->fieldOfView(), 45.0f);
    EXPECT_NEAR(Tilt(), 60.0f, 1e-3f);
    EXPECT_FLOAT_EQ(camera->CameraMain()->nearClipPlane(), 10.0f);
    EXPECT_FLOAT_EQ(camera->CameraMain()->farClipPlane(), 80.0f);
}

// The area stored before the load is the one the load fits to: the camera stands where a fit
// to that area puts it, not where a fit to the whole window does.
TEST_F(LoadedLevelManagerTest, CornersBeforeTheLoadAreTheAreaTheLoadFitsTo) {
    Load();
    // The position for a load without stored corners, kept for comparison with the second load.
    const Vantor::Vector3 window = camera->transform()->position();
    manager->UnloadLevel();
    // Lets the unload finish before the same manager loads again.
    Vantor::Player::Step(3);
    // The full 1080 width but only y 400 to 1900, so the area is 1500 high.
    const CornersValue corners = CornersValue::New({0, 400}, {1080, 400}, {1080, 1900}, {0, 1900}, 0.0f);
    manager->CornersLevel(corners);
    Load();
    EXPECT_EQ(*manager->cornersValue, corners);
    EXPECT_NE(camera->transform()->position(), window);
}

TEST_F(LoadedLevelManagerTest, APausedLevelTakesNoTouchAndAnUnloadRemovesTheProcessor) {
    Load();
    // Loaded paused: the touch reaches no element.
    EXPECT_FALSE(manager->ProcessTouchBegin(Touch()));
    EXPECT_EQ(profile->MoveAttemptsLeft(), 10);
    manager->StartLevel();
    EXPECT_TRUE(manager->ProcessTouchBegin(Touch()));
    // The one tap that got through costs one move: 10 - 1 = 9. The refused tap before it cost
    // none.
    EXPECT_EQ(profile->MoveAttemptsLeft(), 9);
    manager->StopLevel();
    EXPECT_FALSE(manager->ProcessTouchBegin(Touch()));
    manager->UnloadLevel();
    Vantor::Player::Step(3);
    EXPECT_EQ(camera->TouchProcess(), nullptr);
    EXPECT_EQ(manager->cacheSize, Vantor::Vector3::zero);
}

// The lobby scene of this test: a map 100 by 200 laid on the ground, centred at x 5, with three
// nodes along z; loaded for the statistics section at progression 2.
TEST_F(GameLevelManagerTest, TheLobbyMapIsNumberedAndFramesTheCameraOnTheProgression) {
    Vantor::SceneManager::Register("TestLobby", [](Vantor::Scene) {
        auto* object = Vantor::SceneObject::Create("Map");
        auto* map = object->AddComponent<::Map>();
        object->AddComponent<BuilderEditor>();
        auto* tile = Vantor::SceneObject::Create("Tile", object->transform())->AddComponent<Vantor::SpriteRenderer>();
        tile->SetSize({100.0f, 200.0f});
        tile->transform()->SetPosition({5.0f, 0.0f, 0.0f});
        // Turned by 90 degrees about x, the picture lies flat and its height of 200 runs along z.
        tile->transform()->SetRotation(Vantor::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        map->spriteTile = Vantor::Ref<Vantor::SpriteRenderer>(tile);
        auto* root = Vantor::SceneObject::Create("Nodes", object->transform());
        map->rootNodes = Vantor::Ref<Vantor::Transform>(root->transform());
        for (int i = 0; i < 3; ++i)
            Vantor::SceneObject::Create("Node", root->transform())->AddComponent<MapNode>()->transform()->SetPosition(
                {0.0f, 0.0f, 10.0f * i});
        // Fills the map's node list from the children of the root, so it has to come after the
        // nodes are made.
        map->OnEditorBeforeSerialize();
    });
    GameTests::GameScene::Asset<ProgressSettings>()->sceneLobby =
        SceneMode(SceneName("TestLobby"), Vantor::LoadSceneMode::Additive, false, false);
    StackLog errors;
    auto statistics = ProfileStatistics::New(errors, int64_t{1700000000}, 2);
    bool loaded = false;
    // A statistics section leads to the lobby scene, where a level profile leads to the level
    // scene.
    manager->LoadLevel(statistics.get(), [&] { loaded = true; });
    for (int32_t i = 0; i < 10 && !loaded; ++i) Vantor::Player::Step(1);
    ASSERT_TRUE(loaded);
    ::Map* map = nullptr;
    ASSERT_TRUE(manager->TryLevel<::Map>(map));
    EXPECT_EQ(map->RuntimeLevel(), 2);
    MapNode* active = nullptr;
    ASSERT_TRUE(map->TryNode(2, active));
    // Numbering starts at 1 here, so level 2 is the node at index 1. It stands at z 10, which is
    // the centre expected below.
    EXPECT_EQ(active, map->mapNodes[1].get());
    // No touch processor in the lobby; the camera spans the shrunk map on the active node.
    EXPECT_EQ(camera->TouchProcess(), nullptr);
    EXPECT_EQ(manager->cacheSize, Vantor::Vector3::zero);
    EXPECT_NEAR(manager->cacheCenter.z, 10.0f, 1e-4f);
    Vantor::Bounds ground;
    CameraGround::GetGroundBounds(ground);
    // Both sides are 40 shorter than the picture: 100 - 40 = 60 and 200 - 40 = 160.
    EXPECT_NEAR(ground.size().x, 60.0f, 1e-3f);
    EXPECT_NEAR(ground.size().z, 160.0f, 1e-3f);
    EXPECT_NEAR(ground.center.x, 5.0f, 1e-3f);
    bool unloaded = false;
    manager->UnloadLevel([&] { unloaded = true; });
    for (int32_t i = 0; i < 10 && !unloaded; ++i) Vantor::Player::Step(1);
    ASSERT_TRUE(unloaded);
    // The event is static, so a node that kept its subscription past the unload would still be
    // counted here.
    EXPECT_EQ(ProfileStatistics::OnProgressGiftChange.Count(), 0u);
}
