/*
 * Builds countdown values with their ranges clamped and advances them until the interval is full.
 */
#include "Runtime/Engine/Values/TimeTable.h"

namespace Quorvik::Engine {

const TimeTable TimeTable::Zero{};

TimeTable::TimeTable(TimeSpan begin_, TimeSpan interval_, TimeSpan pass_) {
    const TimeSpan none{0};
    begin = begin_ > none ? begin_ : none;
    interval = interval_ > none ? interval_ : none;
    // The interval must be clamped first, as it is the upper bound here: an interval of -5 becomes
    // 0, and a pass of 3 then becomes 0 too.
    pass = pass_ > interval ? interval : (pass_ > none ? pass_ : none);
}

TimeTable TimeTable::New(TimeSpan interval) { return TimeTable(TimeSpan{0}, interval, TimeSpan{0}); }
TimeTable TimeTable::Schedule(TimeSpan begin, TimeSpan interval) { return TimeTable(begin, interval, TimeSpan{0}); }
TimeTable TimeTable::Schedule(TimeSpan begin, TimeSpan interval, TimeSpan pass) {
    return TimeTable(begin, interval, pass);
}

bool TimeTable::Append(TimeSpan timeSpan) {
    if (pass >= interval) {
        return false;
    }
    pass += timeSpan;
    if (pass > interval) {
        pass = interval;
    }
    // The step that fills the interval still returns true; the call after it gets false.
    return true;
}

}  // namespace Quorvik::Engine
