#pragma once

#include <cstdint>

#include "Assets/Scripts/Features/TaskType.h"

// The game's profile manager. So far its task hook, which the board calls for every car that
// leaves: the daily tasks come with their section, and until then nothing is counted.
class ProfileManager {
public:
    static void UpdateTask(TaskType, int32_t) {}
};
