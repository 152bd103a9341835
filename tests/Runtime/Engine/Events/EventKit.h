/*
 * Gives the event tests a fresh engine state for each test and lists of what the bus raised. SetUp
 * binds the main thread, opens preferences in a folder of its own, starts log capture and
 * subscribes to the three static send events; TearDown undoes this. Boot() is a separate step, so
 * a test can change settings before it or go without a bus.
 */
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppPath.h"
#include "Runtime/Engine/App/Global/AppScene.h"
#include "Runtime/Engine/Database/AppDatabase.h"
#include "Runtime/Engine/Events/EventGlobal.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Prefs/Prefs.h"
#include "Vantor/Resources/Resources.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

namespace Quorvik::Engine {

// A debug build with its own preferences store and persistent folder; Boot() brings up the
// global scene of the events fixture, whose bus records every record it raises.
class EventFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Vantor::Player::Reset();
        Vantor::MainThread::Bind();
        // The process id and test name keep test processes that run side by side out of each
        // other's folders.
        dir = std::filesystem::temp_directory_path() /
              ("trevalo_events_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Vantor::Prefs::Open((dir / "prefs.sqlite").string());
        capture = std::make_unique<DevCapture>();
        App::SetPath(App::AppPath("uid", dir.string()));
        handles[0] = EventGlobal::OnSend.Add([this](const EventData& data) { actions.push_back(data); });
        handles[1] = EventUserAsset::OnSend.Add([this](const EventData& data) { users.push_back(data); });
        handles[2] = EventProgressAsset::OnSend.Add([this](const EventData& data) { progresses.push_back(data); });
    }
    void TearDown() override {
        // The events are static and the callbacks hold this, so a handler left behind would write
        // into a destroyed fixture.
        EventGlobal::OnSend.Remove(handles[0]);
        EventUserAsset::OnSend.Remove(handles[1]);
        EventProgressAsset::OnSend.Remove(handles[2]);
        Vantor::Player::Reset();
        App::SetScene(nullptr);
        App::SetDatabase(nullptr);
        App::SetPath(App::AppPath());
        Vantor::Resources::UnloadAll();
        Vantor::MainThread::Drain();
        capture.reset();
        // The store lies inside dir, so it is closed before the folder is deleted.
        Vantor::Prefs::Close();
        std::filesystem::remove_all(dir);
    }

    void Boot() {
        EventGlobal::RegisterTypes();
        Vantor::Resources::SetRoot(std::string(TREVALO_FIXTURES) + "/events/Resources");
        Vantor::Resources::UnloadAll();
        // The database comes first because launching the scene dereferences App::Database().
        App::SetDatabase(AppDatabase::Launch(App::Platform()));
        App::SetScene(App::AppScene::Launch(*App::Database()));
        Vantor::Player::Step(8);
    }

    std::vector<std::string> Logged() {
        Vantor::MainThread::Drain();
        return capture->Texts();
    }
    // Counts the lines containing text, not its occurrences, over the whole test so far. Take a
    // count beforehand to measure a single step.
    int CountLogged(const std::string& text) {
        auto texts = Logged();
        return static_cast<int>(std::count_if(texts.begin(), texts.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    std::filesystem::path dir;
    std::unique_ptr<DevCapture> capture;
    std::vector<EventData> actions;
    std::vector<EventData> users;
    std::vector<EventData> progresses;
    Vantor::EventHandle handles[3];
};

}  // namespace Quorvik::Engine
