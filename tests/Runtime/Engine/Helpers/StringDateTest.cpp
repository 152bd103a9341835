/*
 * Checks the text forms of spans, dates and versions in both directions through StringExtension.
 * Times are counted in ticks, and dates are built with Unix from seconds since 1970, so
 * expectations do not depend on the parser under test. The Try parsers return false on bad text,
 * and where the output is checked it has been reset rather than left stale. Zoneless dates depend
 * on the device zone, which is fixed for that test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "Runtime/Engine/Helpers/StringExtension.h"
#include "tests/Runtime/Engine/Date/FixedDeviceZone.h"
#include "tests/Runtime/Engine/Helpers/LogCapture.h"

using Quorvik::Engine::DateTime;
using Quorvik::Engine::StringExtension;
using Quorvik::Engine::TimeSpan;
using Quorvik::Engine::Version;

namespace {
// A tick is 100 nanoseconds.
constexpr int64_t kSecond = 10000000;
DateTime Unix(int64_t seconds, int64_t ticks = 0) { return DateTime(TimeSpan(seconds * kSecond + ticks)); }
}  // namespace

TEST(StringDateTest, TimeSpanText) {
    // The form is days:hh:mm:ss.fff with digits below a millisecond cut off, so 6789999 ticks
    // print as .678. The sign is dropped: minus 15 seconds prints like plus 15.
    const struct { int64_t ticks; const char* text; } cases[] = {
        {0, "0:00:00:00.000"},
        {(((2 * 24 + 3) * 60 + 4) * 60 + 5) * kSecond + 6789999, "2:03:04:05.678"},
        {-15 * kSecond, "0:00:00:15.000"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringExtension::ExtToString(TimeSpan(c.ticks)), c.text);
    TimeSpan span;
    ASSERT_TRUE(StringExtension::ExtTryToTimeSpan("2:03:04:05.678", span));
    // The 9999 ticks cut off by printing do not come back, so text is exact only to the
    // millisecond.
    EXPECT_EQ(span.count(), (((2 * 24 + 3) * 60 + 4) * 60 + 5) * kSecond + 6780000);
    // The pattern is strict: two digits for hours, exactly three for the fraction, hours below 24
    // and seconds below 60. A sign is refused as well.
    for (const char* bad : {"", "2:03:04:05", "2:3:04:05.678", "2:24:00:00.000", "-1:00:00:00.000",
                            "2:03:04:05.6789", "x:00:00:00.000", "0:00:60:00.000"}) {
        EXPECT_FALSE(StringExtension::ExtTryToTimeSpan(bad, span)) << bad;
        EXPECT_EQ(span.count(), 0) << bad;
    }
}

TEST(StringDateTest, IsoDateText) {
    EXPECT_EQ(StringExtension::ExtToString(Unix(1767225600, 1234567)), "2026-01-01T00:00:00.123Z");
    EXPECT_EQ(StringExtension::ExtToString(Unix(-1)), "1969-12-31T23:59:59.000Z");
    // An offset is subtracted to reach UTC: 02:30 at +02:30 is midnight, and 23:00 at -01:00 is
    // midnight of the next day. After a T the fraction may have one to seven digits, while the
    // form with a blank refuses ".1".
    const struct { const char* text; int64_t seconds; int64_t ticks; } cases[] = {
        {"2026-01-01T00:00:00.123Z", 1767225600, 1230000},
        {"2026-01-01T00:00:00Z", 1767225600, 0},
        {"2026-01-01T00:00:00.1Z", 1767225600, 1000000},
        {"2026-01-01T00:00:00.1234567Z", 1767225600, 1234567},
        {"2026-01-01T02:30:00+02:30", 1767225600, 0},
        {"2025-12-31T23:00:00.000-01:00", 1767225600, 0},
        {"2026-01-01 00:00:00Z", 1767225600, 0},
        {"2026-01-01 00:00:00.500Z", 1767225600, 5000000},
        // Without a zone: the device's local time, here two hours east of UTC.
        {"2026-01-01T02:00:00", 1767225600, 0},
    };
    // Has to stay alive through the loop, since the last case reads 02:00 as local time and takes
    // off these two hours.
    const Quorvik::Engine::FixedDeviceZone zone(std::chrono::hours(2));
    for (const auto& c : cases) {
        DateTime date;
        ASSERT_TRUE(StringExtension::ExtTryToDateTime(c.text, date)) << c.text;
        EXPECT_EQ(date, Unix(c.seconds, c.ticks)) << c.text;
    }
    for (const char* bad : {"", "2026-13-01T00:00:00Z", "2026-02-30T00:00:00Z", "2026-01-01T00:00:00.12345678Z",
                            "2026-01-01 00:00:00.1Z", "2026-01-01T00:00Z", "2026-01-01T00:00:00ZZ", "26-01-01T00:00:00Z"}) {
        DateTime date = Unix(5);
        EXPECT_FALSE(StringExtension::ExtTryToDateTime(bad, date)) << bad;
        // A failed parse gives 0001-01-01T00:00:00. The date starts at another value so that the
        // reset shows.
        EXPECT_EQ(date, DateTime(TimeSpan(-62135596800LL * kSecond))) << bad;
    }
}

TEST(StringDateTest, NetworkDateText) {
    EXPECT_EQ(StringExtension::ExtToNetwork(Unix(784111777)), "Sun, 06 Nov 1994 08:49:37 GMT");
    DateTime date;
    ASSERT_TRUE(StringExtension::ExtTryToNetworkTime("Sun, 06 Nov 1994 08:49:37 GMT", date));
    EXPECT_EQ(date, Unix(784111777));
    // The weekday has to fit the date: 6 November 1994 was a Sunday, so "Mon" fails. Month names
    // keep their case, the day has two digits and the zone must read GMT.
    for (const char* bad : {"Mon, 06 Nov 1994 08:49:37 GMT", "Sun, 06 Nov 1994 08:49:37 UTC", "Sun, 6 Nov 1994 08:49:37 GMT",
                            "Sun, 06 nov 1994 08:49:37 GMT", ""}) {
        EXPECT_FALSE(StringExtension::ExtTryToNetworkTime(bad, date)) << bad;
    }
}

// The text forms are the clock's own, so the two never disagree; outside the date range and past
// the span range they give nothing instead of an overflowed value.
TEST(StringDateTest, EdgesOfTheRanges) {
    TimeSpan span = TimeSpan(5);
    // The largest 64-bit tick count is 10675199 days, 2:48:05.4775807, so this is the last
    // millisecond that fits. The next case is on the same day but later, and it fails instead of
    // wrapping around.
    EXPECT_TRUE(StringExtension::ExtTryToTimeSpan("10675199:02:48:05.477", span));
    EXPECT_EQ(span.count(), 10675199LL * 86400 * kSecond + (2 * 3600 + 48 * 60 + 5) * kSecond + 4770000);
    EXPECT_FALSE(StringExtension::ExtTryToTimeSpan("10675199:23:59:59.999", span));
    EXPECT_EQ(span.count(), 0);
    EXPECT_EQ(StringExtension::ExtToString(TimeSpan(-(10675199LL * 86400 * kSecond))), "10675199:00:00:00.000");
    const DateTime past{TimeSpan(std::numeric_limits<int64_t>::max())};
    EXPECT_EQ(StringExtension::ExtToString(past), "");
    EXPECT_EQ(StringExtension::ExtToNetwork(past), "");
    // The last second of year 9999 still prints, whereas the tick count above lies past it and
    // gives empty text.
    EXPECT_EQ(StringExtension::ExtToString(Unix(253402300799LL)), "9999-12-31T23:59:59.000Z");
}

TEST(StringDateTest, VersionText) {
    const struct { const char* text; bool ok; Version version; } cases[] = {
        {"1.2", true, Version(1, 2)},       {"1.2.3", true, Version(1, 2, 3)}, {"1.2.3.4", true, Version(1, 2, 3, 4)},
        {"1", false, Version()},            {"1.2.3.4.5", false, Version()},  {"1.-2", false, Version()},
        {"1..2", false, Version()},         {"a.b", false, Version()},         {"", false, Version()},
    };
    for (const auto& c : cases) {
        // Starts as 9.9 so that a failure which left the output alone would be noticed. Two to
        // four non-negative parts are accepted.
        Version out(9, 9);
        EXPECT_EQ(StringExtension::ExtTryToVersion(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out, c.version) << c.text;
    }
    EXPECT_EQ(Version(1, 2, 3).ToString(), "1.2.3");
    LogCapture log;
    // The plain form answers with an empty optional and logs the refused text, so callers have to
    // check before using the value.
    EXPECT_FALSE(StringExtension::ExtToVersion("x").has_value());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].text.find("Version=x"), std::string::npos);
    EXPECT_EQ(StringExtension::ExtToVersion("2.0.1"), Version(2, 0, 1));
}
