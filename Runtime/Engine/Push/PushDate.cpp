#include "Runtime/Engine/Push/PushDate.h"

#include <limits>

namespace Quorvik::Engine {
namespace {

using Ticks = TimeSpan::rep;
using Wide = __int128;

// Date arithmetic on ticks is done wide and then stops at the ends of the tick range instead of
// wrapping: a day count far ahead gives the last date there is.
Ticks Saturate(Wide value) {
    if (value > std::numeric_limits<Ticks>::max()) return std::numeric_limits<Ticks>::max();
    if (value < std::numeric_limits<Ticks>::min()) return std::numeric_limits<Ticks>::min();
    return static_cast<Ticks>(value);
}

template <class Unit>
constexpr Ticks TicksOf() {
    return std::chrono::duration_cast<TimeSpan>(Unit(1)).count();
}

}  // namespace

DateTime PushDate::ToScheduleDateTime(DateTime now) const {
    using namespace std::chrono;
    const auto midnight = floor<days>(now.Sys());
    const hh_mm_ss<TimeSpan> clock(now.Sys() - midnight);
    // Hour and minute both count: at 18:10 a time of 18:30 is still today.
    const bool later = clock.hours().count() < hour ||
                       (clock.hours().count() == hour && clock.minutes().count() < minute);
    const int32_t ahead = day != 0 ? day : (later ? 0 : 1);
    const Wide at = Wide(duration_cast<TimeSpan>(midnight.time_since_epoch()).count()) + Wide(ahead) * TicksOf<days>() +
                    Wide(hour) * TicksOf<hours>() + Wide(minute) * TicksOf<minutes>();
    return DateTime(TimeSpan(Saturate(at)), now.Kind());
}

TimeSpan PushDate::ToScheduleInterval(DateTime now) const {
    return TimeSpan(Saturate(Wide(ToScheduleDateTime(now).time_since_epoch().count()) - now.time_since_epoch().count()));
}

}  // namespace Quorvik::Engine
