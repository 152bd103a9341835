#include "Vantor/Async/Task.h"

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Vantor/Async/CancellationTokenSource.h"
#include "Vantor/Async/TaskCompletionSource.h"
#include "Vantor/Async/Tasks.h"
#include "tests/Vantor/Async/AsyncFixture.h"

using namespace Vantor;

namespace {

class TaskTest : public AsyncFixture {};

Task<int> Immediate(int value) { co_return value; }

Task<int> AddAfter(Task<int> first, Task<int> second, std::vector<std::string>& log) {
    log.push_back("start");
    int a = co_await first;
    log.push_back("first");
    int b = co_await second;
    log.push_back("second");
    co_return a + b;
}

Task<void> Throws() {
    throw std::runtime_error("broken");
    co_return;
}

Task<std::string> Catches(Task<int> task) {
    try {
        co_await task;
        co_return "value";
    } catch (const OperationCanceled&) {
        co_return "canceled";
    } catch (const std::exception& e) {
        co_return std::string("fault: ") + e.what();
    }
}

// Tracks whether a coroutine's locals were released.
struct Alive {
    std::shared_ptr<int> counter;
    explicit Alive(std::shared_ptr<int> c) : counter(std::move(c)) { ++*counter; }
    ~Alive() { --*counter; }
};

Task<int> HoldsAlive(Task<int> task, std::shared_ptr<int> counter, bool& finished) {
    Alive alive(counter);
    int value = co_await task;
    finished = true;
    co_return value;
}

TEST_F(TaskTest, HotStartRunsUntilTheFirstRealWait) {
    std::vector<std::string> log;
    TaskCompletionSource<int> second;
    auto task = AddAfter(Immediate(2), second.Task(), log);
    // Awaiting a finished task does not suspend.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "first"}));
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
    EXPECT_TRUE(second.TrySetResult(40));
    // Completed on the main thread: resumes inline, without a drain.
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 42);
    EXPECT_EQ(log.back(), "second");
}

TEST_F(TaskTest, OutcomesReachTheAwaiter) {
    struct Case {
        const char* name;
        std::function<void(TaskCompletionSource<int>&)> finish;
        TaskStatus status;
        std::string seen;
    };
    std::vector<Case> cases = {
        {"value", [](auto& s) { s.TrySetResult(1); }, TaskStatus::Completed, "value"},
        {"fault", [](auto& s) { s.TrySetException(std::make_exception_ptr(std::runtime_error("x"))); },
         TaskStatus::Faulted, "fault: x"},
        {"canceled", [](auto& s) { s.TrySetCanceled(); }, TaskStatus::Canceled, "canceled"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool before : {true, false}) {
            TaskCompletionSource<int> source;
            if (before) c.finish(source);
            auto seen = Catches(source.Task());
            if (!before) c.finish(source);
            EXPECT_EQ(source.Task().Status(), c.status);
            ASSERT_TRUE(seen.IsCompletedSuccessfully());
            EXPECT_EQ(seen.Result(), c.seen);
        }
    }
    EXPECT_TRUE(Reports().empty());  // a fault handed to an awaiter is not reported
}

TEST_F(TaskTest, FaultIsKeptAndRethrownOnlyOnRequest) {
    auto task = Throws();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsCompletedSuccessfully());
    ASSERT_TRUE(task.Exception());
    EXPECT_THROW(task.Get(), std::runtime_error);
    EXPECT_THROW(task.Get(), std::runtime_error);  // kept, not consumed
    Settle();
    EXPECT_TRUE(Reports().empty());
}

TEST_F(TaskTest, OperationCanceledEscapingACoroutineCancelsIt) {
    CancellationTokenSource cts;
    cts.Cancel();
    auto task = [](CancellationToken token) -> Task<int> {
        token.ThrowIfCancellationRequested();
        co_return 1;
    }(cts.Token());
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(task.Exception());
    EXPECT_THROW(task.Result(), OperationCanceled);
}

TEST_F(TaskTest, CompletionSourceFirstFinishWins) {
    using Finish = std::function<bool(TaskCompletionSource<int>&)>;
    std::vector<std::pair<const char*, Finish>> ops = {
        {"result", [](auto& s) { return s.TrySetResult(7); }},
        {"exception", [](auto& s) { return s.TrySetException(std::make_exception_ptr(std::runtime_error("e"))); }},
        {"canceled", [](auto& s) { return s.TrySetCanceled(); }},
    };
    for (auto& [firstName, first] : ops)
        for (auto& [secondName, second] : ops) {
            SCOPED_TRACE(std::string(firstName) + " then " + secondName);
            TaskCompletionSource<int> source;
            EXPECT_TRUE(first(source));
            auto status = source.Task().Status();
            EXPECT_FALSE(second(source));
            EXPECT_EQ(source.Task().Status(), status);
        }
    TaskCompletionSource<void> source;
    EXPECT_FALSE(source.TrySetException(nullptr));
    EXPECT_FALSE(source.Task().IsCompleted());
}

TEST_F(TaskTest, CompletionOnAWorkerResumesOnTheMainThreadAtTheNextDrain) {
    TaskCompletionSource<int> source;
    std::thread::id resumedOn;
    auto task = [](Task<int> t, std::thread::id& where) -> Task<int> {
        int v = co_await t;
        where = std::this_thread::get_id();
        co_return v * 2;
    }(source.Task(), resumedOn);
    std::thread worker([&] { source.TrySetResult(21); });
    worker.join();
    EXPECT_TRUE(source.Task().IsCompleted());
    EXPECT_FALSE(task.IsCompleted());  // waits for the main thread
    EXPECT_EQ(MainThread::Pending(), 1u);
    MainThread::Drain();
    EXPECT_EQ(task.Result(), 42);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(TaskTest, AwaitingOffTheMainThreadResumesOnTheCompletingThread) {
    TaskCompletionSource<int> source;
    std::atomic<bool> suspended{false};
    std::thread::id resumedOn;
    std::thread::id workerId;
    Task<int> task;
    std::thread worker([&] {
        workerId = std::this_thread::get_id();
        task = [](Task<int> t, std::atomic<bool>& s, std::thread::id& where) -> Task<int> {
            s = true;
            int v = co_await t;
            where = std::this_thread::get_id();
            co_return v;
        }(source.Task(), suspended, resumedOn);
    });
    worker.join();
    ASSERT_TRUE(suspended);
    source.TrySetResult(5);  // main thread completes: the worker-started coroutine goes on here
    EXPECT_EQ(MainThread::Pending(), 0u);
    EXPECT_EQ(task.Result(), 5);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    EXPECT_NE(resumedOn, workerId);
}

TEST_F(TaskTest, DroppedHandleTaskStillRunsToItsEnd) {
    auto counter = std::make_shared<int>(0);
    bool finished = false;
    TaskCompletionSource<int> source;
    HoldsAlive(source.Task(), counter, finished);  // handle dropped at once
    EXPECT_EQ(*counter, 1);
    source.TrySetResult(3);
    EXPECT_TRUE(finished);
    EXPECT_EQ(*counter, 0);
}

TEST_F(TaskTest, DroppedHandleTaskCompletedFromAWorkerFinishesAtTheDrain) {
    auto counter = std::make_shared<int>(0);
    bool finished = false;
    TaskCompletionSource<int> source;
    HoldsAlive(source.Task(), counter, finished);
    std::thread([source] { source.TrySetResult(1); }).join();
    EXPECT_FALSE(finished);
    MainThread::Drain();
    EXPECT_TRUE(finished);
    EXPECT_EQ(*counter, 0);
}

TEST_F(TaskTest, WaitingOnATaskNothingCanFinishReleasesTheWaiter) {
    auto counter = std::make_shared<int>(0);
    bool finished = false;
    Task<int> outer;
    Task<int> inner;
    {
        TaskCompletionSource<int> source;
        inner = source.Task();
        outer = HoldsAlive(inner, counter, finished);
        EXPECT_EQ(*counter, 1);
    }
    // The source is gone: the waiting coroutine is destroyed, its locals released.
    EXPECT_EQ(*counter, 0);
    EXPECT_FALSE(finished);
    EXPECT_EQ(outer.Status(), TaskStatus::Pending);
    EXPECT_FALSE(outer.Wait());
    EXPECT_THROW(outer.Get(), std::logic_error);
    // A new await on it is released at once too.
    HoldsAlive(inner, counter, finished);
    EXPECT_EQ(*counter, 0);
}

TEST_F(TaskTest, ContinueWithRunsOnceWithTheAntecedent) {
    TaskCompletionSource<int> source;
    int calls = 0;
    auto next = source.Task().ContinueWith([&](const Task<int>& t) {
        ++calls;
        return t.Result() + 1;
    });
    auto failing = source.Task().ContinueWith([](const Task<int>&) -> int { throw std::runtime_error("cont"); });
    EXPECT_EQ(calls, 0);
    source.TrySetResult(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(next.Result(), 2);
    EXPECT_TRUE(failing.IsFaulted());
    // On an ended task it runs at once; it also runs for faults.
    auto onFault = Tasks::FromException<int>(std::make_exception_ptr(std::runtime_error("f")))
                       .ContinueWith([](const Task<int>& t) { return t.IsFaulted(); });
    EXPECT_TRUE(onFault.Result());
    EXPECT_TRUE(Task<int>().ContinueWith([](const Task<int>&) {}).IsFaulted());
}

TEST_F(TaskTest, EmptyTaskIsAClearErrorNotACrash) {
    Task<int> empty;
    EXPECT_FALSE(empty.Valid());
    EXPECT_FALSE(empty.IsCompleted());
    EXPECT_THROW(empty.Get(), std::invalid_argument);
    auto seen = Catches(empty);
    EXPECT_EQ(seen.Result(), "fault: awaited an empty task");
}

TEST_F(TaskTest, ResultBlocksUntilAWorkerCompletes) {
    TaskCompletionSource<std::string> source;
    std::thread worker([source] {
        std::this_thread::yield();
        source.TrySetResult("late");
    });
    EXPECT_EQ(source.Task().Result(), "late");
    worker.join();
}

TEST_F(TaskTest, ManyWorkersCompletingWhileMainAwaits) {
    constexpr int kTasks = 64;
    std::vector<TaskCompletionSource<int>> sources(kTasks);
    std::atomic<int> resumed{0};
    std::vector<Task<void>> waiters;
    for (auto& s : sources)
        waiters.push_back([](Task<int> t, std::atomic<int>& r) -> Task<void> {
            co_await t;
            EXPECT_TRUE(MainThread::IsMain());
            ++r;
        }(s.Task(), resumed));
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&, w] {
            for (int i = w; i < kTasks; i += 4) sources[i].TrySetResult(i);
        });
    while (resumed < kTasks) {
        MainThread::Drain();
        std::this_thread::yield();
    }
    for (auto& t : workers) t.join();
    for (auto& w : waiters) EXPECT_TRUE(w.IsCompletedSuccessfully());
}

}  // namespace
