/*
 * Gives the notification permission as one of three fixed 32-bit values.
 */
#pragma once

#include <cstdint>

namespace Quorvik::Engine {

enum class PushAuthorization : int32_t { NotDetermined = 0, Denied = 1, Allowed = 2 };

}  // namespace Quorvik::Engine
