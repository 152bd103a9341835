#include "Assets/Scripts/Board/LevelManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Runtime/Engine/Camera/CameraGround.h"
#include "Runtime/Engine/Camera/CameraVantor.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Physics/Collider.h"
#include "Vantor/Render/Camera.h"
#include "tests/Assets/Scripts/GameScene.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

using namespace Quorvik::Engine;

namespace {

// The game settings of the board fixtures (no level scene is named there), a camera controller
// whose main camera hangs below a rig and an arm, a ground, and the game's level manager.
class GameLevelManagerTest : public ::testing::Test {
protected:
    GameTests::GameScene scene;
    DevCapture capture;
    ::LevelManager* manager = nullptr;
    CameraVantor* camera = nullptr;

    GameLevelManagerTest() {
        auto* controller = Vantor::SceneObject::Create("Camera");
        controller->SetActive(false);
        auto* rig = Vantor::SceneObject::Create("Rig", controller->transform());
        auto* arm = Vantor::SceneObject::Create("Arm", rig->transform());
        auto* main = Vantor::SceneObject::Create("Main", arm->transform());
        camera = controller->AddComponent<CameraVantor>();
        camera->cameraMain = Vantor::Ref<Vantor::Camera>(main->AddComponent<Vantor::Camera>());
        controller->SetActive(true);
        auto* ground = Vantor::SceneObject::Create("Ground");
        ground->SetActive(false);
        auto* box = ground->AddComponent<Vantor::BoxCollider>();
        box->SetSize({20.0f, 1.0f, 60.0f});
        ground->AddComponent<CameraGround>()->groundCollider = Vantor::Ref<Vantor::BoxCollider>(box);
        ground->SetActive(true);
        manager = Vantor::SceneObject::Create("LevelManager")->AddComponent<::LevelManager>();
        Vantor::Player::Step(1);
    }

    bool Logged(const std::string& text) {
        const auto texts = capture.Texts();
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};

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
    Vantor::Player::Step(3);
    EXPECT_TRUE(called);
    EXPECT_FALSE(manager->IsPlaying());
    EXPECT_FALSE(manager->IsLevel<::Level>());
    EXPECT_TRUE(Logged("Can't load level scene <>"));
    EXPECT_EQ(camera->TouchProcess(), nullptr);
    EXPECT_EQ(manager->cacheSize, Vantor::Vector3::zero);
}

TEST_F(GameLevelManagerTest, CornersBeforeAnyLoadAreStoredAndFitNothing) {
    const Vantor::Vector3 before = camera->CameraMain()->transform()->localPosition();
    const CornersValue corners = CornersValue::New({0, 100}, {500, 100}, {500, 900}, {0, 900}, 0.0f);
    manager->CornersLevel(corners);
    ASSERT_TRUE(manager->cornersValue.has_value());
    EXPECT_EQ(*manager->cornersValue, corners);
    EXPECT_EQ(manager->cacheSize, Vantor::Vector3::zero);
    EXPECT_EQ(camera->CameraMain()->transform()->localPosition(), before);
}

TEST_F(GameLevelManagerTest, BoostersWithoutALevelAnswerAtOnceWithNothing) {
    int hints = 0, sirens = 0;
    manager->BonusLevelHint([&](::LevelManager::BonusApply apply) { hints += apply ? 10 : 1; });
    manager->BonusLevelSiren([&](::LevelManager::BonusApply apply) { sirens += apply ? 10 : 1; });
    EXPECT_EQ(hints, 1);
    EXPECT_EQ(sirens, 1);
    manager->BonusLevelHint(nullptr);  // disarming without a level is no fault
    manager->CheckLevelPlayable(true);
}

TEST_F(GameLevelManagerTest, AfterAnUnloadTheCameraHasNoTouchProcessor) {
    Recording processor;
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
    const ICameraProcess::Touch touch{};
    EXPECT_FALSE(manager->ProcessTouchBegin(touch));
    EXPECT_FALSE(manager->ProcessTouchHold(touch));
    EXPECT_FALSE(manager->ProcessTouchEnd(touch));
    EXPECT_FALSE(manager->ProcessConsistent());
}
