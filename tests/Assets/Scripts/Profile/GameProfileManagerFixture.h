#pragma once

// The engine's profile test kit first: its names are read before the game's namesakes exist.
#include "tests/Runtime/Engine/Profile/ProfileKit.h"

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Board/LevelManager.h"
#include "Assets/Scripts/GameSettings.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Assets/Scripts/Profile/Manager/ProfileTrevalo.h"
#include "Assets/Scripts/Profile/StandaloneManager.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Vantor/Core/Templates.h"
#include "tests/Assets/Scripts/Analytics/AnalyticsBus.h"

namespace ProfileTests {

// The game's scene of managers over the profile fixtures' settings, launched and prepared as
// the flow controller prepares it; the sequences are the test's to start.
class GameProfileManagerFixture : public ProfileTests::ProfileFixture {
protected:
    static void GameManagers(Vantor::Transform* parent) {
        using namespace Quorvik::Engine;
        if (beforeManagers) beforeManagers(parent);
        Vantor::SceneObject::Create("Network", parent)->AddComponent<NetworkManager>();
        Vantor::SceneObject::Create("Standalone", parent)->AddComponent<::StandaloneManager>();
        Vantor::SceneObject::Create("Login", parent)->AddComponent<LoginManager>();
        Vantor::SceneObject::Create("Profile", parent)->AddComponent<::ProfileManager>();
        Vantor::SceneObject::Create("Level", parent)->AddComponent<::LevelManager>();
        Vantor::SceneObject::Create("Analytics", parent)->AddComponent<::AnalyticsManager>();
        if (extraManagers) extraManagers(parent);
    }
    // Managers a test adds after the game's own.
    static inline std::function<void(Vantor::Transform*)> extraManagers;
    // What a test sets up before the game's managers, such as settings the profile reads as it is made.
    static inline std::function<void(Vantor::Transform*)> beforeManagers;

    // What the game's analytics manager raised on the bus.
    GameTests::AnalyticsBus bus;
    // The settings the game reads, under tests/fixtures (or a folder of the test's own, by its
    // absolute path).
    std::string resources = "profile/Resources";

    void SetUp() override {
        managers = GameManagers;
        ProfileFixture::SetUp();
        play = false;
        using namespace Quorvik::Engine;
        GameSettings::RegisterTypes();
        MoneyTypeExtension::Currencies();
        SettingGlobal::RegisterTypes();
        Vantor::Resources::SetRoot(std::filesystem::path(resources).is_absolute()
                                       ? resources
                                       : std::string(TREVALO_FIXTURES) + "/" + resources);
        Vantor::Resources::UnloadAll();
        Vantor::Templates::Register("Globals/SettingGlobal", [] {
            auto* object = Vantor::SceneObject::Create("SettingGlobal");
            object->AddComponent<SettingGlobal>();
            return object;
        });
        App::SetDatabase(AppDatabase::Launch(App::Platform()));
        App::SetScene(App::AppScene::Launch(*App::Database()));
        App::Scene()->sceneObject()->AddComponent<AsyncGlobal>();
        GameTests::AnalyticsBus::Load();
        Vantor::Player::Step(3);
        Vantor::SceneManager::LoadScene("Game");
        StepUntil([] { return Game() && Game()->CurrentUser() && Game()->CurrentUser()->IsInit(); }, 240);
    }
    void TearDown() override {
        ProfileFixture::TearDown();
        managers = Standard;
        extraManagers = nullptr;
        beforeManagers = nullptr;
    }

    static ::ProfileManager* Game() { return Quorvik::Engine::GameLauncher::Manager<::ProfileManager>(); }
    static ProfileTrevalo* Root() { return Game() ? dynamic_cast<ProfileTrevalo*>(Game()->CurrentUser().get()) : nullptr; }
    static ProfileStatistics* Statistics() { return Root() ? Root()->Segment<ProfileStatistics>() : nullptr; }

    // Plays the welcome sequence to its end.
    bool Welcome() {
        bool reached = false;
        ::ProfileManager::WelcomeLevel([&](ProfileTrevalo*, std::function<void()> done) {
            reached = true;
            done();
        });
        StepUntil([&] { return reached; }, 240);
        return reached;
    }
    // Runs a progress or restart sequence to its end; the level is started.
    template <typename F>
    bool Final(F sequence) {
        bool reached = false;
        sequence([&](ProfileTrevalo*, std::function<void()> gameFinal) {
            reached = true;
            if (gameFinal) gameFinal();
        });
        StepUntil([&] { return reached; }, 240);
        return reached;
    }
    static Quorvik::Engine::CostValue Cost(std::vector<std::pair<MoneyType, int32_t>> amounts) {
        std::vector<Quorvik::Engine::MoneyValue> moneys;
        for (const auto& [type, amount] : amounts) moneys.push_back(Quorvik::Engine::MoneyValue::New(type, amount));
        return Quorvik::Engine::CostValue::New(moneys);
    }
};

}  // namespace ProfileTests
