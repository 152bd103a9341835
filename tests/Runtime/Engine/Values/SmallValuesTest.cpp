/*
 * Groups checks for several small helpers: clamped capacities, float and double text, a log list,
 * one-shot actions and path references. The tests don't depend on each other's objects, but the
 * log tests share the global debug switch in ValueLog, which changes the text that StackLog
 * stores. The action tests fix when a handler runs and when it is dropped.
 */
#include "Runtime/Engine/Values/CapacityFloat.h"
#include "Runtime/Engine/Values/CapacityInteger.h"
#include "Runtime/Engine/Values/StackLog.h"
#include "Runtime/Engine/Values/ValueAction.h"
#include "Runtime/Engine/Values/ValueLog.h"
#include "Runtime/Engine/Values/ValueRefer.h"
#include "Runtime/Engine/Values/ValueText.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Quorvik::Engine;

TEST(CapacityIntegerTest, NewClampsValueIntoZeroToMax) {
    struct Case {
        int32_t value, max, heldValue, heldMax;
        float percent;
        const char* text;
    };
    // The maximum is raised to at least 0 and the value is held between 0 and that result, so (-3,
    // -1) becomes 0|0. A zero maximum counts as full, 1.0, which avoids dividing by zero.
    const Case cases[] = {
        {7, 5, 5, 5, 1.0f, "5|5"},
        {-3, -1, 0, 0, 1.0f, "0|0"},
        {3, 4, 3, 4, 0.75f, "3|4"},
        {-2, 10, 0, 10, 0.0f, "0|10"},
    };
    for (const Case& c : cases) {
        const CapacityInteger capacity = CapacityInteger::New(c.value, c.max);
        EXPECT_EQ(capacity.Value(), c.heldValue) << c.text;
        EXPECT_EQ(capacity.Max(), c.heldMax) << c.text;
        EXPECT_FLOAT_EQ(capacity.Percent(), c.percent) << c.text;
        EXPECT_EQ(capacity.ToString(), c.text);
    }
    EXPECT_EQ(CapacityFloat::Zero.ToString(), "0|0");
}

TEST(ValueTextTest, FloatIsShortestInvariantText) {
    struct Case {
        float value;
        const char* text;
    };
    // Plain digits cover 0.0001 up to 1234567; 1e-5 and 1e7 switch to an exponent. 123456789 isn't
    // a representable float, so the shortest digits that identify the stored value are printed.
    // Negative zero keeps its sign.
    const Case cases[] = {
        {0.5f, "0.5"},        {1.0f, "1"},           {-2.25f, "-2.25"},        {0.1f, "0.1"}, {0.0001f, "0.0001"}, {-0.0f, "-0"},
        {100000.0f, "100000"}, {1e-5f, "1E-05"},     {1e15f, "1E+15"},         {123456789.0f, "1.2345679E+08"},
        {1234567.0f, "1234567"}, {1e7f, "1E+07"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"}, {std::numeric_limits<float>::infinity(), "Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValueText::Float(c.value), c.text);
    }
    // Doubles keep plain digits up to 15 of them.
    EXPECT_EQ(ValueText::Double(123456789012345.0), "123456789012345");
    EXPECT_EQ(ValueText::Double(1e20), "1E+20");
    EXPECT_EQ(ValueText::Double(0.1), "0.1");
}

TEST(StackLogTest, NullAndFalseConditionAddNothing) {
    StackLog log;
    // The cast selects the const char* overload, as a bare nullptr has no string type of its own.
    log.Log(static_cast<const char*>(nullptr));
    log.Log(false, "x");
    EXPECT_FALSE(log.HasLog());
    log.Log(true, "y");
    log.Log("z");
    EXPECT_EQ(log.Logs(), (std::vector<std::string>{"y", "z"}));
}

TEST(StackLogTest, DebugBuildsNameTheCallingFileAndLine) {
    // The switch is global, so it is turned off again right after the call; left on, it would
    // prefix the plain "y" and "z" that the previous test expects.
    ValueLog::SetDebug(true);
    StackLog log;
    // The + 1 points at the very next line, so nothing may be inserted between this line and the
    // Log call.
    const int line = __LINE__ + 1;
    log.Log("broken");
    ValueLog::SetDebug(false);
    ASSERT_EQ(log.Logs().size(), 1u);
    EXPECT_EQ(log.Logs()[0], "<SmallValuesTest.cpp:" + std::to_string(line) + ">:<broken>");
}

TEST(ValueActionTest, InvokeRunsEachRegistrationOnce) {
    int a = 0;
    int b = 0;
    ValueAction action;
    action.Invoke();  // a default slot invokes nothing
    ValueAction first = action + [&] { ++a; };
    // Adding builds a new action and leaves first unchanged. Calling both twice still counts each
    // handler once, because Invoke uses up the registrations it runs.
    ValueAction both = first + [&] { ++b; };
    EXPECT_TRUE(static_cast<bool>(first.Actions));  // the left operand keeps its handlers
    both.Invoke();
    both.Invoke();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);

    // A handler that registers again during the call runs at the next Invoke.
    ValueAction slot;
    int again = 0;
    // The handler captures slot by reference and adds to it while it is running. The first Invoke
    // counts 1; the second runs just the added handler and counts 2. Running it too early would
    // give 2 at the first check, and keeping the outer handler would give 3 at the second.
    slot = ValueAction([&] {
        ++again;
        slot = slot + [&] { ++again; };
    });
    slot.Invoke();
    EXPECT_EQ(again, 1);
    slot.Invoke();
    EXPECT_EQ(again, 2);
}

namespace {
struct PathRefer : ValueRefer {
    explicit PathRefer(std::string path) : ValueRefer(std::move(path)) {}
};
// No path reaches the base class here, so the reference is valid only if Valid calls the virtual
// Path() instead of reading a stored string.
struct FixedRefer : ValueRefer {
    std::string Path() const override { return "Levels/level_1"; }
};
}  // namespace

TEST(ValueReferTest, ValidReadsThePathThroughTheOverride) {
    // A path made up of blanks and tabs counts as missing, just like an empty one.
    EXPECT_FALSE(PathRefer("  \t ").Valid());
    EXPECT_FALSE(PathRefer("").Valid());
    EXPECT_TRUE(PathRefer("Audio/click").Valid());
    EXPECT_TRUE(FixedRefer().Valid());
    EXPECT_STREQ(ValueRefer::EditorPropertyPathRefer, "pathRefer");
}
