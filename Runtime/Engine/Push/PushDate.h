#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/TimeSpan.h"

namespace Quorvik::Engine {

// A daily time: days ahead (0 is the next occurrence), hour and minute.
class PushDate {
public:
    static const PushDate Zero;

    int32_t day = 0;
    int32_t hour = 0;
    int32_t minute = 0;

    PushDate() = default;
    PushDate(int32_t day, int32_t hour, int32_t minute) : day(day), hour(hour), minute(minute) {}

    // With day 0: today when now is before hour:minute, else tomorrow; then that date at
    // hour:minute:00 on now's clock face. Past the ends of the date range both stop at the
    // range's end.
    DateTime ToScheduleDateTime(DateTime now) const;
    TimeSpan ToScheduleInterval(DateTime now) const;

    friend bool operator==(const PushDate& a, const PushDate& b) {
        return a.day == b.day && a.hour == b.hour && a.minute == b.minute;
    }
};

inline const PushDate PushDate::Zero{};

}  // namespace Quorvik::Engine
