#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Engine/App/Global/AppScene.h"
#include "Runtime/Engine/Async/Async.h"
#include "Runtime/Engine/Async/Global/AsyncGlobal.h"
#include "Vantor/Async/CancellationTokenSource.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/RoutineRunner.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

namespace Quorvik::Engine {

// Frames on the virtual clock with the dispatcher launched, a stand-in for the global scene
// that raises its frame events, and the routine registry on its own object.
class FrameFixture : public ::testing::Test {
protected:
    struct GlobalScene : Vantor::Behaviour {
        void Update() override { App::AppScene::OnUpdate().Raise(); }
        void LateUpdate() override { App::AppScene::OnBeforeRender().Raise(); }
    };

    void SetUp() override {
        Vantor::Player::Reset();
        Vantor::MainThread::Bind();
        Vantor::MainThread::Drain();
        AsyncGlobal::Reset();
        Async::Launch(App::AppPlatform(true, false, true, false), exit.Token());
        Vantor::SceneObject::Create("App")->AddComponent<GlobalScene>();
        registry = Vantor::SceneObject::Create("AsyncGlobal")->AddComponent<AsyncGlobal>();
    }
    void TearDown() override {
        exit.Cancel();
        Async::Reset();
        Vantor::Player::Reset();
        AsyncGlobal::Reset();
        Vantor::MainThread::Drain();
    }

    // Steps frames until `done` (at most `limit`); the number of frames stepped.
    template <typename F>
    int StepUntil(F done, int limit = 30) {
        int frames = 0;
        while (!done() && frames <= limit) {
            Vantor::Player::Step();
            ++frames;
        }
        return frames;
    }

    static std::vector<std::string> Containing(DevCapture& log, const std::string& part) {
        std::vector<std::string> found;
        for (const auto& text : log.Texts())
            if (text.find(part) != std::string::npos) found.push_back(text);
        return found;
    }

    Vantor::CancellationTokenSource exit;
    AsyncGlobal* registry = nullptr;
};

}  // namespace Quorvik::Engine
