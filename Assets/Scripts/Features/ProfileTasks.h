#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Assets/Scripts/Features/ProfileRecordSection.h"
#include "Assets/Scripts/Features/TaskType.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Runtime/Engine/Values/StackLog.h"

// The daily tasks' section. Until the tasks are built it keeps its record as read and only
// records the progress it is given.
class ProfileTasks : public ProfileRecordSection<DataTasks> {
public:
    static std::shared_ptr<ProfileTasks> New(Quorvik::Engine::StackLog&, const std::shared_ptr<DataTasks>& data) {
        return Keep<ProfileTasks>(data);
    }
    void UpdateTask(TaskType type, int32_t value) { updates.emplace_back(type, value); }

    std::vector<std::pair<TaskType, int32_t>> updates;
};
