/*
 * Exercises helpers that wait on tasks, join them, guard their start or run a coroutine as a task.
 * Waiting and joining are judged by the status of the returned task, without stepping a frame. The
 * update waits and routine runs are judged by the number of frames stepped until completion, on
 * the frame loop and routine registry that the shared fixture sets up.
 */
#include <gtest/gtest.h>

#include "Runtime/Engine/Async/AsyncExtension.h"
#include "Runtime/Engine/Async/AsyncUtils.h"
#include "Vantor/Async/TaskCompletionSource.h"
#include "tests/Runtime/Engine/Async/FrameFixture.h"

namespace Quorvik::Engine {
namespace {

using TaskHelpersTest = FrameFixture;
using Vantor::Task;
using Vantor::TaskStatus;

// Returns a task that has already failed; the call itself does not throw. The guard test relies on
// that difference.
Task<void> Failed() { return Vantor::Tasks::FromException(std::make_exception_ptr(std::runtime_error("down"))); }

TEST_F(TaskHelpersTest, WaitOrCancelPassesNoFailureAndHonoursTheToken) {
    Vantor::CancellationTokenSource fired;
    fired.Cancel();
    // Stays pending through the whole test, so a wait on it can end only by its token.
    Vantor::TaskCompletionSource<void> never;
    struct Case {
        const char* name;
        Task<void> task;
        Vantor::CancellationToken token;
        TaskStatus status;
    };
    // An empty task and a failed one both count as completed, but a fired token wins even over a
    // task that is already done.
    for (const Case& c : {Case{"empty", Task<void>(), {}, TaskStatus::Completed},
                          Case{"failed", Failed(), {}, TaskStatus::Completed},
                          Case{"done, token fired", Vantor::Tasks::CompletedTask(), fired.Token(), TaskStatus::Canceled},
                          Case{"pending, token fired", never.Task(), fired.Token(), TaskStatus::Canceled}}) {
        EXPECT_EQ(AsyncExtension::ExtWaitOrCancel(c.task, c.token).Status(), c.status) << c.name;
    }
    // A token firing later ends the wait; the task keeps running.
    Vantor::CancellationTokenSource later;
    auto wait = AsyncExtension::ExtWaitOrCancel(never.Task(), later.Token());
    EXPECT_EQ(wait.Status(), TaskStatus::Pending);
    later.Cancel();
    EXPECT_EQ(wait.Status(), TaskStatus::Canceled);
    EXPECT_EQ(never.Task().Status(), TaskStatus::Pending);
}

TEST_F(TaskHelpersTest, WaitOrCancelWithAValueGivesTheDefaultForEmptyAndFailedTasks) {
    // With no value to pass on, the result is the default of its type, 0 or false; a failure is
    // swallowed in the same way.
    EXPECT_EQ(AsyncExtension::ExtWaitOrCancel(Task<int>(), {}).Get(), 0);
    EXPECT_FALSE(AsyncExtension::ExtWaitOrCancel(Task<bool>(), {}).Get());
    auto failed = Vantor::Tasks::FromException<int>(std::make_exception_ptr(std::runtime_error("x")));
    EXPECT_EQ(AsyncExtension::ExtWaitOrCancel(failed, {}).Get(), 0);
    EXPECT_EQ(AsyncExtension::ExtWaitOrCancel(Vantor::Tasks::FromResult(7), {}).Get(), 7);
}

TEST_F(TaskHelpersTest, WhenAllPassesFailuresOnlyWithoutAToken) {
    Vantor::CancellationTokenSource source;
    EXPECT_EQ(AsyncExtension::ExtWhenAll({Vantor::Tasks::CompletedTask(), Failed()}).Status(), TaskStatus::Faulted);
    // The token has not fired; passing one is enough to turn the same failed member from Faulted
    // into Completed.
    EXPECT_EQ(AsyncExtension::ExtWhenAll({Vantor::Tasks::CompletedTask(), Failed()}, source.Token()).Status(),
              TaskStatus::Completed);
}

// Coroutines are plain functions here: clang 14 mis-assembles some coroutine lambdas.
Task<void> Waits(int count) {
    for (int i = 0; i < count; ++i) co_await AsyncUtils::WaitUpdate();
}

TEST_F(TaskHelpersTest, UpdateWaitsCostOneQueuedStepEach) {
    struct Case {
        int waits;
        int queuedBefore;
        int frames;
    };
    // One queued step runs per frame, so an action queued earlier delays the waits: 1 queued and 3
    // waits take 1 + 3 = 4 frames.
    for (const Case& c : {Case{1, 0, 1}, Case{3, 0, 3}, Case{3, 1, 4}}) {
        for (int i = 0; i < c.queuedBefore; ++i) Async::Update([] {});
        auto waits = Waits(c.waits);
        EXPECT_EQ(StepUntil([&] { return waits.IsCompleted(); }), c.frames) << c.waits << "/" << c.queuedBefore;
    }
}

Coroutine Empties(int count) {
    for (int i = 0; i < count; ++i) co_yield nullptr;
}

struct Countdown : Vantor::CustomYield {
    int left;
    explicit Countdown(int left) : left(left) {}
    // Asking changes the state. From 2 the answers are true, true, false, so the wait lasts as
    // many steps as the starting count.
    bool keepWaiting() override { return left-- > 0; }
};

Coroutine NestedThree() { co_yield Empties(3); }
Coroutine TimedWait() { co_yield Vantor::WaitForSeconds{5.0f}; }
Coroutine CountdownTwo() { co_yield std::make_shared<Countdown>(2); }
Coroutine FailingStep() {
    co_yield nullptr;
    throw std::runtime_error("step");
}

TEST_F(TaskHelpersTest, SteppingARoutineByUpdateSteps) {
    struct Case {
        const char* name;
        // A factory, so that each routine is created only when its case runs.
        std::function<Coroutine()> make;
        int frames;
    };
    for (const Case& c : {
             // Nesting adds no step of its own: the inner routine's three values cost 3. The timed
             // wait of 5 seconds is not timed here and costs a single step like an empty value.
             Case{"two empty values", [] { return Empties(2); }, 2},
             Case{"a nested routine of three", NestedThree, 3},
             Case{"a timed wait costs one step", TimedWait, 1},
             Case{"a wait object waiting twice", CountdownTwo, 2},
         }) {
        auto task = AsyncUtils::WaitUpdate(c.make());
        EXPECT_EQ(StepUntil([&] { return task.IsCompleted(); }), c.frames) << c.name;
        EXPECT_TRUE(task.IsCompletedSuccessfully()) << c.name;
    }
    // The throw comes after the first yielded value, so the failure arises during stepping and
    // must end up in the task.
    auto task = AsyncUtils::WaitUpdate(FailingStep());
    StepUntil([&] { return task.IsCompleted(); });
    EXPECT_TRUE(task.IsFaulted());
}

TEST_F(TaskHelpersTest, SafeTaskGuardsOnlyTheStart) {
    DevCapture log;
    Task<void> task = Vantor::Tasks::CompletedTask();
    // The task variable held a completed task before, so its being invalid afterwards shows that a
    // failed start clears it.
    EXPECT_FALSE(AsyncUtils::SafeTask<void>([]() -> Task<void> { throw std::runtime_error("no factory"); }, task));
    EXPECT_FALSE(task.Valid());
    EXPECT_EQ(Containing(log, "AsyncUtils]:no factory").size(), 1u);
    // The start succeeds here although the task it gives has failed, so the answer is true and the
    // fault stays in the task for its user.
    EXPECT_TRUE(AsyncUtils::SafeTask<void>([] { return Failed(); }, task));
    EXPECT_TRUE(task.IsFaulted());
}

TEST_F(TaskHelpersTest, WaitCoroutineCompletesWhenTheRegistryHasRunIt) {
    auto task = AsyncUtils::WaitCoroutine(Empties(2));
    // Registry step (1), its empty step (2), two of its own (3, 4).
    EXPECT_EQ(StepUntil([&] { return task.IsCompleted(); }), 4);
    Vantor::CancellationTokenSource source;
    // Fifty empty steps cannot finish in the one frame stepped below, so the cancellation meets a
    // running routine. The task is canceled without another frame.
    auto cancellable = AsyncUtils::WaitCoroutine(Empties(50), source.Token());
    Vantor::Player::Step();
    source.Cancel();
    EXPECT_TRUE(cancellable.IsCanceled());
}

}  // namespace
}  // namespace Quorvik::Engine
