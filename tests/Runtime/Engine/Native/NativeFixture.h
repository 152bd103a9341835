#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Async/Async.h"
#include "Runtime/Engine/Native/Native.h"
#include "Runtime/Engine/Native/NativePluginJava.h"
#include "Runtime/Engine/Native/TrackNative.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/RoutineRunner.h"
#include "Vantor/Services/Native/NativeJavaFake.h"
#include "Vantor/Services/Native/NativeShell.h"

namespace Quorvik::Engine {

// A clean bridge per test: editor launches, or device launches against the fake native side.
class NativeFixture : public ::testing::Test {
protected:
    struct Host : Vantor::Behaviour {};

    void SetUp() override {
        Vantor::Player::Reset();
        Vantor::MainThread::Bind();
        Vantor::MainThread::Drain();
        Native::Reset();
        TrackNative::Reset();
        Vantor::NativeShell::Reset();
    }
    void TearDown() override {
        Async::Reset();
        Vantor::MainThread::Drain();
        Native::Reset();
        TrackNative::Reset();
        fake.reset();
        Vantor::NativeShell::Reset();
        Vantor::Player::Reset();
    }

    std::string LaunchEditor() { return Native::Launch(App::AppPlatform(true, true, true, false)); }
    // The device build with the fake plugin answering `version`.
    std::string LaunchDevice(std::optional<std::string> version = std::string("2.4.1")) {
        fake.reset();  // its class name goes with it
        fake = std::make_unique<Vantor::NativeJavaFake>(NativePluginJava::JavaNativeName, version);
        return Native::Launch(App::AppPlatform(true, false, true, false, "Android"));
    }
    static std::string Full(const std::string& manager) { return NativePluginJava::JavaPackageName + "." + manager; }

    // Frames until the routine has ended (limit + 1 when it never does).
    int Frames(Vantor::Routine routine, int limit = 20) {
        if (!host) host = Vantor::SceneObject::Create("host")->AddComponent<Host>();
        auto handle = host->StartCoroutine(std::move(routine));
        int frames = 0;
        while (Vantor::RoutineRunner::IsRunning(handle)) {
            if (frames > limit) return frames;
            Vantor::Player::Step();
            ++frames;
        }
        return frames;
    }

    std::unique_ptr<Vantor::NativeJavaFake> fake;
    Host* host = nullptr;
};

}  // namespace Quorvik::Engine
