/*
 * Builds the minimum running game a settings test needs, and takes it down again. Constructing
 * GameScene opens a prefs file of its own, registers the setting types, points the resource root
 * at the fixtures, then launches the database and the global scene and steps three frames. The
 * test reads loaded settings through Asset(), while Bundle plays an extra settings source with
 * texts the test chooses. The app, player, prefs and resource root are process-wide, so two
 * GameScene objects must not be alive together.
 */
#pragma once

#include <filesystem>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Assets/Scripts/GameSettings.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/Global/AppScene.h"
#include "Runtime/Engine/Database/AppDatabase.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Prefs/Prefs.h"
#include "Vantor/Resources/Resources.h"

namespace GameTests {

// The global scene with the settings registry over the board fixtures' asset index, a fresh
// prefs store per test, launched as the start-up hooks launch it.
class GameScene {
public:
    explicit GameScene(const std::string& fixtures = std::string(TREVALO_FIXTURES) + "/board/Resources") {
        // Null outside a running test, so GameScene can only be built inside one. Process id,
        // suite and test name together keep the prefs files of parallel runs apart.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        prefs = std::filesystem::temp_directory_path() /
                ("game-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name() + ".db");
        // A file left under the same name would bring old values into the test; remove() accepts
        // that there is none.
        std::filesystem::remove(prefs);
        Vantor::Prefs::Open(prefs.string());
        GameSettings::RegisterTypes();
        MoneyTypeExtension::Currencies();
        Quorvik::Engine::SettingGlobal::RegisterTypes();
        Vantor::Player::Reset();
        Vantor::MainThread::Bind();
        Vantor::Resources::SetRoot(fixtures);
        Vantor::Resources::UnloadAll();
        // Registered ahead of AppScene::Launch below, so that the template is already there when
        // the scene starts.
        Vantor::Templates::Register("Globals/SettingGlobal", [] {
            auto* object = Vantor::SceneObject::Create("SettingGlobal");
            object->AddComponent<Quorvik::Engine::SettingGlobal>();
            return object;
        });
        using Quorvik::Engine::App;
        App::SetDatabase(Quorvik::Engine::AppDatabase::Launch(App::Platform()));
        App::SetScene(App::AppScene::Launch(*App::Database()));
        Vantor::Player::Step(3);
    }
    ~GameScene() {
        using Quorvik::Engine::App;
        Vantor::Player::Reset();
        App::SetScene(nullptr);
        App::SetDatabase(nullptr);
        Vantor::Resources::UnloadAll();
        Vantor::Prefs::Close();
        // Deleted only after Prefs::Close() has let go of the file.
        std::filesystem::remove(prefs);
    }
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    // Gives null when the registry sets no asset of type T, so check the result before using it.
    template <typename T>
    static T* Asset() {
        T* asset = nullptr;
        Quorvik::Engine::SettingGlobal::Is<T>(asset);
        return asset;
    }

private:
    std::filesystem::path prefs;
};

// A bundle source with fixed texts.
class Bundle : public Quorvik::Engine::ISettingBundle {
public:
    Bundle(std::vector<std::pair<std::string, std::string>> texts, int32_t priority = 101)
        : texts(std::move(texts)), priority(priority) {}
    std::string SourceBundle() const override { return "TestBundle"; }
    int32_t PriorityBundle() const override { return priority; }
    // The first pair with the key wins when a key is given twice. On a miss json keeps what the
    // caller had in it.
    bool TryBundleJson(const std::string& key, std::string& json) const override {
        for (const auto& [k, v] : texts) {
            if (k == key) {
                json = v;
                return true;
            }
        }
        return false;
    }

private:
    std::vector<std::pair<std::string, std::string>> texts;
    int32_t priority;
};

}  // namespace GameTests
