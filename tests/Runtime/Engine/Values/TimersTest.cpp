#include "Runtime/Engine/Values/FireTimer.h"
#include "Runtime/Engine/Values/InertiaValue.h"
#include "Runtime/Engine/Values/TimeTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace Quorvik::Engine;
using Span = TimeSpan;

TEST(TimeTableTest, ConstructionKeepsPassInsideTheInterval) {
    struct Case {
        int64_t begin, interval, pass;
        int64_t heldBegin, heldInterval, heldPass;
        bool reach;
    };
    const Case cases[] = {
        {5, 10, 3, 5, 10, 3, false},  {-5, 10, 30, 0, 10, 10, true}, {0, -4, 2, 0, 0, 0, true},
        {0, 0, 0, 0, 0, 0, true},     {1, 10, -3, 1, 10, 0, false},
    };
    for (const Case& c : cases) {
        const TimeTable table = TimeTable::Schedule(Span(c.begin), Span(c.interval), Span(c.pass));
        EXPECT_EQ(table.Begin().count(), c.heldBegin);
        EXPECT_EQ(table.Interval().count(), c.heldInterval);
        EXPECT_EQ(table.Pass().count(), c.heldPass);
        EXPECT_EQ(table.Reach(), c.reach);
    }
    EXPECT_EQ(TimeTable::New(Span(7)), TimeTable(Span(0), Span(7), Span(0)));
    EXPECT_EQ(TimeTable::Schedule(Span(2), Span(7)), TimeTable(Span(2), Span(7), Span(0)));
}

TEST(TimeTableTest, AppendStopsAtTheIntervalAndRefusesOnceReached) {
    TimeTable table = TimeTable::New(Span(100));
    EXPECT_TRUE(table.Append(Span(30)));
    EXPECT_EQ(table.Left().count(), 70);
    EXPECT_TRUE(table.Append(Span(500)));  // more than Left stops at the interval
    EXPECT_EQ(table.Pass().count(), 100);
    EXPECT_TRUE(table.Reach());
    EXPECT_FALSE(table.Append(Span(1)));
    EXPECT_EQ(table.Pass().count(), 100);

    TimeTable skip = TimeTable::New(Span(100));
    skip.Final();
    EXPECT_TRUE(skip.Reach());
    EXPECT_STREQ(TimeTable::JsonInterval, "interval");
}

TEST(FireTimerTest, UpdatesEachStepAndFiresOnceOnTheReachingStep) {
    std::vector<std::string> calls;
    FireTimer timer(
        1.0f, [&](FireTimer& t) { calls.push_back("update " + std::to_string(t.Pass()).substr(0, 3)); },
        [&](FireTimer& t) { calls.push_back("fire " + std::to_string(t.Pass()).substr(0, 3)); });
    EXPECT_TRUE(timer.Append(0.4f));
    EXPECT_TRUE(timer.Append(0.4f));
    EXPECT_TRUE(timer.Append(0.4f));
    EXPECT_FALSE(timer.Append(0.4f));
    EXPECT_EQ(calls, (std::vector<std::string>{"update 0.4", "update 0.8", "update 1.0", "fire 1.0"}));
    EXPECT_FLOAT_EQ(timer.Pass(), 1.0f);
    EXPECT_TRUE(timer.Reach());
    EXPECT_FLOAT_EQ(timer.Percent(), 1.0f);
}

TEST(FireTimerTest, ZeroTargetFiresOnFirstAppend) {
    int fired = 0;
    auto timer = FireTimer::More(0.0f, [&](FireTimer&) { ++fired; });
    EXPECT_FLOAT_EQ(timer->Percent(), 1.0f);
    EXPECT_TRUE(timer->Append(0.016f));
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timer->Append(0.016f));

    auto head = FireTimer::Double(2.0f, 1.5f, nullptr, [&](FireTimer&) { ++fired; });
    EXPECT_FLOAT_EQ(head->Left(), 0.5f);
    EXPECT_FLOAT_EQ(head->Percent(), 0.75f);
    head->Append(0.5f);
    EXPECT_EQ(fired, 2);
}

TEST(FireTimerTest, CallbackMayDropTheLastReference) {
    std::shared_ptr<FireTimer> holder;
    int fired = 0;
    holder = std::make_shared<FireTimer>(
        1.0f, [&](FireTimer&) { holder.reset(); }, [&](FireTimer&) { ++fired; });
    FireTimer* raw = holder.get();
    EXPECT_TRUE(raw->Append(0.5f));  // update drops the timer while it runs
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(holder, nullptr);
}

TEST(InertiaValueTest, GlideKeepsATenThousandthAfterOneSecond) {
    InertiaValue inertia(1.0f, 0.0001f);
    inertia.Velocity(100.0f);
    float step = 0.0f;
    for (int frame = 0; frame < 50; ++frame) {
        ASSERT_TRUE(inertia.Inertia(0.02f, step)) << frame;
    }
    EXPECT_NEAR(inertia.Velocity(), 0.01f, 1e-5f);
}

TEST(InertiaValueTest, GlideStopsOnTheFrameBelowThreshold) {
    InertiaValue inertia(1.0f, 0.1f);
    inertia.Velocity(1.0f);
    float step = 0.0f;
    int frames = 0;
    while (inertia.Inertia(0.1f, step)) {
        ++frames;
    }
    // 1 * 0.0001^(0.1 k) drops below 0.1 at k = 3 (0.063): two true frames, then false.
    EXPECT_EQ(frames, 2);
    EXPECT_GT(step, 0.0f);  // the stopping frame still reports its step
    EXPECT_EQ(inertia.Velocity(), 0.0f);
}

TEST(InertiaValueTest, DragSmoothsSpeedAndReportsNoStep) {
    InertiaValue inertia(1.0f, 0.1f);
    inertia.IsDrag(true);
    inertia.Move(0.05f, 1.0f);  // frame speed 20, half of it taken
    EXPECT_FLOAT_EQ(inertia.Velocity(), 10.0f);
    float step = 5.0f;
    EXPECT_FALSE(inertia.Inertia(0.05f, step));
    EXPECT_EQ(step, 0.0f);
    EXPECT_FLOAT_EQ(inertia.Velocity(), 10.0f);
    inertia.IsDrag(false);
    inertia.Move(0.05f, 100.0f);  // ignored once released
    EXPECT_TRUE(inertia.Inertia(0.05f, step));
    EXPECT_GT(step, 0.0f);
}

TEST(InertiaValueTest, AStepOfNoTimeKeepsTheSpeed) {
    InertiaValue inertia(1.0f, 0.1f);
    inertia.IsDrag(true);
    inertia.Move(0.05f, 1.0f);
    for (float distance : {0.0f, 1.0f, -3.0f}) {
        inertia.Move(0.0f, distance);
        EXPECT_FLOAT_EQ(inertia.Velocity(), 10.0f) << distance;
    }
    inertia.IsDrag(false);
    float step = 0.0f;
    EXPECT_TRUE(inertia.Inertia(0.05f, step));
    EXPECT_TRUE(std::isfinite(step));
}

TEST(InertiaValueTest, ZeroSettingsBecomeTheLargestFloat) {
    InertiaValue inertia(0.0f, 0.0f);
    EXPECT_EQ(inertia.Deceleration(), std::numeric_limits<float>::max());
    EXPECT_EQ(inertia.decelerationVelocity, std::numeric_limits<float>::max());
    EXPECT_EQ(inertia.Threshold(), std::numeric_limits<float>::max());
}
