/*
 * Drives tasks and coroutines started through a scene component on a stepped frame loop and counts
 * the frames until they end. The tests start methods of a manager that finish in different ways,
 * then let them run out or cancel them by disabling, stopping or tearing down the owner.
 * Components on one scene object share a single companion that holds their running tasks, so its
 * count and its enabled state apply to them together.
 */
#include "Runtime/Engine/Async/GameBehaviour.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>

#include "Runtime/Engine/Async/AsyncUtils.h"
#include "Vantor/Async/TaskCompletionSource.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Core/Transform.h"
#include "tests/Runtime/Engine/Async/FrameFixture.h"

namespace Quorvik::Engine {
namespace {

using Vantor::Task;

struct Manager : GameBehaviour {
    int started = 0;
    // No test completes this source, so a task waiting on it can end only through cancellation.
    Vantor::TaskCompletionSource<void> gate;

    Task<void> Instant(Vantor::CancellationToken) {
        ++started;
        return Vantor::Tasks::CompletedTask();
    }
    Task<void> OneUpdate(Vantor::CancellationToken) {
        ++started;
        co_await AsyncUtils::WaitUpdate();
    }
    Task<void> Throwing(Vantor::CancellationToken) {
        // Without a co_await this is a plain function, so the exception leaves the call itself and
        // there is no returned task to carry it.
        ++started;
        throw std::runtime_error("no service");
    }
    Task<void> Gated(Vantor::CancellationToken) {
        ++started;
        return gate.Task();
    }
};

// The warnings of the developer log that name the task runner.
class RunnerWarnings {
public:
    RunnerWarnings() {
        // The callback captures this, so the registration must not outlive the object; the
        // destructor removes it by id. The counter is atomic, so an increment from another thread
        // is not lost.
        id = Vantor::Debug::AddThreaded([this](const std::string& text, const std::string&, Vantor::LogType type) {
            if (type == Vantor::LogType::Warning && text.find("AsyncBehaviour]:") != std::string::npos) ++count;
        });
    }
    ~RunnerWarnings() { Vantor::Debug::RemoveThreaded(id); }
    std::atomic<int> count{0};

private:
    uint64_t id = 0;
};

class GameBehaviourTest : public FrameFixture {
protected:
    void SetUp() override {
        // The base must run first: it resets the player and launches the dispatcher before the
        // manager's object is created.
        FrameFixture::SetUp();
        owner = Vantor::SceneObject::Create("Managers");
        manager = owner->AddComponent<Manager>();
    }
    Vantor::SceneObject* owner = nullptr;
    Manager* manager = nullptr;
};

TEST_F(GameBehaviourTest, StartAsyncAddsOneUpdateStepBeforeAndAfterTheTask) {
    DevCapture log;
    struct Case {
        const char* name;
        Task<void> (Manager::*method)(Vantor::CancellationToken);
        int frames;
    };
    // The frames are one step before the method, its own steps and one after: 1 + 0 + 1 = 2 for
    // the instant task, 1 + 1 + 1 = 3 with one update wait. A throw in the method costs 2 as well,
    // and the outer task still ends successfully.
    for (const Case& c : {Case{"instant", &Manager::Instant, 2}, Case{"one update of its own", &Manager::OneUpdate, 3},
                          Case{"throws before its task", &Manager::Throwing, 2}}) {
        auto task = manager->StartAsync({manager, c.method});
        // The task is counted as soon as StartAsync returns, although its method first runs in a
        // later step.
        EXPECT_EQ(manager->Async()->CountAsync(), 1) << c.name;
        EXPECT_EQ(StepUntil([&] { return task.IsCompleted(); }), c.frames) << c.name;
        EXPECT_TRUE(task.IsCompletedSuccessfully()) << c.name;
        EXPECT_EQ(manager->Async()->CountAsync(), 0) << c.name;
    }
    // The log covers all three cases, so the single line belongs to the throwing one.
    EXPECT_EQ(Containing(log, "AsyncUtils]:no service").size(), 1u);
    EXPECT_TRUE(Containing(log, "AsyncBehaviour]").empty());
}

// Stopped with its owner, a task ends in order, its cancellation one warning.
TEST_F(GameBehaviourTest, DisablingTheObjectCancelsTheWaitingTaskWithOneWarning) {
    DevCapture log;
    RunnerWarnings warnings;
    auto task = manager->StartAsync({manager, &Manager::Gated});
    // Steps until the method has been entered, so that the cancellation meets a task waiting on
    // the gate and not one still in the step before its start.
    StepUntil([&] { return manager->started == 1; });
    owner->SetActive(false);
    // No frame is stepped after SetActive, so the task has ended inside that call. Its status is
    // success, the cancellation showing only in the log.
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(Containing(log, "AsyncBehaviour]:The operation was canceled.").size(), 1u);
    EXPECT_EQ(warnings.count.load(), 1);
    EXPECT_EQ(manager->Async()->CountAsync(), 0);
    // Enabled again, a new period starts; the old task never comes back.
    owner->SetActive(true);
    auto again = manager->StartAsync({manager, &Manager::Instant});
    EXPECT_EQ(StepUntil([&] { return again.IsCompleted(); }), 2);
}

TEST_F(GameBehaviourTest, StopAsyncStopsEveryTaskOfThatFunctionOnly) {
    auto* other = owner->AddComponent<Manager>();
    auto f1 = manager->StartAsync({manager, &Manager::Gated});
    auto f2 = manager->StartAsync({manager, &Manager::Gated});
    auto g = other->StartAsync({other, &Manager::Gated});
    EXPECT_EQ(manager->Async(), other->Async());  // one companion per scene object
    StepUntil([&] { return manager->started == 2 && other->started == 1; });
    // The match is on object and method together: both f1 and f2 stop, while g runs the same
    // method on the other manager and stays.
    manager->StopAsync({manager, &Manager::Gated});
    StepUntil([&] { return f1.IsCompleted() && f2.IsCompleted(); }, 3);
    EXPECT_TRUE(f1.IsCompleted());
    EXPECT_TRUE(f2.IsCompleted());
    EXPECT_FALSE(g.IsCompleted());
    EXPECT_EQ(other->Async()->CountAsync(), 1);
    // StopAsyncs on either component stops the tasks of both.
    manager->StopAsyncs();
    StepUntil([&] { return g.IsCompleted(); }, 3);
    EXPECT_TRUE(g.IsCompleted());
}

TEST_F(GameBehaviourTest, StartWhileTheCompanionIsDisabledIsRefused) {
    DevCapture log;
    manager->Async()->SetEnabled(false);
    auto task = manager->StartAsync({manager, &Manager::Instant});
    // A refused start gives a faulted task and the method is not called. A null function gives a
    // task that is not even valid.
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_EQ(manager->started, 0);
    EXPECT_EQ(Containing(log, "Check logic, AsyncBehaviour isn't enabled <Managers>").size(), 1u);
    EXPECT_FALSE(manager->StartAsync(nullptr).Valid());
}

Vantor::Routine Frames(int count) {
    for (int i = 0; i < count; ++i) co_await Vantor::NextFrame{};
}

// The end of a task its object's teardown cancels may try to start more on the owner (a
// manager's next step): no task and no routine starts on an owner that is going.
void ExpectNothingStartsOnAGoingOwner(void (*teardown)(Vantor::SceneObject*)) {
    auto* object = Vantor::SceneObject::Create("Going");
    auto* going = object->AddComponent<Manager>();
    auto first = going->StartAsync({going, &Manager::Gated});
    for (int frame = 0; frame < 30 && going->started == 0; ++frame) Vantor::Player::Step();
    ASSERT_EQ(going->started, 1);
    int startedThen = -1;
    // Starts as a handle of 1, and startedThen as -1, so the checks below can pass only if the
    // continuation has overwritten both.
    Vantor::RoutineHandle routine{1};
    std::optional<Task<void>> next;
    // Runs as part of the first task's end, which the teardown causes, and tries both kinds of
    // start on the owner.
    first.ContinueWith([&](const Task<void>&) {
        next = going->StartAsync({going, &Manager::Instant});
        startedThen = going->started;
        routine = going->StartCoroutine(Frames(100));
    });
    teardown(object);
    // After this the owner may be gone, so the checks read only the locals that the continuation
    // filled, not the going pointer.
    Vantor::Object::ProcessPendingDestroys();
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(startedThen, 1);
    EXPECT_TRUE(next->IsCanceled());
    EXPECT_FALSE(routine);
    EXPECT_FALSE(Vantor::RoutineRunner::IsRunning(routine));
}

TEST_F(GameBehaviourTest, WhatTheCancellationOfAnOwnerFreedWithEveryObjectStartsIsRefused) {
    ExpectNothingStartsOnAGoingOwner([](Vantor::SceneObject*) { Vantor::Object::ResetAll(); });
}

TEST_F(GameBehaviourTest, WhatTheCancellationOfAnOwnerDestroyedAtOnceStartsIsRefused) {
    ExpectNothingStartsOnAGoingOwner([](Vantor::SceneObject* object) { Vantor::Object::DestroyImmediate(object); });
}

Coroutine Empties(int count) {
    for (int i = 0; i < count; ++i) co_yield nullptr;
}

TEST_F(GameBehaviourTest, BatchFinishesAfterTheLongestRoutine) {
    struct Case {
        std::vector<int> lengths;
        int finishedIn;  // steps after the start, which runs the batch's first step at once
    };
    // Started between frames, the routines first resume in the next step; the batch notices
    // the end of its longest item one frame after it.
    for (const Case& c : {Case{{}, 0}, Case{{1, 3}, 4}, Case{{3, 1}, 4}, Case{{1}, 2}}) {
        // Rebuilt for each case, since the batch takes the routines over by move.
        std::vector<CoroutineYield> routines;
        for (int length : c.lengths) routines.emplace_back(Empties(length));
        int frame = 0, finished = -1;
        // For an empty batch the callback runs inside this call, while frame is still 0. For
        // lengths 1 and 3 it runs in step 3 + 1 = 4, and the order of the items makes no
        // difference.
        manager->BatchCoroutine(std::move(routines), [&] { finished = frame; });
        for (frame = 1; frame <= 6 && finished < 0; ++frame) Vantor::Player::Step();
        EXPECT_EQ(finished, c.finishedIn) << c.lengths.size();
    }
}

TEST_F(GameBehaviourTest, TransformIsCachedAndLookedUpAgain) {
    Vantor::Transform* first = manager->Transform();
    EXPECT_EQ(manager->Transform(), first);
    // Starts as null, so the comparison shows that TryTransform has filled it in.
    Vantor::Transform* found = nullptr;
    EXPECT_TRUE(manager->TryTransform(found));
    EXPECT_EQ(found, first);
}

}  // namespace
}  // namespace Quorvik::Engine
