/*
 * Pins down how DateUtils converts between ticks, Unix seconds, ISO texts, network dates and span
 * texts, and how a date's kind decides whether the device zone is applied. The readers return a
 * flag and fill an output, so the tables check both, including the fallback value left after a
 * refusal. Zone and clock are process-wide hooks on DateGlobal: the fixture installs a zone of
 * UTC+2 for each test, and a test that replaces the clock puts it back itself.
 */
#include "Runtime/Engine/Date/DateUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "Runtime/Engine/Date/Global/DateGlobal.h"

namespace Quorvik::Engine {
namespace {

// A TimeSpan counts ticks of 100 nanoseconds: 10,000,000 make a second and 10,000 a millisecond.
constexpr int64_t Second = 10000000;
constexpr int64_t Hour = Second * 3600;

// The loose ticks are added to the seconds, so before 1970 they move toward the epoch: `Utc(-1,
// 5000000)` is half a second before it, not one and a half.
DateTime Utc(int64_t unixSeconds, int64_t extraTicks = 0) {
    return DateTime(TimeSpan(unixSeconds * Second + extraTicks));
}

constexpr int64_t May1Noon = 1714564800;  // 2024-05-01T12:00:00Z, a Wednesday

class DateUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A device two hours east of UTC.
        DateGlobal::SetDeviceZone([](DateTime) { return TimeSpan(2 * Hour); });
    }
    // Null hands the conversion back to the process's own zone. Without it the two-hour offset
    // would leak into later tests of the same process.
    void TearDown() override { DateGlobal::SetDeviceZone(nullptr); }
};

TEST_F(DateUtilsTest, WholeUnitsTruncateTowardZero) {
    EXPECT_EQ(DateUtils::ExtUnixTimestamp(Utc(1, 9990000)), 1);
    // Minus half a second gives 0, where rounding down would give -1. The same rule turns -47
    // hours into -1 day and -19999 ticks into -1 millisecond.
    EXPECT_EQ(DateUtils::ExtUnixTimestamp(Utc(-1, 5000000)), 0);  // 1969-12-31T23:59:59.5
    EXPECT_EQ(DateUtils::ExtRoundDays(TimeSpan(47 * Hour)), 1);
    EXPECT_EQ(DateUtils::ExtRoundDays(TimeSpan(-47 * Hour)), -1);
    EXPECT_EQ(DateUtils::ExtRoundMilliseconds(TimeSpan(-19999)), -1);
    EXPECT_EQ(DateUtils::ExtRoundMinutes(TimeSpan(119 * Second)), 1);
    // Given a plain number, the same names convert the other way: 86400 becomes the date one day
    // after the epoch, and -2 becomes a span of minus two hours.
    EXPECT_EQ(DateUtils::ExtUnixTimestamp(int64_t{86400}), Utc(86400));
    EXPECT_EQ(DateUtils::ExtRoundHours(int64_t{-2}), TimeSpan(-2 * Hour));
    EXPECT_FLOAT_EQ(DateUtils::ExtFloatSeconds(TimeSpan(15000000)), 1.5f);
    EXPECT_EQ(DateGlobal::QkgEpoch, Utc(1577836800));
}

TEST_F(DateUtilsTest, SafeArithmeticRefusesOverflow) {
    TimeSpan sum;
    EXPECT_TRUE(DateUtils::ExtSafePlus(TimeSpan(5), TimeSpan(-7), sum));
    EXPECT_EQ(sum, TimeSpan(-2));
    // One tick past the largest span does not fit in 64 bits. The call must report false and
    // overwrite the sum of -2 left from the call before with zero, so a caller that ignores the
    // flag does not read a stale value.
    EXPECT_FALSE(DateUtils::ExtSafePlus(TimeSpan::max(), TimeSpan(1), sum));
    EXPECT_EQ(sum, TimeSpan::zero());
    TimeSpan difference;
    EXPECT_TRUE(DateUtils::ExtSafe(Utc(10), Utc(4), difference));
    EXPECT_EQ(difference, TimeSpan(6 * Second));
    // Subtraction has its own limit at the low end: the smallest span minus one tick would wrap
    // round to a large positive one.
    EXPECT_FALSE(DateUtils::ExtSafe(DateTime(TimeSpan::min()), DateTime(TimeSpan(1)), difference));
    EXPECT_EQ(difference, TimeSpan::zero());
}

struct DateCase {
    std::string text;
    bool ok;
    DateTime expected;
};

// A `Z` or an offset fixes the instant: 14:00+02:00 and 10:30-01:30 both mean 12:00Z. Without
// either, the text is read on the device's clock face, so 14:00 under the fixture's zone is 12:00Z
// again. After `T` a fraction may have up to seven digits, one per decimal place of a tick. The
// match is strict about case, blanks and digit counts, and the calendar is checked too, which
// refuses 30 February and hour 24.
TEST_F(DateUtilsTest, IsoTextsReadByTheTwelvePatterns) {
    const int64_t ms = Second / 1000;
    const std::vector<DateCase> cases = {
        {"2024-05-01T12:00:00Z", true, Utc(May1Noon)},
        {"2024-05-01T14:00:00+02:00", true, Utc(May1Noon)},
        {"2024-05-01T10:30:00-01:30", true, Utc(May1Noon)},
        {"2024-05-01 12:00:00.000Z", true, Utc(May1Noon)},
        {"2024-05-01 12:00:00Z", true, Utc(May1Noon)},
        {"2024-05-01T12:00:00.123Z", true, Utc(May1Noon, 123 * ms)},
        {"2024-05-01T12:00:00.5Z", true, Utc(May1Noon, 5000000)},
        {"2024-05-01T12:00:00.1234567Z", true, Utc(May1Noon, 1234567)},
        {"2024-05-01T14:00:00", true, Utc(May1Noon)},         // device local: UTC+2
        {"2024-05-01T14:00:00.250", true, Utc(May1Noon, 250 * ms)},
        {"2024-05-01 14:00:00", true, Utc(May1Noon)},
        {"2024-05-01", false, {}},
        {"", false, {}},
        {"2024-05-01T12:00:00.12345678Z", false, {}},  // eight fraction digits
        {"2024-05-01 12:00:00.12Z", false, {}},         // a blank allows three only
        {"2024-05-01T12:00Z", false, {}},
        {"2024-05-01T12:00:00 Z", false, {}},
        {"2024-05-01T24:00:00Z", false, {}},
        {"2024-02-30T12:00:00Z", false, {}},
        {"2024-05-01T12:00:00+2:00", false, {}},
        {"2024-05-01t12:00:00Z", false, {}},
        {" 2024-05-01T12:00:00Z", false, {}},
        {"0001-01-01T00:00:00+01:00", false, {}},  // before year 1 once in UTC
    };
    for (const auto& c : cases) {
        DateTime date;
        EXPECT_EQ(DateUtils::DatetimeFromString(c.text, date), c.ok) << c.text;
        // A refused text must leave MinValue in the output, not whatever the variable held.
        EXPECT_EQ(date, c.ok ? c.expected : DateUtils::MinValue) << c.text;
    }
}

TEST_F(DateUtilsTest, IsoTextIsUtcWithMillisecondsAndRoundTrips) {
    EXPECT_EQ(DateUtils::StringFromDatetime(Utc(May1Noon)), "2024-05-01T12:00:00.000Z");
    // The instant is 0.8760001 seconds before the epoch, so the clock face reads 23:59:59.1239999.
    // Seconds have to be rounded down here although the fraction is cut, giving `.123`.
    EXPECT_EQ(DateUtils::StringFromDatetime(Utc(-1, 1239999)), "1969-12-31T23:59:59.123Z");
    EXPECT_EQ(DateUtils::StringFromDatetime(DateUtils::MinValue), "0001-01-01T00:00:00.000Z");
    // One tick past the largest date has no text in this format; the answer is an empty string.
    EXPECT_EQ(DateUtils::StringFromDatetime(DateUtils::MaxValue + TimeSpan(1)), "");
    // The text holds milliseconds only, so a round trip loses the rest: 4567891 ticks are written
    // as `.456` and come back as 4560000.
    const DateTime instant = Utc(May1Noon, 4567891);
    DateTime back;
    ASSERT_TRUE(DateUtils::DatetimeFromString(DateUtils::StringFromDatetime(instant), back));
    EXPECT_EQ(back, Utc(May1Noon, 4560000));
}

// Whole seconds: UTC with its "Z", a local date on its face with the device zone's offset.
TEST_F(DateUtilsTest, SecondsTextsCarryTheirZone) {
    EXPECT_EQ(DateUtils::StringFromDatetimeSeconds(Utc(May1Noon, 9999999)), "2024-05-01T12:00:00Z");
    EXPECT_EQ(DateUtils::StringFromDatetimeSeconds(DateUtils::ExtToLocalTime(Utc(May1Noon))), "2024-05-01T14:00:00+02:00");
    // A negative offset with a half hour: 12:00 less 5:30 is 06:30, and the sign must be written
    // once, in front of both the hours and the minutes.
    DateGlobal::SetDeviceZone([](DateTime) { return TimeSpan(-(5 * Hour + 30 * 60 * Second)); });
    EXPECT_EQ(DateUtils::StringFromDatetimeSeconds(DateUtils::ExtToLocalTime(Utc(May1Noon))), "2024-05-01T06:30:00-05:30");
    EXPECT_EQ(DateUtils::StringFromDatetimeSeconds(DateUtils::MaxValue + TimeSpan(1)), "");
}

// A date carries its kind: the local clock face is converted before it is written, so the one
// instant gives one text whichever clock reading it came from.
TEST_F(DateUtilsTest, LocalDatesAreWrittenAsTheirUtcInstant) {
    // A frozen clock makes the separate readings below comparable; with a running one the
    // difference between Now and UtcNow would not be exactly two hours.
    DateGlobal::SetDeviceClock([] { return DateGlobal::Clock::time_point(std::chrono::seconds(May1Noon)); });
    const DateTime local = DateGlobal::Now();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateGlobal::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(local - DateGlobal::UtcNow(), TimeSpan(2 * Hour));  // 14:00 on the device's face
    // The third date has the local face of 14:00 but no stated kind. It is expected to be treated
    // as local, so it also ends at 12:00Z.
    for (const DateTime date : {local, DateGlobal::UtcNow(), DateTime(local.time_since_epoch(), DateTimeKind::Unspecified)}) {
        EXPECT_EQ(DateUtils::StringFromDatetime(date), "2024-05-01T12:00:00.000Z");
        EXPECT_EQ(DateUtils::ExtToUniversalTime(date), Utc(May1Noon));
        EXPECT_EQ(DateUtils::ExtToUniversalTime(date).Kind(), DateTimeKind::Utc);
    }
    // Converting a date that is already local must not add the offset a second time.
    EXPECT_EQ(DateUtils::ExtToLocalTime(local), local);
    EXPECT_EQ((local + TimeSpan(Hour)).Kind(), DateTimeKind::Local);
    // TearDown resets only the zone, so the frozen clock has to be undone here.
    DateGlobal::SetDeviceClock(nullptr);
}

// The real zone database: at Paris in summer the local 14:00 is 12:00Z.
TEST_F(DateUtilsTest, TheProcessZoneConvertsLocalDates) {
    // Removes the fixture's fixed offset, since the process zone is consulted only while no
    // override is set.
    DateGlobal::SetDeviceZone(nullptr);
    const char* before = std::getenv("TZ");
    // Copied at once, because the pointer from getenv may become invalid when the variable is set
    // below.
    const std::string saved = before ? before : "";
    ::setenv("TZ", "Europe/Paris", 1);
    ::tzset();
    DateGlobal::SetDeviceClock([] { return DateGlobal::Clock::time_point(std::chrono::seconds(May1Noon)); });
    EXPECT_EQ(DateUtils::StringFromDatetime(DateGlobal::Now()), "2024-05-01T12:00:00.000Z");
    EXPECT_EQ(DateUtils::StringFromDatetime(DateGlobal::UtcNow()), "2024-05-01T12:00:00.000Z");
    EXPECT_EQ(DateGlobal::Now() - DateGlobal::UtcNow(), TimeSpan(2 * Hour));
    DateGlobal::SetDeviceClock(nullptr);
    // A variable that was unset is removed again rather than set to an empty text, which the C
    // library treats differently from an absent one.
    if (before) {
        ::setenv("TZ", saved.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

// The weekday has to agree with the date, so a text that is well formed but names Thursday for 1
// May 2024 is refused. Only the exact English spelling, a two-digit day and a closing `GMT` pass.
TEST_F(DateUtilsTest, NetworkDatesAreEnglishGmtWithAMatchingDay) {
    const std::vector<DateCase> cases = {
        {"Wed, 01 May 2024 12:00:00 GMT", true, Utc(May1Noon)},
        {"Thu, 01 Jan 1970 00:00:00 GMT", true, Utc(0)},
        {"Thu, 01 May 2024 12:00:00 GMT", false, {}},    // 1 May 2024 was a Wednesday
        {"Wed, 01 May 2024 12:00:00 +0000", false, {}},
        {"Mi, 01 Mai 2024 12:00:00 GMT", false, {}},
        {"Wed, 1 May 2024 12:00:00 GMT", false, {}},
        {"wed, 01 may 2024 12:00:00 GMT", false, {}},
        {"Wed, 01 May 2024 12:00:00 GMT ", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        DateTime date;
        EXPECT_EQ(DateUtils::NettimeFromString(c.text, date), c.ok) << c.text;
        EXPECT_EQ(date, c.ok ? c.expected : DateUtils::MinValue) << c.text;
    }
    EXPECT_EQ(DateUtils::StringFromNettime(Utc(May1Noon, 9999999)), "Wed, 01 May 2024 12:00:00 GMT");
    EXPECT_EQ(DateUtils::StringFromNettime(Utc(0)), "Thu, 01 Jan 1970 00:00:00 GMT");
}

TEST_F(DateUtilsTest, SpanTexts) {
    // 26 hours, 3 minutes, 4 seconds and 50000 ticks, which reads as one day, 2:03:04 and 5
    // milliseconds.
    const TimeSpan span(((26 * 60 + 3) * 60 + 4) * Second + 5 * 10000);
    EXPECT_EQ(DateUtils::StringFromTimespan(span, true), "1:02:03:04.005");
    EXPECT_EQ(DateUtils::StringFromTimespan(span, false), "1:02:03:04");
    EXPECT_EQ(DateUtils::StringFromTimespan(TimeSpan::zero()), "0:00:00:00.000");
    EXPECT_EQ(DateUtils::StringFromTimespan(TimeSpan(12345 * 10000 + 9999)), "0:00:00:12.345");

    struct SpanCase {
        std::string text;
        bool ok;
        TimeSpan expected;
    };
    // The largest span is 2^63-1 ticks, that is 10675199 days, 02:48:05.4775807. A text ending in
    // `.477` therefore still fits, while `.478` would overflow and is refused.
    const std::vector<SpanCase> cases = {
        {"1:02:03:04.005", true, span},
        {"0:00:00:00.000", true, TimeSpan::zero()},
        {"10675199:02:48:05.477", true, TimeSpan(10675199LL * 86400 * Second + ((2 * 60 + 48) * 60 + 5) * Second + 4770000)},
        {"10675199:02:48:05.478", false, {}},  // past the span range
        {"1:02:03:04", false, {}},
        {"+1:02:03:04.005", false, {}},
        {"1:2:03:04.005", false, {}},
        {"1:24:00:00.000", false, {}},
        {"1:02:03:04.0050", false, {}},
        {":02:03:04.005", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        // Starts at 99 so that a refusal which leaves the output untouched fails the check for
        // zero.
        TimeSpan read(99);
        EXPECT_EQ(DateUtils::TimespanFromString(c.text, read), c.ok) << c.text;
        EXPECT_EQ(read, c.ok ? c.expected : TimeSpan::zero()) << c.text;
    }
}

// A negative span keeps its sign through its text instead of coming back positive.
TEST_F(DateUtilsTest, NegativeSpansKeepTheirSign) {
    const TimeSpan minus90(-90 * 60 * Second);
    EXPECT_EQ(DateUtils::StringFromTimespan(minus90), "-0:01:30:00.000");
    EXPECT_EQ(DateUtils::StringFromTimespan(minus90, false), "-0:01:30:00");
    TimeSpan read;
    ASSERT_TRUE(DateUtils::TimespanFromString("-0:01:30:00.000", read));
    EXPECT_EQ(read, minus90);
    ASSERT_TRUE(DateUtils::TimespanFromString("0:01:30:00.000", read));
    EXPECT_EQ(read, -minus90);
    EXPECT_FALSE(DateUtils::TimespanFromString("--0:01:30:00.000", read));
    EXPECT_FALSE(DateUtils::TimespanFromString("-", read));
    // The smallest span has no positive counterpart in 64 bits, so its text cannot be made by
    // simply negating it first.
    EXPECT_EQ(DateUtils::StringFromTimespan(TimeSpan::min()), "-10675199:02:48:05.477");
}

}  // namespace
}  // namespace Quorvik::Engine
