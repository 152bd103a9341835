#include "Runtime/Engine/Async/Async.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <latch>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Runtime/Engine/App/Global/AppScene.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Vantor/Async/CancellationTokenSource.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Async/Workers.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

namespace Quorvik::Engine {
namespace {

using namespace std::chrono_literals;

// One engine frame as the global scene drives it, then the main thread's queue.
void Frame() {
    App::AppScene::OnUpdate().Raise();
    App::AppScene::OnBeforeRender().Raise();
    App::AppScene::OnAfterRender().Raise();
    Vantor::MainThread::Drain();
}

// Pumps frames until `done` holds; false when it never does (a hang, not a speed limit).
template <typename F>
bool PumpUntil(F done) {
    auto until = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        Frame();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

class AsyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vantor::MainThread::Bind();
        Vantor::MainThread::Drain();
        Async::SetOutput([this](const std::string& line) {
            std::lock_guard guard(lock);
            output.push_back(line);
        });
    }
    void TearDown() override {
        Async::Reset();
        Vantor::MainThread::Drain();
        Async::SetOutput(nullptr);
    }
    void Launch(bool isAsync = true) {
        Async::Launch(App::AppPlatform(true, false, true, false, "LinuxPlayer", isAsync), exit.Token());
    }
    std::vector<std::string> Output() {
        std::lock_guard guard(lock);
        return output;
    }

    Vantor::CancellationTokenSource exit;
    std::mutex lock;
    std::vector<std::string> output;
};

TEST_F(AsyncTest, UpdateQueueRunsOneActionPerFrameInOrder) {
    struct Case {
        int queued;
        bool withEmpty;  // an empty action among them still costs its frame
    };
    for (Case c : {Case{1, false}, Case{3, false}, Case{5, false}, Case{3, true}}) {
        Launch();
        std::vector<std::pair<int, int>> ran;  // (action, frame)
        int frame = 0;
        for (int i = 0; i < c.queued; ++i) {
            if (c.withEmpty && i == 1) {
                Async::Update(nullptr);
                continue;
            }
            Async::Update([&ran, &frame, i] { ran.emplace_back(i, frame); });
        }
        for (frame = 1; frame <= c.queued + 2; ++frame) Frame();
        std::vector<std::pair<int, int>> expected;
        for (int i = 0; i < c.queued; ++i)
            if (!(c.withEmpty && i == 1)) expected.emplace_back(i, i + 1);
        EXPECT_EQ(ran, expected) << c.queued << " queued, empty " << c.withEmpty;
        Async::Reset();
    }
}

TEST_F(AsyncTest, ActionQueuedFromAnActionRunsAtTheNextFrame) {
    Launch();
    std::vector<int> frames;
    int frame = 0;
    Async::Update([&] {
        frames.push_back(frame);
        Async::Update([&] { frames.push_back(frame); });
    });
    for (frame = 1; frame <= 3; ++frame) Frame();
    EXPECT_EQ(frames, (std::vector<int>{1, 2}));
}

TEST_F(AsyncTest, ThrowingUpdateActionIsWrittenAndTheNextStillRuns) {
    Launch();
    bool next = false;
    Async::Update([] { throw std::runtime_error("boom"); });
    Async::Update([&] { next = true; });
    Frame();
    auto lines = Output();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Exception : AsyncUpdate");
    EXPECT_EQ(lines[1], "<std::runtime_error: boom>");
    EXPECT_FALSE(next);
    Frame();
    EXPECT_TRUE(next);
}

TEST_F(AsyncTest, BeforeLaunchEveryQueueRunsInsideTheCallAndNoThreadIsMain) {
    bool update = false, background = false, foreground = false;
    Async::Update([&] { update = true; });
    Async::Background([&] { background = true; });
    Async::Foreground([&] { foreground = true; });
    EXPECT_TRUE(update);
    EXPECT_TRUE(background);
    EXPECT_TRUE(foreground);
    EXPECT_FALSE(Async::IsMain());
    EXPECT_FALSE(Async::IsMain(std::this_thread::get_id()));
}

TEST_F(AsyncTest, BeforeLaunchAnOffThreadLogLineIsWrittenOnceWithoutPostingItselfAgain) {
    DevCapture capture;
    Dev::Log()->Warning("AsyncTest", "before launch");
    EXPECT_EQ(capture.Texts(), (std::vector<std::string>{"[AsyncTest]:before launch"}));
}

TEST_F(AsyncTest, WithoutAsyncWorkBackgroundAndForegroundRunOnTheCaller) {
    Launch(false);
    std::thread::id background, foreground;
    Async::Background([&] { background = std::this_thread::get_id(); });
    Async::Foreground([&] { foreground = std::this_thread::get_id(); });
    EXPECT_EQ(background, std::this_thread::get_id());
    EXPECT_EQ(foreground, std::this_thread::get_id());
    // The update queue still exists.
    bool update = false;
    Async::Update([&] { update = true; });
    EXPECT_FALSE(update);
    Frame();
    EXPECT_TRUE(update);
}

TEST_F(AsyncTest, IsMainOnlyOnTheLaunchingThread) {
    Launch();
    EXPECT_TRUE(Async::IsMain());
    EXPECT_TRUE(Async::IsMain(std::this_thread::get_id()));
    std::atomic<int> workerMain{-1};
    Async::Background([&] { workerMain = Async::IsMain() ? 1 : 0; });
    auto relay = std::async(std::launch::async, [] { return Async::IsMain(); });
    EXPECT_FALSE(relay.get());
    ASSERT_TRUE(PumpUntil([&] { return workerMain.load() >= 0; }));
    EXPECT_EQ(workerMain.load(), 0);
}

TEST_F(AsyncTest, BackgroundActionsRunOnTheTwoWorkersAndMayOverlap) {
    Launch();
    // Each action waits for the other: they only finish when both workers run at once.
    std::latch both(2);
    std::atomic<int> done{0};
    std::mutex idsLock;
    std::vector<std::thread::id> ids;
    for (int i = 0; i < 2; ++i)
        Async::Background([&] {
            {
                std::lock_guard guard(idsLock);
                ids.push_back(std::this_thread::get_id());
            }
            both.arrive_and_wait();
            ++done;
        });
    ASSERT_TRUE(PumpUntil([&] { return done.load() == 2; }));
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(ids[0], std::this_thread::get_id());
}

TEST_F(AsyncTest, ThrowingBackgroundActionDoesNotStopItsWorker) {
    Launch();
    std::atomic<int> ran{0};
    for (int i = 0; i < 6; ++i) {
        Async::Background([] { throw std::logic_error("worker"); });
        Async::Background([&] { ++ran; });
    }
    // The two workers run in parallel: a throw may still be written after the last success.
    ASSERT_TRUE(PumpUntil([&] { return ran.load() == 6 && Output().size() == 12; }));
    auto lines = Output();
    ASSERT_EQ(lines.size(), 12u);
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        EXPECT_EQ(lines[i], "Exception : AsyncBackground");
        EXPECT_EQ(lines[i + 1], "<std::logic_error: worker>");
    }
}

TEST_F(AsyncTest, ForegroundActionsRunOnTheMainThreadInOrder) {
    Launch();
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    auto poster = std::async(std::launch::async, [&] {
        for (int i = 0; i < 5; ++i)
            Async::Foreground([&order, &threads, i] {
                order.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
    });
    poster.get();
    ASSERT_TRUE(PumpUntil([&] { return order.size() == 5; }));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

// A worker's job and the answer it hands the main thread stay pending until the answer ran
// there, with no gap between the two; a closed queue's dropped action is not pending.
TEST_F(AsyncTest, AWorkersJobIsPendingUntilItsAnswerRanOnTheMainThread) {
    Launch();
    ASSERT_EQ(Async::Pending(), 0);
    std::atomic<bool> release{false};
    bool answered = false;
    std::atomic<int32_t> duringAnswer{-1};
    Async::Background([&] {
        while (!release.load()) std::this_thread::sleep_for(1ms);
        Async::Foreground([&] {
            duringAnswer = Async::Pending();
            answered = true;
        });
    });
    EXPECT_EQ(Async::Pending(), 1);
    release = true;
    std::vector<int32_t> seen;
    ASSERT_TRUE(PumpUntil([&] {
        if (answered) return true;
        seen.push_back(Async::Pending());
        return false;
    }));
    // The answer is counted before the job's own count is let go, so for a moment both are:
    // never none between them.
    for (int32_t pending : seen) EXPECT_TRUE(pending == 1 || pending == 2) << pending;
    EXPECT_EQ(duringAnswer.load(), 1);
    EXPECT_EQ(Async::Pending(), 0);
    exit.Cancel();
    Async::Background([] {});
    Async::Foreground([] {});
    EXPECT_EQ(Async::Pending(), 0);
}

// A worker's job is work on another thread until its answer is in the main thread's queue, the
// relay's hand-over included; the answer is still pending there, but no thread's: a frame that
// waits for the workers can run and take it. A closed queue's dropped action is neither.
TEST_F(AsyncTest, AWorkersJobIsBusyUntilItsAnswerIsInTheMainThreadsQueue) {
    Launch();
    const int32_t before = Vantor::Workers::Busy();
    std::atomic<bool> release{false};
    bool answered = false;
    Async::Background([&] {
        while (!release.load()) std::this_thread::sleep_for(1ms);
        Async::Foreground([&] { answered = true; });
    });
    EXPECT_EQ(Vantor::Workers::Busy(), before + 1);
    release = true;
    // The main thread takes nothing meanwhile: the job and the relay finish on their own.
    for (int i = 0; i < 10000 && Vantor::Workers::Busy() > before; ++i) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(Vantor::Workers::Busy(), before);
    EXPECT_EQ(Async::Pending(), 1);
    EXPECT_FALSE(answered);
    ASSERT_TRUE(PumpUntil([&] { return answered; }));
    EXPECT_EQ(Async::Pending(), 0);
    exit.Cancel();
    Async::Background([] {});
    Async::Foreground([] {});
    EXPECT_EQ(Vantor::Workers::Busy(), before);
}

TEST_F(AsyncTest, CancellingTheExitTokenStopsTheWorkersAndClosesEveryQueue) {
    Launch();
    EXPECT_EQ(Async::Threads(), 3);
    std::size_t updateHandlers = App::AppScene::OnUpdate().Count();
    bool update = false;
    Async::Update([&] { update = true; });
    // The exit token is cancelled off the main thread, as a quitting platform may do.
    std::async(std::launch::async, [this] { exit.Cancel(); }).get();
    // Closing never waits, but the workers and the relay end on their own.
    ASSERT_TRUE(PumpUntil([] { return Async::Threads() == 0; }));
    Frame();  // the unsubscription made off the main thread is carried out there
    EXPECT_FALSE(update);
    EXPECT_EQ(App::AppScene::OnUpdate().Count(), updateHandlers - 1);
}

TEST_F(AsyncTest, ClosedQueuesWarnAndNeverRunTheAction) {
    DevCapture log;
    Launch();
    exit.Cancel();
    bool update = false, background = false, foreground = false;
    Async::Update([&] { update = true; });
    Async::Background([&] { background = true; });
    Async::Foreground([&] { foreground = true; });
    // Off the main thread the relay's warning goes to the output, never back to the relay.
    std::async(std::launch::async, [] { Async::Foreground([] {}); }).get();
    for (int i = 0; i < 5; ++i) Frame();
    std::this_thread::sleep_for(50ms);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(update);
    EXPECT_FALSE(background);
    EXPECT_FALSE(foreground);
    std::vector<std::string> senders;
    for (const auto& text : log.Texts()) {
        if (text.find("Check async stack <") == std::string::npos) continue;
        senders.push_back(text.substr(0, text.find("]:")));
    }
    EXPECT_EQ(senders, (std::vector<std::string>{"[AsyncUpdate", "[AsyncBackground", "[AsyncForeground"}));
    auto lines = Output();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("Check async stack <", 0), 0u);
    EXPECT_EQ(lines[0].back(), '>');
}

TEST_F(AsyncTest, ManyThreadsEnqueueWhileFramesRun) {
    Launch();
    constexpr int Threads = 4, Each = 50;
    std::atomic<int> background{0}, foreground{0};
    int update = 0;  // main thread only
    std::vector<std::thread> posters;
    for (int t = 0; t < Threads; ++t)
        posters.emplace_back([&] {
            for (int i = 0; i < Each; ++i) {
                Async::Background([&] { ++background; });
                Async::Foreground([&] { ++foreground; });
                Async::Update([&] { ++update; });
            }
        });
    for (auto& poster : posters) poster.join();
    ASSERT_TRUE(PumpUntil([&] {
        return background.load() == Threads * Each && foreground.load() == Threads * Each &&
               update == Threads * Each;
    }));
}

}  // namespace
}  // namespace Quorvik::Engine
