#pragma once

#include <functional>

#include "Vantor/Frame/VirtualClock.h"
#include "tests/Runtime/Engine/Launcher/LaunchKit.h"

namespace LaunchTests {

// A game scene (build index 0) with the managers a test names, and the interface scene; the
// launcher runs them through their phases until the game has launched.
class GameSceneFixture : public LaunchFixture {
protected:
    using Managers = std::function<void(Vantor::Transform* parent)>;
    static inline Managers managers;

    void SetUp() override {
        LaunchFixture::SetUp();
        // No dispatcher: its hops run inline, so the start-up is exact frame by frame.
        Async::Reset();
        TrackNative::ExternalConsent(true);
        Vantor::SceneManager::Register("Game", 0, [](Vantor::Scene) {
            auto* launcher = Vantor::SceneObject::Create("GameLauncher")->AddComponent<GameLauncher>();
            launcher->sceneUI = Additive("GUI");
            auto* parent = Vantor::SceneObject::Create("Managers");
            launcher->parentManagers = Vantor::Ref<Vantor::Transform>(parent->transform());
            if (managers) managers(parent->transform());
        });
        Vantor::SceneManager::Register("GUI", 1, [](Vantor::Scene) {
            Vantor::SceneObject::Create("GUILauncher")->AddComponent<GUILauncher>()->sceneGame = Additive("Game");
        });
        launched = false;
        didLaunch = GameLauncher::OnGameDidLaunch().Add([this] { launched = true; });
    }
    void TearDown() override {
        GameLauncher::OnGameDidLaunch().Remove(didLaunch);
        LaunchFixture::TearDown();
        managers = nullptr;
    }

    // Loads the game scene and steps until it has launched; false when it did not in time.
    bool StartGame(int limit = 240) {
        Vantor::SceneManager::LoadScene("Game");
        StepUntil([this] { return launched; }, limit);
        return launched;
    }

    Vantor::EventHandle didLaunch;
    bool launched = false;
};

}  // namespace LaunchTests
