#pragma once

#include <chrono>
#include <functional>

namespace Quorvik::Engine {

// The corrected game clock: the device's UTC plus the offset learnt at launch (0 until the
// clock synchronisation exists).
class DateGlobal {
public:
    using Clock = std::chrono::system_clock;

    static Clock::time_point UtcNow();
    static Clock::duration Offset();
    static void SetOffset(Clock::duration offset);
    // The device's UTC source; the system clock by default. Tests fix the time through it.
    static void SetDeviceClock(std::function<Clock::time_point()> device);
};

}  // namespace Quorvik::Engine
