#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Assets/Scripts/Features/ProfileRecordSection.h"
#include "Assets/Scripts/Features/TaskType.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/StackLog.h"

// A gift of the daily tasks' points track.
class ProfileTaskGift {
public:
    Quorvik::Engine::CostValue Value = Quorvik::Engine::CostValue::None;
    int32_t points = 0;
    bool claimed = false;
};

// The daily tasks' section. Until the tasks are built it keeps its record as read and only
// records the progress it is given.
class ProfileTasks : public ProfileRecordSection<DataTasks> {
public:
    static std::shared_ptr<ProfileTasks> New(Quorvik::Engine::StackLog&, const std::shared_ptr<DataTasks>& data) {
        return Keep<ProfileTasks>(data);
    }
    void UpdateTask(TaskType type, int32_t value) { updates.emplace_back(type, value); }

    // Claims a listed gift whose points are reached; false otherwise.
    virtual bool ClaimProgressGift(ProfileTaskGift& gift) {
        bool listed = false;
        for (const auto& item : gifts) listed = listed || item.get() == &gift;
        if (!listed || gift.claimed || points < gift.points) return false;
        gift.claimed = true;
        return true;
    }
    // The points are short of the target and fewer ad bonuses were watched than allowed.
    virtual bool AvailableBonusTaskReward() const { return points < pointsTarget && watchedBonuses < BonusTaskRewardLimit; }
    virtual void AddBonusTaskReward() {
        points = std::min(points + bonusPoints, pointsTarget);
        ++watchedBonuses;
    }

    static constexpr int32_t BonusTaskRewardLimit = 3;
    std::vector<std::pair<TaskType, int32_t>> updates;
    std::vector<std::shared_ptr<ProfileTaskGift>> gifts;
    int32_t points = 0;
    int32_t pointsTarget = 0;
    int32_t bonusPoints = 0;
    int32_t watchedBonuses = 0;
};
