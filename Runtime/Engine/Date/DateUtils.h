#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Runtime/Engine/Values/TimeSpan.h"

namespace Quorvik::Engine {

// How dates and spans become numbers and texts, the one reader and writer of each text form.
// Dates are tick counts from the Unix epoch with their kind; every division of ticks truncates
// toward zero. Parsers give false and a neutral value (the
// minimum date, a zero span) and log nothing.
class DateUtils {
public:
    static constexpr const char* TimeSpanFormat = "d':'hh':'mm':'ss'.'fff";
    static constexpr const char* TimeSpanFormatRound = "d':'hh':'mm':'ss";
    static constexpr const char* DateTimeFormat3339 = "yyyy-MM-dd'T'HH:mm:ss.fffK";
    static constexpr std::array<const char*, 12> DateTimePatterns3339 = {
        "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffK",     "yyyy'-'MM'-'dd'T'HH':'mm':'ssK",
        "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fK",       "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'ffK",
        "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'ffffK",    "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffK",
        "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'ffffffK",  "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK",
        "yyyy'-'MM'-'dd' 'HH':'mm':'ssK",           "yyyy'-'MM'-'dd' 'HH':'mm':'ss'.'fffK",
        "yyyy'-'MM'-'dd HH':'mm':'ss'Z'",           "yyyy'-'MM'-'dd'T'HH':'mm':'ss"};
    static constexpr const char* DateTimeFormatNetwork = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";

    static const DateTime UnixEpoch;
    // 0001-01-01 and 9999-12-31 23:59:59.9999999, the range every date text stays in.
    static const DateTime MinValue;
    static const DateTime MaxValue;

    // The device zone's offset from UTC at an instant; the process time zone by default. The
    // clock service's device hooks set and read it (DateGlobal::SetDeviceZone).
    static void SetDeviceZone(std::function<TimeSpan(DateTime utc)> zone);
    static TimeSpan LocalOffset(DateTime utc);

    static TimeSpan ExtUnixTime(DateTime date);
    static DateTime ExtUnixDate(TimeSpan span);
    static DateTime ExtUnixTimestamp(int64_t seconds);
    static int64_t ExtUnixTimestamp(DateTime date);
    static TimeSpan ExtTimestamp(int64_t seconds);
    static int64_t ExtTimestamp(TimeSpan span);
    static TimeSpan ExtRoundSeconds(int64_t seconds);
    static int64_t ExtRoundSeconds(TimeSpan span);
    static int64_t ExtRoundMilliseconds(TimeSpan span);
    static TimeSpan ExtRoundMilliseconds(int64_t milliseconds);
    static int64_t ExtRoundMinutes(TimeSpan span);
    static int64_t ExtRoundHours(TimeSpan span);
    static TimeSpan ExtRoundHours(int64_t hours);
    static int64_t ExtRoundDays(TimeSpan span);
    static float ExtFloatSeconds(TimeSpan span);

    // Overflow gives false, a zero span and the warning "Time exception ..." (sender "DateUtils").
    static bool ExtSafePlus(TimeSpan left, TimeSpan right, TimeSpan& sum);
    static TimeSpan ExtSafe(DateTime left, DateTime right);
    static bool ExtSafe(DateTime left, DateTime right, TimeSpan& difference);

    // A local (or unspecified) date as the UTC instant it names under the device's zone; a UTC
    // date as it is.
    static DateTime ExtToUniversalTime(DateTime date);
    // A UTC date on the device's local clock face; any other date keeps its ticks, marked local.
    static DateTime ExtToLocalTime(DateTime date);

    // One of DateTimePatterns3339, as a UTC date; a text without a zone is the device's local time.
    static bool DatetimeFromString(std::string_view text, DateTime& date);
    // A date that is not UTC is converted first; always UTC with three fraction digits
    // ("2024-05-01T12:00:00.000Z"); the empty text for a date outside years 1 to 9999.
    static std::string StringFromDatetime(DateTime date);
    // Whole seconds: a UTC date as "2026-01-01T09:00:00Z", a local one on its face with the
    // device zone's offset ("2026-01-01T10:00:00+01:00"); empty outside years 1 to 9999.
    static std::string StringFromDatetimeSeconds(DateTime date);
    // English names, the day name matching the date, the time taken as UTC.
    static bool NettimeFromString(std::string_view text, DateTime& date);
    static std::string StringFromNettime(DateTime date);
    // A negative span carries a leading "-" both ways; a text without it reads as before.
    static bool TimespanFromString(std::string_view text, TimeSpan& span);
    // As above; overflow tells a text of the right form whose days pass the span range.
    static bool TimespanFromString(std::string_view text, TimeSpan& span, bool& overflow);
    static std::string StringFromTimespan(TimeSpan span, bool withFraction = true);
};

}  // namespace Quorvik::Engine
