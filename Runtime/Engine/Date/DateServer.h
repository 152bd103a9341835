#pragma once

#include <cstdint>

namespace Quorvik::Engine {

// The public web server whose "date" header the clock trusts; None asks nobody.
enum class DateServer : int32_t { None = 0, Microsoft = 1, Google = 2, Apple = 3, Linux = 4, Adobe = 5 };

}  // namespace Quorvik::Engine
