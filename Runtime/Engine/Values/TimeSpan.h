#pragma once

#include <chrono>
#include <cstdint>

namespace Quorvik::Engine {

// The platform's time span and date: counts of 100 ns ticks (a date from the Unix epoch, UTC).
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
using DateTime = std::chrono::time_point<std::chrono::system_clock, TimeSpan>;

}  // namespace Quorvik::Engine
