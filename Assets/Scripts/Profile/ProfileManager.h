#pragma once

#include <cstdint>

#include "Assets/Scripts/Features/TaskType.h"
#include "Runtime/Engine/Values/CostValue.h"

// The game's profile manager. So far its daily-task hooks: the daily tasks come with their
// section, and until then nothing is counted.
class ProfileManager {
public:
    static void UpdateTask(TaskType, int32_t) {}
    static void UpdateTaskEarn(const Quorvik::Engine::CostValue&) {}
};
