#include "Runtime/Engine/Push/PushDate.h"

#include <chrono>

namespace Quorvik::Engine {

DateTime PushDate::ToScheduleDateTime(DateTime now) const {
    using namespace std::chrono;
    const auto midnight = floor<days>(now.Sys());
    const hh_mm_ss<TimeSpan> clock(now.Sys() - midnight);
    // Hour and minute both count: at 18:10 a time of 18:30 is still today.
    const bool later = clock.hours().count() < hour ||
                       (clock.hours().count() == hour && clock.minutes().count() < minute);
    const int32_t ahead = day != 0 ? day : (later ? 0 : 1);
    const auto at = midnight + days(ahead) + hours(hour) + minutes(minute);
    return DateTime(duration_cast<TimeSpan>(at.time_since_epoch()), now.Kind());
}

}  // namespace Quorvik::Engine
