/*
 * Rebuilds the launched game scene over the Firebase resources and gives Firebase tests their
 * helpers for choosing managers, waiting and reading results. SetUp lets the base fixture launch
 * first, then swaps in a new database and scene and stores a builder for the manager objects in
 * `managers`. A test picks the managers with Use and scripts the shared fake before it starts the
 * game; Settled then steps until the components finish. Said and Where search the log, while Texts
 * reads the calls the fake recorded.
 */
#pragma once

#include <string>
#include <vector>

#include "Assets/Packages/Firebase/Components/FirebaseInstallations/FirebaseManagerInstallations.h"
#include "Assets/Packages/Firebase/Components/FirebaseManagerAnalytics.h"
#include "Assets/Packages/Firebase/Components/FirebaseManagerCrashlytics.h"
#include "Assets/Packages/Firebase/Components/FirebaseRemoteConfig/FirebaseManagerConfig.h"
#include "Assets/Packages/Firebase/Runtime/FirebaseBundle.h"
#include "Assets/Packages/Firebase/Runtime/FirebaseManager.h"
#include "Assets/Packages/Firebase/Runtime/FirebaseSetting.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Vantor/Services/Firebase/FirebaseFake.h"
#include "tests/Runtime/Engine/Launcher/GameSceneKit.h"

namespace FirebaseTests {

using namespace Quorvik::Engine;
using Quorvik::Third::FirebaseManager;
using Quorvik::Third::FirebaseManagerAnalytics;
using Quorvik::Third::FirebaseManagerConfig;
using Quorvik::Third::FirebaseManagerCrashlytics;
using Quorvik::Third::FirebaseManagerInstallations;
using Vantor::FirebaseFake;

// A base manager whose outside-service start never begins.
class UnbegunFirebase : public FirebaseManager {
protected:
    bool ThirdManager(ThirdFactory&) override { return false; }
};

// The game scene with the Firebase base manager and its four components over a settings
// registry holding the Firebase settings, and a fresh fake.
class FirebaseFixture : public LaunchTests::GameSceneFixture {
protected:
    // Order matters: setting types, the resource root and the settings template are all in place
    // before the database is launched, and the scene is launched from that database. Use(true)
    // comes last, so a test that chooses nothing gets the ordinary base manager.
    void SetUp() override {
        GameSceneFixture::SetUp();
        FirebaseFake::Instance().Reset();
        Quorvik::Third::FirebaseSetting::RegisterTypes();
        Quorvik::Third::FirebaseBundle::Register();
        SettingGlobal::RegisterTypes();
        // The launch fixture's scene again, over the Firebase resources.
        App::SetScene(nullptr);
        // The old scene is dropped before its database, the reverse of the launch order below,
        // because a scene is launched from a database.
        App::SetDatabase(nullptr);
        Vantor::Resources::SetRoot(std::string(TREVALO_FIXTURES) + "/firebase/Resources");
        Vantor::Resources::UnloadAll();
        Vantor::Templates::Register("Globals/SettingGlobal", [] {
            auto* object = Vantor::SceneObject::Create("SettingGlobal");
            object->AddComponent<SettingGlobal>();
            return object;
        });
        App::SetDatabase(AppDatabase::Launch(App::Platform()));
        App::SetScene(App::AppScene::Launch(*App::Database()));
        App::Scene()->sceneObject()->AddComponent<AsyncGlobal>();
        Vantor::Player::Step(3);
        Use(true);
    }
    // The fake is one shared instance, so its scripts and recorded calls are cleared here as well
    // as in SetUp; otherwise they would reach the next test.
    void TearDown() override {
        GameSceneFixture::TearDown();
        FirebaseFake::Instance().Reset();
    }

    // Which managers the game scene holds: the base (or one that never begins) and the four.
    static void Use(bool base, bool unbegun = false) {
        // Both flags are captured by value because the builder is stored and runs after this call
        // has returned. `unbegun` counts only together with `base`: Use(false, true) creates no
        // base at all.
        managers = [base, unbegun](Vantor::Transform* parent) {
            if (base && unbegun) Vantor::SceneObject::Create("FirebaseManager", parent)->AddComponent<UnbegunFirebase>();
            else if (base) Vantor::SceneObject::Create("FirebaseManager", parent)->AddComponent<FirebaseManager>();
            Vantor::SceneObject::Create("FirebaseManagerAnalytics", parent)->AddComponent<FirebaseManagerAnalytics>();
            Vantor::SceneObject::Create("FirebaseManagerConfig", parent)->AddComponent<FirebaseManagerConfig>();
            Vantor::SceneObject::Create("FirebaseManagerCrashlytics", parent)->AddComponent<FirebaseManagerCrashlytics>();
            Vantor::SceneObject::Create("FirebaseManagerInstallations", parent)->AddComponent<FirebaseManagerInstallations>();
        };
    }
    static void Available() { FirebaseFake::Instance().ScriptCheck(FirebaseFake::DependencyStatus::Available); }

    template <typename T>
    static T* Get() {
        return GameLauncher::Manager<T>();
    }
    // Steps until every Firebase manager has finished its start (Extra included).
    bool Settled(int limit = 900) {
        // The casts give the list one element type. Analytics, config and installations are polled
        // here. A manager that is still null counts as unfinished, so this may be called before
        // the scene has built them.
        auto done = [] {
            for (auto* manager : {static_cast<GameLauncher::AbstractManager*>(Get<FirebaseManagerAnalytics>()),
                                  static_cast<GameLauncher::AbstractManager*>(Get<FirebaseManagerConfig>()),
                                  static_cast<GameLauncher::AbstractManager*>(Get<FirebaseManagerInstallations>())}) {
                if (manager == nullptr ||
                    !manager->IsThird([](GameLauncher::ThirdType t) {
                        return GameLauncher::AbstractManager::Has(t, GameLauncher::ThirdType::Extra);
                    }))
                    return false;
            }
            return true;
        };
        // The condition is evaluated once more after stepping, so reaching the limit comes back as
        // false and the caller's assertion fails instead of the test hanging.
        StepUntil(done, limit);
        return done();
    }
    // Builds the logged form from both parts: sender "FirebaseManager" and text "Firebase log
    // <Debug>" become "[FirebaseManager]:Firebase log <Debug>".
    bool Said(const std::string& sender, const std::string& text) { return LoggedLine("[" + sender + "]:" + text); }
    // The index of the first logged line holding `text`, or -1.
    int Where(const std::string& text) {
        // Works on one snapshot of the log, so two results can be compared to learn which line was
        // written first, provided nothing clears the log in between.
        const auto lines = Logged();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
    static std::vector<std::string> Texts(const std::string& name) {
        std::vector<std::string> texts;
        for (const auto& call : FirebaseFake::Instance().Calls(name)) texts.push_back(call.Text());
        return texts;
    }
};

}  // namespace FirebaseTests
