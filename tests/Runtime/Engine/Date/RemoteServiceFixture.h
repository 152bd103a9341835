/*
 * Sets up process-wide engine state for one test and puts it back afterwards. A test hands Run a
 * routine, which the host component plays frame by frame until a shared flag is raised or time
 * runs out. Meanwhile a listener copies log texts into a locked list, which Logged, Count and
 * ClearLog work on.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Web/CurlWebTransport.h"
#include "Vantor/Web/WebTransport.h"
#include "tests/Runtime/Engine/LocalServer.h"

namespace Quorvik::Engine {

// Services that ask outside servers, run against a local server with real HTTP, the log kept.
class RemoteServiceFixture : public ::testing::Test {
protected:
    class Host : public Vantor::Behaviour {};

    void SetUp() override {
        Vantor::Player::Reset();
        Vantor::MainThread::Bind();
        Vantor::MainThread::Drain();
        Vantor::WebTransport::Set(std::make_shared<Vantor::CurlWebTransport>());
        Vantor::Debug::SetConsoleWriter([](const std::string&) {});
        App::SetPlatform(App::AppPlatform(true, false, true, false));
        ASSERT_TRUE(Dev::Launch(App::Platform(), App::Options()));
        // Added after the launch, so the list starts without the lines that Dev::Launch itself
        // logs.
        listener = Vantor::Debug::AddThreaded([this](const std::string& text, const std::string&, Vantor::LogType) {
            std::lock_guard guard(linesLock);
            lines.push_back(text);
        });
        ASSERT_FALSE(server.Base().empty());
        host = Vantor::SceneObject::Create("host")->AddComponent<Host>();
    }
    void TearDown() override {
        // The listener captures this fixture, so it is removed before the rest is taken down.
        Vantor::Debug::RemoveThreaded(listener);
        Vantor::Player::Reset();
        Dev::Shutdown();
        Vantor::MainThread::Drain();
        App::SetPlatform(App::AppPlatform());
        Vantor::Debug::SetConsoleWriter(nullptr);
        Vantor::WebTransport::Set(nullptr);
    }

    // Plays frames until `done` holds; the bound only keeps a broken run from hanging.
    bool StepUntil(const std::function<bool()>& done, int seconds = 20) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!done() && std::chrono::steady_clock::now() < end) {
            Vantor::Player::Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asked once more after the loop, so a condition met by the last frame counts even when
        // the deadline has passed.
        return done();
    }
    // Runs a routine on the host to its end.
    bool Run(Vantor::Routine routine) {
        // The flag is shared because a routine that outlasts the time limit may still write to it
        // after Run has returned.
        auto done = std::make_shared<bool>(false);
        host->StartCoroutine(Wrap(std::move(routine), done));
        return StepUntil([done] { return *done; });
    }
    bool Logged(const std::string& text) {
        std::lock_guard guard(linesLock);
        for (const auto& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    // Counts lines, not occurrences: a line that holds the text twice adds one.
    int Count(const std::string& text) {
        std::lock_guard guard(linesLock);
        int count = 0;
        for (const auto& line : lines) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
    void ClearLog() {
        std::lock_guard guard(linesLock);
        lines.clear();
    }

    LocalServer server;
    // Null until SetUp has passed its last assertion.
    Host* host = nullptr;

private:
    // Out of line: clang 14 cannot place an inline coroutine's frame in its own section.
    static Vantor::Routine Wrap(Vantor::Routine routine, std::shared_ptr<bool> done);

    uint64_t listener = 0;
    std::mutex linesLock;
    std::vector<std::string> lines;
};

}  // namespace Quorvik::Engine
