#pragma once

#include "Runtime/Engine/Values/TimeSpan.h"

namespace Quorvik::Engine {

// A stored countdown of time spans that its owner advances by elapsed time.
// After construction begin >= 0, interval >= 0 and 0 <= pass <= interval.
struct TimeTable {
    static constexpr const char* JsonBegin = "begin";
    static constexpr const char* JsonInterval = "interval";
    static constexpr const char* JsonPass = "pass";
    static const TimeTable Zero;

    TimeSpan begin{0};  // start offset, kept and stored only
    TimeSpan interval{0};
    TimeSpan pass{0};

    TimeTable() = default;
    TimeTable(TimeSpan begin, TimeSpan interval, TimeSpan pass);

    static TimeTable New(TimeSpan interval);
    static TimeTable Schedule(TimeSpan begin, TimeSpan interval);
    static TimeTable Schedule(TimeSpan begin, TimeSpan interval, TimeSpan pass);

    TimeSpan Begin() const { return begin; }
    TimeSpan Interval() const { return interval; }
    TimeSpan Pass() const { return pass; }
    TimeSpan Left() const { return interval - pass; }
    bool Reach() const { return pass >= interval; }

    // Adds elapsed time up to the interval; false (and no change) once the interval is reached.
    bool Append(TimeSpan timeSpan);
    void Final() { pass = interval; }

    friend bool operator==(const TimeTable&, const TimeTable&) = default;
};

}  // namespace Quorvik::Engine
