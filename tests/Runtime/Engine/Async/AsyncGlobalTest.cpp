#include "Runtime/Engine/Async/Global/AsyncGlobal.h"

#include <gtest/gtest.h>

#include <thread>

#include "Runtime/Engine/Async/CoroutineUtils.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Core/Type.h"
#include "tests/Runtime/Engine/Async/FrameFixture.h"

namespace Quorvik::Engine {
namespace {

using AsyncGlobalTest = FrameFixture;

Coroutine Empties(int count, int* ran = nullptr) {
    for (int i = 0; i < count; ++i) {
        if (ran) ++*ran;
        co_yield nullptr;
    }
}

Coroutine MissingLevel() {
    co_yield nullptr;
    throw std::runtime_error("level file missing");
}

struct Flag : Vantor::CustomYield {
    bool waiting = false;
    bool keepWaiting() override { return waiting; }
};

TEST_F(AsyncGlobalTest, FramesFromTheRequestToTheCompletion) {
    // Requested before frame 1: the registry starts it in frame 1, its own empty step holds it
    // to frame 2, then the value itself runs.
    struct Case {
        const char* name;
        std::function<CoroutineYield()> make;
        int finishedIn;
    };
    for (const Case& c : {
             Case{"nothing", [] { return CoroutineYield(); }, 3},
             Case{"three empty steps", [] { return CoroutineYield(Empties(3)); }, 5},
             Case{"a wait already done", [] { return CoroutineYield(std::make_shared<Flag>()); }, 2},
             Case{"an empty routine", [] { return CoroutineYield(Empties(0)); }, 2},
         }) {
        int frame = 0, finished = -1;
        AsyncGlobal::StartCoroutine(c.make(), [&] { finished = frame; });
        for (frame = 1; frame <= 8; ++frame) Vantor::Player::Step();
        EXPECT_EQ(finished, c.finishedIn) << c.name;
    }
}

TEST_F(AsyncGlobalTest, ExistCoroutineFromTheRegistryStepUntilTheEnd) {
    AsyncGlobal::StartCoroutine(CoroutineYield(Empties(2)), 77, nullptr);
    std::vector<bool> exists{AsyncGlobal::ExistCoroutine(77)};  // the request frame
    for (int frame = 1; frame <= 5; ++frame) {
        Vantor::Player::Step();
        exists.push_back(AsyncGlobal::ExistCoroutine(77));
    }
    // Started in frame 1, empty step to 2, two steps of its own to 4.
    EXPECT_EQ(exists, (std::vector<bool>{false, true, true, true, false, false}));
}

TEST_F(AsyncGlobalTest, StoppingARunningRoutineCallsOnlyTheStopCompletion) {
    int ran = 0;
    bool own = false, stopped = false;
    AsyncGlobal::StartCoroutine(CoroutineYield(Empties(100, &ran)), 5, [&] { own = true; });
    for (int i = 0; i < 3; ++i) Vantor::Player::Step();
    int before = ran;
    AsyncGlobal::StopCoroutine(5, [&] { stopped = true; });
    Vantor::Player::Step();
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(AsyncGlobal::ExistCoroutine(5));
    for (int i = 0; i < 3; ++i) Vantor::Player::Step();
    EXPECT_EQ(ran, before);
    EXPECT_FALSE(own);
}

TEST_F(AsyncGlobalTest, StopForAnUnknownUidOnlyCallsItsCompletionAtTheNextStep) {
    bool stopped = false;
    AsyncGlobal::StopCoroutine(1234, [&] { stopped = true; });
    EXPECT_FALSE(stopped);
    Vantor::Player::Step();
    EXPECT_TRUE(stopped);
}

TEST_F(AsyncGlobalTest, ASecondRoutineUnderATrackedUidIsRefusedAndNeverRuns) {
    DevCapture log;
    int first = 0, second = 0;
    bool firstDone = false, secondDone = false;
    AsyncGlobal::StartCoroutine(CoroutineYield(Empties(2, &first)), 9, [&] { firstDone = true; });
    AsyncGlobal::StartCoroutine(CoroutineYield(Empties(2, &second)), 9, [&] { secondDone = true; });
    bool later = false;
    AsyncGlobal::StopCoroutine(4321, [&] { later = true; });
    Vantor::Player::Step();  // must not throw out of the frame; the queue behind still runs
    EXPECT_TRUE(later);
    EXPECT_EQ(AsyncGlobal::OnQueueCount(), 0u);
    EXPECT_EQ(Containing(log, "Check logic, coroutine uid is in use <9>").size(), 1u);
    for (int i = 0; i < 6; ++i) Vantor::Player::Step();
    EXPECT_EQ(first, 2);
    EXPECT_TRUE(firstDone);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(secondDone);
    EXPECT_FALSE(AsyncGlobal::ExistCoroutine(9));
    EXPECT_EQ(Vantor::RoutineRunner::Count(registry), 0u);
}

TEST_F(AsyncGlobalTest, AFailingRoutineIsLoggedAndStillCompletes) {
    DevCapture log;
    bool finished = false;
    AsyncGlobal::StartCoroutine(CoroutineYield(MissingLevel()), 3, [&] { finished = true; });
    for (int i = 0; i < 5; ++i) Vantor::Player::Step();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(AsyncGlobal::ExistCoroutine(3));
    EXPECT_EQ(Containing(log, "Coroutine failed <level file missing>").size(), 1u);
}

TEST_F(AsyncGlobalTest, RequestsFromAWorkerThreadAreHandledAtTheNextStep) {
    int frame = 0, finished = -1;
    std::thread worker([&] { AsyncGlobal::StartCoroutine(CoroutineYield(), 21, [&] { finished = frame; }); });
    worker.join();
    for (frame = 1; frame <= 4; ++frame) Vantor::Player::Step();
    EXPECT_EQ(finished, 3);
}

TEST_F(AsyncGlobalTest, BatchEndsAfterItsLongestItem) {
    struct Case {
        std::vector<int> lengths;
        int finishedIn;
    };
    // Each item is a registry request of its own: handled at the next step, then its own empty
    // step; the batch notices the last item's end one frame later.
    for (const Case& c : {Case{{}, 2}, Case{{1, 3}, 8}, Case{{2, 0}, 7}}) {
        std::vector<CoroutineYield> items;
        for (int length : c.lengths) items.emplace_back(Empties(length));
        int frame = 0, finished = -1;
        AsyncGlobal::BatchCoroutine(std::move(items), [&] { finished = frame; });
        for (frame = 1; frame <= 10; ++frame) Vantor::Player::Step();
        EXPECT_EQ(finished, c.finishedIn) << c.lengths.size();
    }
}

TEST_F(AsyncGlobalTest, TheRegistryIsAGlobalServiceAndAStrayCopyTakesNoRequests) {
    AsyncGlobal::RegisterTypes();
    EXPECT_TRUE(Vantor::Type::IsA(Vantor::Type::Find(AsyncGlobal::FullTypeName), Vantor::Type::Of<AppGlobal>()));
    EXPECT_TRUE(registry->IsCreate());
    Vantor::Player::Step(3);
    EXPECT_TRUE(registry->IsLaunch());
    Vantor::SceneObject* copy = Vantor::Templates::Instantiate("Globals/AsyncGlobal");
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->GetComponent<AsyncGlobal>(), nullptr);
    EXPECT_EQ(AsyncGlobal::Instance(), registry);
    int ran = 0;
    bool finished = false;
    AsyncGlobal::StartCoroutine(CoroutineYield(Empties(4, &ran)), 11, [&] { finished = true; });
    Vantor::Player::Step(2);
    // The routine belongs to the registry in charge, so the copy's end does not stop it.
    Vantor::Object::Destroy(copy);
    Vantor::Player::Step(6);
    EXPECT_EQ(ran, 4);
    EXPECT_TRUE(finished);
    EXPECT_EQ(AsyncGlobal::Instance(), registry);
}

}  // namespace
}  // namespace Quorvik::Engine
