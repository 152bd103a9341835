/*
 * Pending is the sole unfinished state: TaskCore::IsDone counts every other value as ended.
 */
#pragma once

#include <cstdint>

namespace Vantor {

enum class TaskStatus : int32_t { Pending = 0, Completed = 1, Faulted = 2, Canceled = 3 };

}  // namespace Vantor
