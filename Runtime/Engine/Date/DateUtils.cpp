/*
 * Turns ticks of 100 ns, counted from 1970-01-01, into numbers and texts and back. The date
 * readers walk a Cursor over the text, gather a Civil and let FromCivil check the fields and make
 * ticks; the date writers go the other way through ToCivil and Pad. Texts without a zone and dates
 * that are not UTC pass through LocalToUtc, which asks LocalOffset for the device hook or the
 * process zone. That hook is the shared state that can change, and it has its own lock. Scaled
 * counts stick at the ends of 64 bits, while the checked sums and the span reader report overflow.
 */
#include "Runtime/Engine/Date/DateUtils.h"

#include <ctime>
#include <limits>
#include <mutex>

#include "Runtime/Engine/Values/ValueLog.h"

namespace Quorvik::Engine {
namespace {

constexpr int64_t TicksPerMillisecond = 10000;
constexpr int64_t TicksPerSecond = 10000000;
constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
constexpr int64_t TicksPerHour = TicksPerMinute * 60;
constexpr int64_t TicksPerDay = TicksPerHour * 24;
constexpr int64_t MinTicks = -62135596800LL * TicksPerSecond;
constexpr int64_t MaxTicks = 253402300799LL * TicksPerSecond + (TicksPerSecond - 1);
// The span range of the platform holds about 10.6 million days.
constexpr int64_t MaxSpanDays = std::numeric_limits<int64_t>::max() / TicksPerDay;

constexpr const char* DayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* MonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Counts beyond the tick range stick at its ends instead of wrapping.
int64_t Scale(int64_t count, int64_t factor) {
    int64_t ticks = 0;
    // The factors passed in are positive, so the count's sign tells which end was passed: 10^12
    // seconds would be 10^19 ticks, over the 64-bit maximum of about 9.22 * 10^18, and gives that
    // maximum.
    if (__builtin_mul_overflow(count, factor, &ticks)) {
        return count < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    return ticks;
}

// Reads a text from left to right. A failed Digits, DigitRun or Literal leaves the position where
// it was, so a caller can try another form at the same place, as the date reader does with a blank
// and then a "T". It holds only a view, so the text must outlive it.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text(text) {}

    bool Digits(size_t count, int64_t& value) {
        if (at + count > text.size()) return false;
        value = 0;
        for (size_t i = 0; i < count; ++i) {
            const char c = text[at + i];
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        at += count;
        return true;
    }
    // One or more digits, at most `most` of them.
    bool DigitRun(size_t most, int64_t& value, size_t& count) {
        count = 0;
        while (at + count < text.size() && text[at + count] >= '0' && text[at + count] <= '9') ++count;
        // The whole run is measured first, so one that is too long fails instead of being cut:
        // eight fraction digits are refused, not read as seven.
        if (count == 0 || count > most) return false;
        return Digits(count, value);
    }
    bool Literal(std::string_view literal) {
        // The position never passes the end, so substr cannot throw; near the end it gives a
        // shorter piece, which does not match.
        if (text.substr(at, literal.size()) != literal) return false;
        at += literal.size();
        return true;
    }
    bool Peek(char c) const { return at < text.size() && text[at] == c; }
    bool End() const { return at == text.size(); }
    std::string_view Take(size_t count) {
        std::string_view piece = text.substr(at, count);
        at += piece.size();
        return piece;
    }

private:
    std::string_view text;
    size_t at = 0;
};

// A date and time in fields; ticks is the part below one second, 0 to 9999999, not the whole
// count.
struct Civil {
    int64_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ticks = 0;
};

Civil ToCivil(int64_t all) {
    int64_t days = all / TicksPerDay;
    int64_t rest = all % TicksPerDay;
    // Division truncates toward zero, so a time before 1970 is moved to the start of its day: tick
    // -1 gives day 0 and rest -1, which become day -1 and the last tick of 1969-12-31.
    if (rest < 0) {
        rest += TicksPerDay;
        --days;
    }
    const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{days}}};
    const int64_t seconds = rest / TicksPerSecond;
    return {static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
            seconds / 3600,
            seconds / 60 % 60,
            seconds % 60,
            rest % TicksPerSecond};
}

// Ticks of a civil date and time; false when a field is out of its range.
bool FromCivil(const Civil& c, int64_t& ticks) {
    // The readers fill the fields from plain digits, which cannot be negative, so hour, minute and
    // second need an upper limit only. A leap second written as 60 is refused.
    if (c.year < 1 || c.year > 9999 || c.month < 1 || c.month > 12 || c.hour > 23 || c.minute > 59 || c.second > 59) {
        return false;
    }
    const std::chrono::year_month_day ymd{std::chrono::year{static_cast<int>(c.year)},
                                          std::chrono::month{static_cast<unsigned>(c.month)},
                                          std::chrono::day{static_cast<unsigned>(c.day)}};
    // Catches days the month does not have, such as 30 February, or 29 February outside a leap
    // year.
    if (!ymd.ok()) return false;
    const int64_t days = std::chrono::sys_days{ymd}.time_since_epoch().count();
    ticks = days * TicksPerDay + ((c.hour * 60 + c.minute) * 60 + c.second) * TicksPerSecond + c.ticks;
    return true;
}

int64_t DayOfWeek(int64_t ticks) {
    // Floors to the day for ticks before 1970, and the + 7 below keeps the remainder from going
    // negative: one tick before the epoch is day -1, then (-1 + 7 + 4) % 7 = 3, a Wednesday.
    int64_t days = ticks / TicksPerDay;
    if (ticks % TicksPerDay < 0) --days;
    return ((days % 7) + 7 + 4) % 7;  // 1970-01-01 was a Thursday
}

// The zeros go in front of the digits, so the value must not be negative; one wider than the width
// is written whole.
void Pad(std::string& text, int64_t value, size_t width) {
    const std::string digits = std::to_string(value);
    if (digits.size() < width) text.append(width - digits.size(), '0');
    text += digits;
}

bool InRange(int64_t ticks) { return ticks >= MinTicks && ticks <= MaxTicks; }

// "yyyy-MM-ddTHH:mm:ss", the date and clock of the RFC 3339 forms.
void AppendClock(std::string& text, const Civil& c) {
    Pad(text, c.year, 4);
    text += '-';
    Pad(text, c.month, 2);
    text += '-';
    Pad(text, c.day, 2);
    text += 'T';
    Pad(text, c.hour, 2);
    text += ':';
    Pad(text, c.minute, 2);
    text += ':';
    Pad(text, c.second, 2);
}

// The instant a local wall time names: the offset at the wall time itself, then at the instant
// it gives (zone changes).
int64_t LocalToUtc(int64_t wall) {
    // The zone is asked by UTC instant, but only the wall time is known, so the first answer is a
    // guess that the second corrects. With +1 changing to +2 at 01:00 UTC, wall 01:30 first reads
    // +2 and gives 23:30 the day before; the offset there is +1, so the result is 00:30 UTC.
    const int64_t first = wall - DateUtils::LocalOffset(DateTime(TimeSpan(wall))).count();
    return wall - DateUtils::LocalOffset(DateTime(TimeSpan(first))).count();
}

void TimeWarning(const std::string& error) {
    if (ValueLog::HasSink()) ValueLog::Warning("DateUtils", "Time exception " + error);
}

struct Zone {
    std::mutex lock;
    std::function<TimeSpan(DateTime)> zone;
};

Zone& DeviceZone() {
    static Zone zone;
    return zone;
}

TimeSpan ProcessZone(DateTime utc) {
    const std::time_t seconds = static_cast<std::time_t>(DateUtils::ExtUnixTimestamp(utc));
    std::tm local{};
    // A time that cannot be converted counts as an offset of zero, so the caller still gets a
    // span.
    if (::localtime_r(&seconds, &local) == nullptr) return TimeSpan::zero();
    // tm_gmtoff is seconds east of UTC with daylight saving included: 7200 becomes 72000000000
    // ticks.
    return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) * TicksPerSecond);
}

}  // namespace

const DateTime DateUtils::UnixEpoch{TimeSpan(0)};

void DateUtils::SetDeviceZone(std::function<TimeSpan(DateTime utc)> zone) {
    Zone& z = DeviceZone();
    std::lock_guard guard(z.lock);
    z.zone = std::move(zone);
}

TimeSpan DateUtils::LocalOffset(DateTime utc) {
    Zone& z = DeviceZone();
    std::function<TimeSpan(DateTime)> zone;
    {
        std::lock_guard guard(z.lock);
        // The hook is copied out and called without the lock, so it may itself use LocalOffset or
        // SetDeviceZone, and replacing it meanwhile does not destroy the one that is running.
        zone = z.zone;
    }
    return zone ? zone(utc) : ProcessZone(utc);
}
const DateTime DateUtils::MinValue{TimeSpan(MinTicks)};
const DateTime DateUtils::MaxValue{TimeSpan(MaxTicks)};

TimeSpan DateUtils::ExtUnixTime(DateTime date) { return date - UnixEpoch; }
DateTime DateUtils::ExtUnixDate(TimeSpan span) { return UnixEpoch + span; }
// Seconds too large for ticks already stick at an end of the range in ExtTimestamp, and the epoch
// is tick 0, so adding it cannot overflow.
DateTime DateUtils::ExtUnixTimestamp(int64_t seconds) { return UnixEpoch + ExtTimestamp(seconds); }
// Half a second before the epoch gives 0, the same as the epoch itself, because the rest is
// dropped toward zero.
int64_t DateUtils::ExtUnixTimestamp(DateTime date) { return ExtTimestamp(ExtUnixTime(date)); }
TimeSpan DateUtils::ExtTimestamp(int64_t seconds) { return TimeSpan(Scale(seconds, TicksPerSecond)); }
int64_t DateUtils::ExtTimestamp(TimeSpan span) { return span.count() / TicksPerSecond; }
TimeSpan DateUtils::ExtRoundSeconds(int64_t seconds) { return ExtTimestamp(seconds); }
// Despite the name nothing is rounded to the nearest: 1.9 seconds give 1 and -1.9 give -1. The
// other span readers named this way drop their rest alike.
int64_t DateUtils::ExtRoundSeconds(TimeSpan span) { return span.count() / TicksPerSecond; }
int64_t DateUtils::ExtRoundMilliseconds(TimeSpan span) { return span.count() / TicksPerMillisecond; }
TimeSpan DateUtils::ExtRoundMilliseconds(int64_t milliseconds) {
    return TimeSpan(Scale(milliseconds, TicksPerMillisecond));
}
int64_t DateUtils::ExtRoundMinutes(TimeSpan span) { return span.count() / TicksPerMinute; }
int64_t DateUtils::ExtRoundHours(TimeSpan span) { return span.count() / TicksPerHour; }
TimeSpan DateUtils::ExtRoundHours(int64_t hours) { return TimeSpan(Scale(hours, TicksPerHour)); }
int64_t DateUtils::ExtRoundDays(TimeSpan span) { return span.count() / TicksPerDay; }
float DateUtils::ExtFloatSeconds(TimeSpan span) {
    // Divided as double and narrowed last, so precision is lost only once. A float still holds 24
    // bits, so past 16777216 seconds, about 194 days, single seconds begin to vanish.
    return static_cast<float>(static_cast<double>(span.count()) / static_cast<double>(TicksPerSecond));
}

bool DateUtils::ExtSafePlus(TimeSpan left, TimeSpan right, TimeSpan& sum) {
    int64_t ticks = 0;
    // Signed overflow is undefined in C++, so the builtin tests the sum before anything uses it.
    if (__builtin_add_overflow(left.count(), right.count(), &ticks)) {
        TimeWarning("TimeSpan overflowed because the duration is too long.");
        sum = TimeSpan::zero();
        return false;
    }
    sum = TimeSpan(ticks);
    return true;
}

TimeSpan DateUtils::ExtSafe(DateTime left, DateTime right) {
    TimeSpan difference;
    // The result is dropped here, so a zero span can mean equal dates or an overflow; a caller
    // that must tell them apart needs the form with the bool.
    ExtSafe(left, right, difference);
    return difference;
}

bool DateUtils::ExtSafe(DateTime left, DateTime right, TimeSpan& difference) {
    int64_t ticks = 0;
    if (__builtin_sub_overflow(left.time_since_epoch().count(), right.time_since_epoch().count(), &ticks)) {
        TimeWarning("TimeSpan overflowed because the duration is too long.");
        difference = TimeSpan::zero();
        return false;
    }
    difference = TimeSpan(ticks);
    return true;
}

bool DateUtils::DatetimeFromString(std::string_view text, DateTime& date) {
    // Set first, so that every early return below leaves the neutral date behind.
    date = MinValue;
    if (text.empty()) return false;
    Cursor at(text);
    Civil c;
    if (!at.Digits(4, c.year) || !at.Literal("-") || !at.Digits(2, c.month) || !at.Literal("-") || !at.Digits(2, c.day)) {
        return false;
    }
    bool spaced = false;
    if (at.Literal(" ")) {
        spaced = true;
    } else if (!at.Literal("T")) {
        return false;
    }
    if (!at.Digits(2, c.hour) || !at.Literal(":") || !at.Digits(2, c.minute) || !at.Literal(":") ||
        !at.Digits(2, c.second)) {
        return false;
    }
    if (at.Literal(".")) {
        // One to seven digits after a "T"; exactly three after a blank.
        int64_t fraction = 0;
        size_t count = 0;
        if (!at.DigitRun(7, fraction, count) || (spaced && count != 3)) return false;
        // Scales the digits to ticks, whatever their number: ".5" reads as 5 with a count of 1,
        // and six more factors of ten make 5000000 ticks, half a second.
        for (size_t i = count; i < 7; ++i) fraction *= 10;
        c.ticks = fraction;
    }
    bool local = true;
    int64_t offset = 0;
    if (at.Literal("Z")) {
        local = false;
    } else if (at.Peek('+') || at.Peek('-')) {
        // The sign has to be read before Take steps over it.
        const bool minus = at.Peek('-');
        at.Take(1);
        int64_t hours = 0, minutes = 0;
        if (!at.Digits(2, hours) || !at.Literal(":") || !at.Digits(2, minutes) || hours > 14 || minutes > 59) {
            return false;
        }
        // An offset east of UTC is positive and is taken off the wall time below, so
        // 12:00:00+02:00 names 10:00:00 UTC.
        offset = (hours * 60 + minutes) * TicksPerMinute * (minus ? -1 : 1);
        local = false;
    }
    if (!at.End()) return false;
    int64_t wall = 0;
    if (!FromCivil(c, wall)) return false;
    const int64_t utc = local ? LocalToUtc(wall) : wall - offset;
    // Checked after the zone is applied, since the shift can leave the range though each field was
    // valid: 0001-01-01T00:00:00+01:00 falls an hour before the minimum and fails.
    if (!InRange(utc)) return false;
    date = DateTime(TimeSpan(utc));
    return true;
}

DateTime DateUtils::ExtToUniversalTime(DateTime date) {
    if (date.Kind() == DateTimeKind::Utc) return date;
    return DateTime(TimeSpan(LocalToUtc(date.time_since_epoch().count())), DateTimeKind::Utc);
}

DateTime DateUtils::ExtToLocalTime(DateTime date) {
    if (date.Kind() != DateTimeKind::Utc) return DateTime(date.time_since_epoch(), DateTimeKind::Local);
    return DateTime(date.time_since_epoch() + DateUtils::LocalOffset(date), DateTimeKind::Local);
}

std::string DateUtils::StringFromDatetime(DateTime date) {
    const int64_t ticks = ExtToUniversalTime(date).time_since_epoch().count();
    if (!InRange(ticks)) return std::string();
    const Civil c = ToCivil(ticks);
    std::string text;
    text.reserve(24);
    AppendClock(text, c);
    text += '.';
    // Ticks below a millisecond are cut, not rounded, so .9999999 is written as .999 and never
    // carries into the next second.
    Pad(text, c.ticks / TicksPerMillisecond, 3);
    text += 'Z';
    return text;
}

std::string DateUtils::StringFromDatetimeSeconds(DateTime date) {
    const int64_t ticks = date.time_since_epoch().count();
    if (!InRange(ticks)) return std::string();
    const Civil c = ToCivil(ticks);
    std::string text;
    text.reserve(25);
    AppendClock(text, c);
    if (date.Kind() == DateTimeKind::Utc) {
        text += 'Z';
        return text;
    }
    // The zone's offset is whole minutes.
    const int64_t minutes = (ticks - ExtToUniversalTime(date).time_since_epoch().count()) / TicksPerMinute;
    text += minutes < 0 ? '-' : '+';
    const int64_t size = minutes < 0 ? -minutes : minutes;
    Pad(text, size / 60, 2);
    text += ':';
    Pad(text, size % 60, 2);
    return text;
}

bool DateUtils::NettimeFromString(std::string_view text, DateTime& date) {
    date = MinValue;
    if (text.empty()) return false;
    Cursor at(text);
    // Stays -1 when no name matches, which also covers a text under three characters, for which
    // Take gives only what is left. The names are compared with their case.
    int64_t dayName = -1;
    const std::string_view day = at.Take(3);
    for (int64_t i = 0; i < 7; ++i) {
        if (day == DayNames[i]) dayName = i;
    }
    Civil c;
    if (dayName < 0 || !at.Literal(", ") || !at.Digits(2, c.day) || !at.Literal(" ")) return false;
    const std::string_view month = at.Take(3);
    for (int64_t i = 0; i < 12; ++i) {
        if (month == MonthNames[i]) c.month = i + 1;
    }
    if (c.month == 0 || !at.Literal(" ") || !at.Digits(4, c.year) || !at.Literal(" ") || !at.Digits(2, c.hour) ||
        !at.Literal(":") || !at.Digits(2, c.minute) || !at.Literal(":") || !at.Digits(2, c.second) ||
        !at.Literal(" GMT") || !at.End()) {
        return false;
    }
    int64_t ticks = 0;
    // A day name that disagrees with the date fails the whole text: 01 Jan 1970 is tick 0, weekday
    // 4, so only "Thu" is accepted.
    if (!FromCivil(c, ticks) || DayOfWeek(ticks) != dayName) return false;
    date = DateTime(TimeSpan(ticks));
    return true;
}

std::string DateUtils::StringFromNettime(DateTime date) {
    const int64_t ticks = date.time_since_epoch().count();
    if (!InRange(ticks)) return std::string();
    const Civil c = ToCivil(ticks);
    std::string text = DayNames[DayOfWeek(ticks)];
    text += ", ";
    Pad(text, c.day, 2);
    text += ' ';
    text += MonthNames[c.month - 1];
    text += ' ';
    Pad(text, c.year, 4);
    text += ' ';
    Pad(text, c.hour, 2);
    text += ':';
    Pad(text, c.minute, 2);
    text += ':';
    Pad(text, c.second, 2);
    text += " GMT";
    return text;
}

bool DateUtils::TimespanFromString(std::string_view text, TimeSpan& span) {
    bool overflow = false;
    return TimespanFromString(text, span, overflow);
}

bool DateUtils::TimespanFromString(std::string_view text, TimeSpan& span, bool& overflow) {
    span = TimeSpan::zero();
    overflow = false;
    if (text.empty()) return false;
    Cursor at(text);
    const bool negative = at.Literal("-");
    int64_t days = 0, hours = 0, minutes = 0, seconds = 0, milliseconds = 0;
    size_t count = 0;
    if (!at.DigitRun(8, days, count) || !at.Literal(":") || !at.Digits(2, hours) || !at.Literal(":") ||
        !at.Digits(2, minutes) || !at.Literal(":") || !at.Digits(2, seconds) || !at.Literal(".") ||
        !at.Digits(3, milliseconds) || !at.End()) {
        return false;
    }
    // Tested before the range, so a field such as 24 hours counts as bad form and leaves overflow
    // false.
    if (hours > 23 || minutes > 59 || seconds > 59) return false;
    const int64_t rest =
        hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond + milliseconds * TicksPerMillisecond;
    int64_t ticks = 0;
    // The day limit comes first because eight digits of days could overflow the product itself.
    // The sum can still pass the end: "10675199:02:48:05.477" is read, while the same text ending
    // in .478 sets overflow.
    if (days > MaxSpanDays || __builtin_add_overflow(days * TicksPerDay, rest, &ticks)) {
        overflow = true;  // past the span range
        return false;
    }
    // The ticks were built as a magnitude and are not negative, so changing the sign cannot
    // overflow.
    span = TimeSpan(negative ? -ticks : ticks);
    return true;
}

std::string DateUtils::StringFromTimespan(TimeSpan span, bool withFraction) {
    const int64_t ticks = span.count();
    // Negated as unsigned because the smallest span has no positive counterpart in 64 signed bits;
    // this way it yields 2^63.
    const uint64_t magnitude = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    const uint64_t total = magnitude / TicksPerSecond;
    std::string text;
    if (ticks < 0) text += '-';
    // Days are not padded and hours wrap at 24: 90061 seconds are written as "1:01:01:01".
    text += std::to_string(total / 86400);
    text += ':';
    Pad(text, static_cast<int64_t>(total / 3600 % 24), 2);
    text += ':';
    Pad(text, static_cast<int64_t>(total / 60 % 60), 2);
    text += ':';
    Pad(text, static_cast<int64_t>(total % 60), 2);
    // Without the fraction the text is for display only: TimespanFromString demands a point and
    // three digits.
    if (withFraction) {
        text += '.';
        // Cut to whole milliseconds while the sign is kept, so a span of -1 tick is written as
        // "-0:00:00:00.000".
        Pad(text, static_cast<int64_t>(magnitude % TicksPerSecond / TicksPerMillisecond), 3);
    }
    return text;
}

}  // namespace Quorvik::Engine
