/*
 * Puts the analytics manager on stage alone under a launcher, with a profile chosen by the test.
 * The constructor sets that profile, borrows the running global scene or builds one, then wires
 * the launcher to its managers; the destructor undoes it in reverse need. The profile is a static
 * shared by every stage, so one stage should live at a time.
 */
#pragma once

#include <string>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/Global/AppScene.h"
#include "Runtime/Engine/Database/AppDatabase.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Resources/Resources.h"
#include "tests/Assets/Scripts/Analytics/AnalyticsBus.h"

namespace GameTests {

// The game's analytics manager whose profile is the test's own.
class StagedAnalytics : public ::AnalyticsManager {
public:
    static inline Profile* user = nullptr;
    using ::AnalyticsManager::AnalyticsReady;
    // This override would hide the base's overload without arguments, which the body calls, so the
    // using line above brings it back.
    bool AnalyticsReady(Profile** profile) override {
        if (profile) *profile = user;
        return AnalyticsReady() && user != nullptr;
    }
};

// A game launcher holding only the analytics manager, for a test without the game's managers:
// its senders reach the bus (the global scene's, or one of its own when there is none).
class AnalyticsStage {
public:
    explicit AnalyticsStage(::AnalyticsManager::Profile* profile) {
        using namespace Quorvik::Engine;
        StagedAnalytics::user = profile;
        // With no global scene the stage makes its own, and the database goes first because the
        // scene is launched from it.
        if (App::Scene() == nullptr) {
            ownScene = true;
            root = Vantor::Resources::Root();
            Vantor::Resources::SetRoot(std::string(TREVALO_FIXTURES) + "/analytics/Resources");
            Vantor::Resources::UnloadAll();
            App::SetDatabase(AppDatabase::Launch(App::Platform()));
            App::SetScene(App::AppScene::Launch(*App::Database()));
        }
        AnalyticsBus::Load();
        auto* managers = Vantor::SceneObject::Create("StagedManagers");
        Vantor::SceneObject::Create("Analytics", managers->transform())->AddComponent<StagedAnalytics>();
        object = Vantor::SceneObject::Create("StagedLauncher");
        // Inactive until parentManagers is set, so the launcher is already wired when it is
        // activated.
        object->SetActive(false);
        object->AddComponent<GameLauncher>()->parentManagers = Vantor::Ref<Vantor::Transform>(managers->transform());
        managersObject = managers;
        object->SetActive(true);
    }
    ~AnalyticsStage() {
        using namespace Quorvik::Engine;
        // The launcher goes before the managers it refers to, and bus, a member, outlives both.
        Vantor::Object::DestroyImmediate(object);
        Vantor::Object::DestroyImmediate(managersObject);
        StagedAnalytics::user = nullptr;
        if (ownScene) {
            Vantor::Object::DestroyImmediate(App::Scene()->sceneObject());
            App::SetScene(nullptr);
            App::SetDatabase(nullptr);
            Vantor::Resources::SetRoot(root);
            Vantor::Resources::UnloadAll();
        }
    }
    AnalyticsStage(const AnalyticsStage&) = delete;
    AnalyticsStage& operator=(const AnalyticsStage&) = delete;

    AnalyticsBus bus;

private:
    Vantor::SceneObject* object = nullptr;
    Vantor::SceneObject* managersObject = nullptr;
    bool ownScene = false;
    std::string root;
};

}  // namespace GameTests
