#include "Vantor/Async/Tasks.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Vantor/Async/CancellationTokenSource.h"
#include "Vantor/Async/Timers.h"
#include "Vantor/Async/Workers.h"
#include "Vantor/Services/FakeDelivery.h"
#include "tests/Vantor/Async/AsyncFixture.h"

using namespace Vantor;

namespace {

class TasksTest : public AsyncFixture {
protected:
    // A Run thread lets go of its mark when its function ends, after it has set its task's
    // result: each test waits for its own threads, so the next one starts with none out.
    void TearDown() override {
        AsyncFixture::TearDown();
        EXPECT_TRUE(NoWorkerOut());
    }
    // True once no thread's mark is left; the bound only keeps a broken run from hanging.
    static bool NoWorkerOut() {
        for (int i = 0; i < 10000 && Workers::Busy() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return Workers::Busy() == 0;
    }
};

std::exception_ptr Error(const char* what) { return std::make_exception_ptr(std::runtime_error(what)); }

std::string What(const Task<void>& task) {
    try {
        task.Get();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

TEST_F(TasksTest, WhenAllKeepsListOrderWhateverTheFinishOrder) {
    std::vector<TaskCompletionSource<int>> sources(3);
    auto all = Tasks::WhenAll(std::vector<Task<int>>{sources[0].Task(), sources[1].Task(), sources[2].Task()});
    sources[2].TrySetResult(30);
    sources[0].TrySetResult(10);
    EXPECT_FALSE(all.IsCompleted());
    sources[1].TrySetResult(20);
    EXPECT_EQ(all.Result(), (std::vector<int>{10, 20, 30}));
}

TEST_F(TasksTest, WhenAllOutcomes) {
    enum Op { Ok, Fault1, Fault2, Cancel };
    struct Case {
        std::vector<Op> ops;
        TaskStatus status;
        std::string what;
    };
    std::vector<Case> cases = {
        {{}, TaskStatus::Completed, ""},
        {{Ok, Ok}, TaskStatus::Completed, ""},
        {{Ok, Cancel, Ok}, TaskStatus::Canceled, "The operation was canceled."},
        {{Cancel, Fault2, Fault1}, TaskStatus::Faulted, "fault 2"},  // the first fault in list order
        {{Fault1, Cancel}, TaskStatus::Faulted, "fault 1"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.ops));
        std::vector<TaskCompletionSource<void>> sources(c.ops.size());
        std::vector<Task<void>> tasks;
        for (auto& s : sources) tasks.push_back(s.Task());
        auto all = Tasks::WhenAll(tasks);
        // Finish in reverse so that list order, not finish order, decides.
        for (size_t i = c.ops.size(); i-- > 0;) {
            EXPECT_FALSE(all.IsCompleted());
            switch (c.ops[i]) {
                case Ok: sources[i].TrySetResult(); break;
                case Fault1: sources[i].TrySetException(Error("fault 1")); break;
                case Fault2: sources[i].TrySetException(Error("fault 2")); break;
                case Cancel: sources[i].TrySetCanceled(); break;
            }
        }
        EXPECT_EQ(all.Status(), c.status);
        EXPECT_EQ(What(all), c.what);
    }
}

TEST_F(TasksTest, WhenAllVariadicMixesTypesAndRejectsEmptyTasks) {
    TaskCompletionSource<int> a;
    TaskCompletionSource<std::string> b;
    auto all = Tasks::WhenAll(a.Task(), b.Task());
    a.TrySetResult(1);
    EXPECT_FALSE(all.IsCompleted());
    b.TrySetResult("x");
    EXPECT_TRUE(all.IsCompletedSuccessfully());
    EXPECT_TRUE(Tasks::WhenAll(std::vector<Task<int>>{a.Task(), Task<int>()}).IsFaulted());
}

TEST_F(TasksTest, WhenAnyGivesTheFirstToEnd) {
    std::vector<TaskCompletionSource<int>> sources(3);
    std::vector<Task<int>> tasks{sources[0].Task(), sources[1].Task(), sources[2].Task()};
    auto any = Tasks::WhenAny(tasks);
    EXPECT_FALSE(any.IsCompleted());
    sources[2].TrySetException(Error("first to end"));  // a fault still counts as ending
    sources[1].TrySetResult(1);
    EXPECT_EQ(any.Result(), 2u);
    // Among tasks already ended, the lowest index wins.
    EXPECT_EQ(Tasks::WhenAny(tasks).Result(), 1u);
    EXPECT_TRUE(Tasks::WhenAny(std::vector<Task<int>>{}).IsFaulted());
    TaskCompletionSource<void> never;
    EXPECT_EQ(Tasks::WhenAny(never.Task(), Tasks::FromResult(std::string("now"))).Result(), 1u);
}

TEST_F(TasksTest, DelayCompletesOnTimersTicks) {
    auto delay = Tasks::Delay(1.5);
    Timers::Tick(1.0);
    EXPECT_FALSE(delay.IsCompleted());
    Timers::Tick(1.5);
    EXPECT_TRUE(delay.IsCompletedSuccessfully());
    EXPECT_TRUE(Tasks::Delay(0.0).IsCompletedSuccessfully());
    EXPECT_TRUE(Tasks::Delay(-1.0).IsCompletedSuccessfully());
}

TEST_F(TasksTest, DelayCancelledByItsToken) {
    CancellationTokenSource cts;
    auto delay = Tasks::Delay(5.0, cts.Token());
    Timers::Tick(1.0);
    cts.Cancel();
    EXPECT_TRUE(delay.IsCanceled());
    Timers::Tick(10.0);
    EXPECT_TRUE(delay.IsCanceled());
    EXPECT_TRUE(Tasks::Delay(1.0, cts.Token()).IsCanceled());  // already cancelled
    // A delay that ends first leaves the token's source without its callback.
    CancellationTokenSource later;
    auto done = Tasks::Delay(1.0, later.Token());
    Timers::Tick(12.0);
    EXPECT_TRUE(done.IsCompletedSuccessfully());
    later.Cancel();
    EXPECT_TRUE(done.IsCompletedSuccessfully());
}

TEST_F(TasksTest, AwaitedDelayResumesOnTheMainThread) {
    std::vector<double> woke;
    auto run = [](std::vector<double>& w) -> Task<void> {
        co_await Tasks::Delay(1.0);
        w.push_back(Timers::Now());
        co_await Tasks::Delay(1.0);
        w.push_back(Timers::Now());
    }(woke);
    for (double t : {0.5, 1.0, 1.5, 2.0, 2.5}) Timers::Tick(t);
    EXPECT_EQ(woke, (std::vector<double>{1.0, 2.0}));
    EXPECT_TRUE(run.IsCompletedSuccessfully());
}

TEST_F(TasksTest, DroppedTimersReleaseTheWaitingCoroutine) {
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> weak = held;
    bool woke = false;
    [](std::shared_ptr<int> h, bool& w) -> Task<void> {
        co_await Tasks::Delay(1.0);
        w = h != nullptr;
    }(std::move(held), woke);
    EXPECT_FALSE(weak.expired());
    Timers::Reset();  // the delay can never end now
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(woke);
}

TEST_F(TasksTest, JoinsFedFromWorkers) {
    constexpr int kTasks = 32;
    std::vector<TaskCompletionSource<int>> sources(kTasks);
    std::vector<Task<int>> tasks;
    for (auto& s : sources) tasks.push_back(s.Task());
    auto all = Tasks::WhenAll(tasks);
    auto any = Tasks::WhenAny(tasks);
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&, w] {
            for (int i = w; i < kTasks; i += 4) sources[i].TrySetResult(i);
        });
    for (auto& t : workers) t.join();
    auto values = all.Result();
    for (int i = 0; i < kTasks; ++i) EXPECT_EQ(values[i], i);
    EXPECT_LT(any.Result(), static_cast<size_t>(kTasks));
}

TEST_F(TasksTest, YieldResumesAtTheNextDrain) {
    int steps = 0;
    auto run = [](int& s) -> Task<void> {
        ++s;
        co_await Tasks::Yield();
        ++s;
        co_await Tasks::Yield();
        ++s;
    }(steps);
    EXPECT_EQ(steps, 1);
    MainThread::Drain();
    EXPECT_EQ(steps, 2);
    MainThread::Drain();
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(run.IsCompleted());
}

TEST_F(TasksTest, RunGoesToAWorkerAndSwitchToMainThreadComesBack) {
    // Asked through MainThread, not this_thread::get_id: pthread_self is declared const, so
    // clang at -O1 reuses the id read before the switch in a coroutine.
    ASSERT_TRUE(MainThread::IsMain());
    auto run = Tasks::Run([]() -> Task<int> {
        EXPECT_FALSE(MainThread::IsMain());
        co_await Tasks::SwitchToMainThread();
        EXPECT_TRUE(MainThread::IsMain());
        co_return 7;
    });
    while (!run.IsCompleted()) {
        MainThread::Drain();
        std::this_thread::yield();
    }
    EXPECT_EQ(run.Result(), 7);

    auto plain = Tasks::Run([] { return std::string("worked"); });
    EXPECT_EQ(plain.Result(), "worked");
    auto failing = Tasks::Run([]() -> int { throw std::runtime_error("in worker"); });
    failing.Wait();
    EXPECT_TRUE(failing.IsFaulted());
}

// A Run job and a fake SDK worker's job count as work on another thread until they have run, so
// a clock that waits for them sees the answer they post.
TEST_F(TasksTest, ThreadJobsAreBusyUntilTheyHaveRun) {
    // Counted from no thread out: another test's thread ending meanwhile would move the count.
    ASSERT_TRUE(NoWorkerOut());
    const int32_t before = 0;
    std::atomic<bool> release{false};
    auto run = Tasks::Run([&] {
        while (!release.load()) std::this_thread::yield();
        return 1;
    });
    EXPECT_EQ(Workers::Busy(), before + 1);
    {
        FakeWorker worker;
        worker.Run([&] {
            while (!release.load()) std::this_thread::yield();
        });
        worker.Run([] {});
        EXPECT_EQ(Workers::Busy(), before + 3);
        release = true;
        worker.Join();
    }
    EXPECT_EQ(run.Result(), 1);
    EXPECT_TRUE(NoWorkerOut());
}

TEST_F(TasksTest, WaitUntilPollsOncePerDrain) {
    int calls = 0;
    bool ready = false;
    auto wait = Tasks::WaitUntil([&] {
        ++calls;
        return ready;
    });
    EXPECT_EQ(calls, 1);  // asked at once on the main thread
    MainThread::Drain();
    MainThread::Drain();
    EXPECT_EQ(calls, 3);
    ready = true;
    EXPECT_FALSE(wait.IsCompleted());
    MainThread::Drain();
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    MainThread::Drain();
    EXPECT_EQ(calls, 4);

    CancellationTokenSource cts;
    auto cancelled = Tasks::WaitUntil([] { return false; }, cts.Token());
    cts.Cancel();
    EXPECT_TRUE(cancelled.IsCanceled());
    auto throwing = Tasks::WaitUntil([]() -> bool { throw std::runtime_error("pred"); });
    EXPECT_TRUE(throwing.IsFaulted());
    EXPECT_TRUE(Tasks::WaitUntil(nullptr).IsFaulted());
}

}  // namespace
