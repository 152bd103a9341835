#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

namespace Quorvik::Engine {

// The platform's time span: a signed count of 100 ns ticks.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;

// Which clock face a date is read on. An unspecified date counts as local wherever it is
// converted.
enum class DateTimeKind : int32_t { Unspecified = 0, Utc = 1, Local = 2 };

// The platform's date: ticks from 1970-01-01 00:00 as shown on its own clock face (UTC or the
// device's local time) and the kind of that face. A date is UTC unless made otherwise; dates
// compare and subtract by their ticks alone, whatever their kinds, and arithmetic keeps the kind.
class DateTime {
public:
    using duration = TimeSpan;

    constexpr DateTime() = default;
    template <class Rep, class Period>
    constexpr explicit DateTime(std::chrono::duration<Rep, Period> sinceEpoch, DateTimeKind kind = DateTimeKind::Utc)
        : ticks(std::chrono::duration_cast<TimeSpan>(sinceEpoch)), kind(kind) {}
    // A system clock reading is a UTC date.
    template <class D>
    constexpr DateTime(std::chrono::time_point<std::chrono::system_clock, D> instant)
        : ticks(std::chrono::duration_cast<TimeSpan>(instant.time_since_epoch())) {}

    constexpr TimeSpan time_since_epoch() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }
    // The same ticks on the system clock, for calendar arithmetic.
    constexpr std::chrono::sys_time<TimeSpan> Sys() const { return std::chrono::sys_time<TimeSpan>(ticks); }

    constexpr DateTime& operator+=(TimeSpan span) {
        ticks += span;
        return *this;
    }
    constexpr DateTime& operator-=(TimeSpan span) {
        ticks -= span;
        return *this;
    }
    friend constexpr DateTime operator+(DateTime date, TimeSpan span) { return date += span; }
    friend constexpr DateTime operator+(TimeSpan span, DateTime date) { return date += span; }
    friend constexpr DateTime operator-(DateTime date, TimeSpan span) { return date -= span; }
    friend constexpr TimeSpan operator-(DateTime left, DateTime right) { return left.ticks - right.ticks; }
    friend constexpr bool operator==(DateTime left, DateTime right) { return left.ticks == right.ticks; }
    friend constexpr std::strong_ordering operator<=>(DateTime left, DateTime right) {
        return left.ticks.count() <=> right.ticks.count();
    }

private:
    TimeSpan ticks{0};
    DateTimeKind kind = DateTimeKind::Utc;
};

}  // namespace Quorvik::Engine
