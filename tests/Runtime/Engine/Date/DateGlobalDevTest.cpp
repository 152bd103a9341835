/*
 * Drives the "Time" developer page of the date service by reading its captions and clicking its
 * buttons, then compares the page with the game clock. The device clock is held at one instant,
 * which makes the expected texts exact. The service has to exist before the recorder collects,
 * because the page comes and goes with it. Device clock and offset are static state, so they are
 * set before each test and put back after it.
 */
#include "Runtime/Engine/Date/Global/DateGlobal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Runtime/Engine/Date/DateUtils.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/Time.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/Dev/DevRecorder.h"

namespace Quorvik::Engine {
namespace {

using Clock = std::chrono::system_clock;
using Texts = std::vector<std::string>;

// The service on its own object, awake but never launched: no sync runs.
class DateGlobalDevTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vantor::Player::Reset();
        device = DateUtils::ExtUnixTimestamp(int64_t{1714564800});  // 2024-05-01 12:00:00 UTC
        // The clock reads the fixture's field on each call through the captured pointer, so it
        // must be removed before the fixture dies.
        DateGlobal::SetDeviceClock([this] { return Clock::time_point(device.time_since_epoch()); });
        DateGlobal::SetOffset(Clock::duration::zero());
        Vantor::SceneObject::Create("DateGlobal")->AddComponent<DateGlobal>();
        ASSERT_TRUE(recorder.Collect());
    }
    void TearDown() override {
        Vantor::Player::Reset();
        DateGlobal::SetDeviceClock(nullptr);
        DateGlobal::SetOffset(Clock::duration::zero());
    }
    // Gives the value under a heading: "UtcAdjust\n0:0:0" yields "0:0:0". The line break in the
    // search keeps a heading from matching a longer one that starts the same.
    std::string Caption(const std::string& head) {
        for (const auto& text : recorder.PageTexts("Time"))
            if (text.rfind(head + "\n", 0) == 0) return text.substr(head.size() + 1);
        return "<none>";
    }

    // Declared before the recorder, so it is built first and destroyed last.
    DevCapture capture{true};
    DevRecorder recorder;
    DateTime device;
};

TEST_F(DateGlobalDevTest, PageListsTheTimesThenTheShifts) {
    const Texts texts = recorder.PageTexts("Time");
    // One scale button, eight times and sixteen shift buttons.
    ASSERT_EQ(texts.size(), 25u);
    EXPECT_EQ(texts[0], "Scale-1.00 |>");
    // The frame times depend on the frames played before; their heads and forms are fixed.
    const Texts heads{"Time", "DeltaTime", "UTime", "UDeltaTime", "RealTime", "UtcNow", "UtcAdjust", "UtcSync"};
    // Covers the first five headings only; the last three hold dates or shifts, not decimal
    // numbers.
    const std::vector<std::size_t> decimals{2, 4, 2, 4, 1};
    for (std::size_t i = 0; i < heads.size(); ++i) {
        ASSERT_EQ(texts[i + 1].rfind(heads[i] + "\n", 0), 0u) << texts[i + 1];
        if (i < decimals.size()) {
            const std::string value = texts[i + 1].substr(heads[i].size() + 1);
            ASSERT_NE(value.find('.'), std::string::npos) << value;
            // Counts the digits after the point: "1.25" has length 4 and its point at 1, so 4 - 1
            // - 1 = 2.
            EXPECT_EQ(value.size() - value.find('.') - 1, decimals[i]) << value;
        }
    }
    EXPECT_EQ(Caption("UtcNow"), "05/01/2024 12:00:00");
    EXPECT_EQ(Caption("UtcAdjust"), "0:0:0");
    EXPECT_EQ(Texts(texts.begin() + 9, texts.end()),
              (Texts{"Minute:+1", "Minute:-1", "Hour:+1", "Hour:+6", "Hour:+12", "Hour:-1", "Hour:-6", "Hour:-12",
                     "Day:+1", "Day:+7", "Day:+14", "Day:+31", "Day:-1", "Day:-7", "Day:-14", "Day:-31"}));
    // Entries with a line break are captions and must not react to a click.
    for (const auto& element : recorder.Page("Time")) {
        if (element.text.find('\n') != std::string::npos) {
            EXPECT_FALSE(element.action) << element.text;
        }
    }
}

TEST_F(DateGlobalDevTest, ShiftsMoveTheGameClockAtOnce) {
    // The local time depends on the machine's zone, so it is compared with its own earlier value.
    const DateTime now = DateGlobal::Now();
    ASSERT_TRUE(recorder.Click("Time", "Day:+1"));
    EXPECT_EQ(DateGlobal::UtcNow(), device + std::chrono::hours(24));
    EXPECT_EQ(DateGlobal::Now(), now + std::chrono::hours(24));
    EXPECT_EQ(Caption("UtcAdjust"), "1:0:0");
    EXPECT_EQ(Caption("UtcNow"), "05/02/2024 12:00:00");
    // The clicks add up. From zero, Minute:-1 and Hour:-6 make -361 minutes, shown as "0:-6:-1";
    // Hour:+12 then makes 359 minutes, shown as "0:5:59".
    struct Case {
        const char* button;
        const char* adjust;
    };
    // Each component carries the sign of the whole shift.
    for (const Case& c : {Case{"Day:-1", "0:0:0"}, Case{"Minute:-1", "0:0:-1"}, Case{"Hour:-6", "0:-6:-1"},
                          Case{"Hour:+12", "0:5:59"}, Case{"Day:+31", "31:5:59"}, Case{"Minute:+1", "31:6:0"}}) {
        ASSERT_TRUE(recorder.Click("Time", c.button)) << c.button;
        EXPECT_EQ(Caption("UtcAdjust"), c.adjust) << c.button;
    }
}

TEST_F(DateGlobalDevTest, ScaleButtonCyclesThroughTheFiveSpeeds) {
    const Texts expected{"Scale-2.00 |>>", "Scale-3.00 |>>>", "Scale-0.25 |||>", "Scale-0.50 ||>", "Scale-1.00 |>"};
    for (const auto& text : expected) {
        // The button's text changes with the speed, so the current text is read again before each
        // click.
        ASSERT_TRUE(recorder.Click("Time", recorder.PageTexts("Time")[0]));
        EXPECT_EQ(recorder.PageTexts("Time")[0], text);
    }
    // Five clicks go full circle, which also leaves the global time scale at 1 for later tests.
    EXPECT_EQ(Vantor::Time::timeScale(), 1.0f);
}

TEST_F(DateGlobalDevTest, PageGoesWithTheService) {
    Vantor::Object::DestroyImmediate(Vantor::SceneObject::Find("DateGlobal"));
    EXPECT_FALSE(recorder.Collect());
}

}  // namespace
}  // namespace Quorvik::Engine
