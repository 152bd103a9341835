#pragma once

#include <cstdint>

#include "Assets/Scripts/Features/Kinds/TaskType.h"

namespace Quorvik::Engine {
class CostValue;
}

// The daily tasks' counters as the records and the board feed them (defined with the profile
// manager, which reaches the tasks' section).
struct TaskProgress {
    static void Update(TaskType type, int32_t value);
    // The currencies of an earned cost, each counted to the task it feeds.
    static void Earn(const Quorvik::Engine::CostValue& cost);
};
