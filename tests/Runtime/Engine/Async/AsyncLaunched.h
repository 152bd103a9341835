#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "Runtime/Engine/App/AppPlatform.h"
#include "Runtime/Engine/Async/Async.h"
#include "Vantor/Async/CancellationTokenSource.h"
#include "Vantor/Async/MainThread.h"

namespace Quorvik::Engine {

// The dispatcher launched on the test's thread as the first start-up hook launches it, for the
// tests of work handed to the main thread from other threads: before launch no thread is the
// main one and every queue runs its action inside the call.
class AsyncLaunched {
public:
    AsyncLaunched() {
        Vantor::MainThread::Bind();
        Async::Launch(App::AppPlatform(true, false, true, false, "LinuxPlayer", true), exit.Token());
    }
    ~AsyncLaunched() {
        exit.Cancel();
        Async::Reset();
        Vantor::MainThread::Drain();
    }
    AsyncLaunched(const AsyncLaunched&) = delete;
    AsyncLaunched& operator=(const AsyncLaunched&) = delete;

    // Waits until the relay has handed at least `count` actions to the main thread's queue;
    // false when it never does (a hang, not a speed limit).
    static bool Relayed(std::size_t count = 1) {
        return Within([count] { return Vantor::MainThread::Pending() >= count; });
    }
    // Drains the main thread's queue until `done` holds; false when it never does.
    static bool DrainUntil(const std::function<bool()>& done) {
        return Within([&done] {
            Vantor::MainThread::Drain();
            return done();
        });
    }

private:
    static bool Within(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    Vantor::CancellationTokenSource exit;
};

}  // namespace Quorvik::Engine
