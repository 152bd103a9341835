/*
 * Sets up and takes down a small engine around each launcher test and supplies managers that write
 * every phase they enter to one shared list. The fixture resets global state, opens preferences in
 * a directory of its own, registers types and templates, and only then launches the database and
 * the global scene. Tests then register scenes, step frames with StepUntil and read either the
 * call list or the captured log. Derived fixtures must call the base SetUp first and the base
 * TearDown last.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "Runtime/Engine/App/AppInfo.h"
#include "Runtime/Engine/App/Global/AppScene.h"
#include "Runtime/Engine/Async/Async.h"
#include "Runtime/Engine/Async/Global/AsyncGlobal.h"
#include "Runtime/Engine/Bundle/BundleGlobal.h"
#include "Runtime/Engine/Database/AppDatabase.h"
#include "Runtime/Engine/Launcher/AbstractManager.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Launcher/LogoLauncher.h"
#include "Runtime/Engine/Native/TrackNative.h"
#include "Vantor/Async/CancellationTokenSource.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Prefs/Prefs.h"
#include "Vantor/Resources/Resources.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

namespace LaunchTests {

using namespace Quorvik::Engine;

// What the test managers were asked, in order ("AlphaManager:Start", ...).
inline std::vector<std::string> calls;

// A plain manager that records each phase under its name.
class RecordManager : public AbstractManager {
protected:
    // Name() supplies the prefix, so derived classes need no code of their own: an AlphaManager
    // entering its start phase adds "AlphaManager:Start".
    void Record(const std::string& phase) { calls.push_back(Name() + ":" + phase); }
    // As in the other overrides, the phase is recorded before the base runs, so the list shows the
    // order in which phases were entered.
    void AwakeManager() override {
        Record("Awake");
        AbstractManager::AwakeManager();
    }
    Vantor::Routine LaunchManager() override {
        Record("Launch");
        // Awaiting the base routine keeps this launch unfinished until the base's own launch is
        // done.
        co_await AbstractManager::LaunchManager();
    }
    void StartManager() override {
        Record("Start");
        AbstractManager::StartManager();
    }
    void UpdateManager() override {
        Record("Update");
        AbstractManager::UpdateManager();
    }
    void StopManager() override {
        Record("Stop");
        AbstractManager::StopManager();
    }
    void DestroyManager() override {
        Record("Destroy");
        AbstractManager::DestroyManager();
    }
};

// Two distinct types, so that lookups by type and by name can tell the managers apart.
class AlphaManager : public RecordManager {};
class BetaManager : public RecordManager {};

// The engine of one test: the developer log, the dispatcher, the global scene from the
// fixture's asset index (the bundle service with the redirect table) and the routine registry.
class LaunchFixture : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        Vantor::Player::Reset();
        Vantor::MainThread::Bind();
        // Process id and test name keep tests that run at the same time out of each other's
        // preferences; leftovers of an earlier run with the same name are removed next.
        dir = std::filesystem::temp_directory_path() /
              ("trevalo_launch_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Vantor::Prefs::Open((dir / "prefs.sqlite").string());
        capture = std::make_unique<DevCapture>();
        App::SetInfo(App::AppInfo(App::Platform()));
        // Work started with this token ends when TearDown cancels exit.
        Async::Launch(App::Platform(), exit.Token());
        AsyncGlobal::Reset();
        TrackNative::Reset();
        // Types, resource root and template have to be in place before AppScene::Launch builds the
        // global scene from them.
        BundleGlobal::RegisterTypes();
        App::AppScene::RegisterTypes();
        Vantor::Resources::SetRoot(std::string(TREVALO_FIXTURES) + "/launch/Resources");
        Vantor::Resources::UnloadAll();
        Vantor::Templates::Register("Globals/BundleGlobal", [] {
            auto* object = Vantor::SceneObject::Create("BundleGlobal");
            object->AddComponent<BundleGlobal>();
            return object;
        });
        // The database comes first because launching the scene dereferences it.
        App::SetDatabase(AppDatabase::Launch(App::Platform()));
        App::SetScene(App::AppScene::Launch(*App::Database()));
        App::Scene()->sceneObject()->AddComponent<AsyncGlobal>();
    }
    void TearDown() override {
        exit.Cancel();
        Vantor::Player::Reset();
        Async::Reset();
        AsyncGlobal::Reset();
        TrackNative::Reset();
        App::SetScene(nullptr);
        App::SetDatabase(nullptr);
        App::SetInfo(App::AppInfo());
        Vantor::Resources::UnloadAll();
        // Runs what is still queued for the main thread while the log capture exists; after the
        // reset there would be nothing to receive its lines.
        Vantor::MainThread::Drain();
        capture.reset();
        // The preferences file lies inside dir, so it is closed before the directory is removed.
        Vantor::Prefs::Close();
        std::filesystem::remove_all(dir);
    }

    // Steps frames until `done` (at most `limit`); the number of frames stepped.
    template <typename F>
    static int StepUntil(F done, int limit = 60) {
        int frames = 0;
        // The condition is tested before each step, so one that already holds costs 0 frames. A
        // result equal to limit means it was not seen to hold in fewer frames, which is why
        // callers assert a smaller number.
        while (!done() && frames < limit) {
            Vantor::Player::Step();
            ++frames;
        }
        return frames;
    }

    std::vector<std::string> Logged() {
        // Lets work waiting on the main thread add its lines before the texts are read.
        Vantor::MainThread::Drain();
        return capture->Texts();
    }
    bool LoggedLine(const std::string& text) {
        for (const auto& line : Logged())
            if (line == text) return true;
        return false;
    }

    static SceneMode Additive(const std::string& name) {
        return SceneMode(SceneName(name), Vantor::LoadSceneMode::Additive, true, false);
    }

    std::filesystem::path dir;
    Vantor::CancellationTokenSource exit;
    std::unique_ptr<DevCapture> capture;
};

}  // namespace LaunchTests
