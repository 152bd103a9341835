#include "Vantor/Async/MainThread.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "Vantor/Async/Timers.h"
#include "tests/Vantor/Async/AsyncFixture.h"

using namespace Vantor;

class MainThreadTest : public AsyncFixture {};

TEST_F(MainThreadTest, ThrowingActionIsReportedAndTheBatchGoesOn) {
    std::vector<int> ran;
    MainThread::Post([&] { ran.push_back(1); });
    MainThread::Post([] { throw std::runtime_error("boom"); });
    MainThread::Post([] { throw 42; });
    MainThread::Post([&] { ran.push_back(4); });
    EXPECT_EQ(MainThread::Drain(), 4u);
    EXPECT_EQ(ran, (std::vector<int>{1, 4}));
    EXPECT_EQ(Reports(), (std::vector<std::string>{"Exception in main-thread action: boom",
                                                   "Exception in main-thread action: unknown exception"}));
}

TEST_F(MainThreadTest, ActionPostedDuringDrainWaitsForTheNext) {
    int ran = 0;
    MainThread::Post([&] {
        ++ran;
        MainThread::Post([&] { ++ran; });
    });
    MainThread::Drain();
    EXPECT_EQ(ran, 1);
    MainThread::Drain();
    EXPECT_EQ(ran, 2);
}

class TimersTest : public AsyncFixture {};

TEST_F(TimersTest, DueActionsFireEarliestFirstAndAThrowDoesNotStopTheRest) {
    std::vector<int> fired;
    Timers::After(3.0, [&] { fired.push_back(3); });
    Timers::After(1.0, [&] { fired.push_back(1); });
    Timers::After(1.0, [] { throw std::runtime_error("bad timer"); });
    Timers::After(1.0, [&] { fired.push_back(11); });
    uint64_t cancelled = Timers::After(2.0, [&] { fired.push_back(2); });
    Timers::After(9.0, [&] { fired.push_back(9); });
    Timers::Cancel(cancelled);
    Timers::Tick(0.5);
    EXPECT_TRUE(fired.empty());
    Timers::Tick(5.0);
    EXPECT_EQ(fired, (std::vector<int>{1, 11, 3}));
    EXPECT_EQ(Reports(), (std::vector<std::string>{"Exception in timer action: bad timer"}));
}
