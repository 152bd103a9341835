#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Assets/Scripts/Features/IRewardValue.h"
#include "Assets/Scripts/Features/Kinds/TaskType.h"
#include "Assets/Scripts/Features/TasksSettings.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Runtime/Engine/Profile/ProfileItem.h"
#include "Runtime/Engine/Profile/ProfileSegment.h"
#include "Runtime/Engine/Values/CapacityInteger.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/StackLog.h"
#include "Runtime/Engine/Values/TimeTable.h"
#include "Vantor/Events/Event.h"

class ProfileTasks;

// One task of the period: its counter towards the goal and its claimed mark.
class ProfileTaskItem : public Quorvik::Engine::ProfileItem {
public:
    static inline Vantor::Event<ProfileTaskItem*> OnUpdate;
    static inline Vantor::Event<ProfileTaskItem*> OnPass;

    ProfileTaskItem(TasksSettings::TaskItem setup, int32_t pass, bool claimed);

    TaskType Type() const { return setup.type; }
    int32_t Goal() const { return setup.goalValue; }
    int32_t Pass() const { return pass; }
    bool IsPass() const { return pass >= setup.goalValue; }
    bool IsClaimed() const { return claimed; }
    Quorvik::Engine::CapacityInteger Progress() const;
    int32_t PointReward() const { return setup.pointsReward; }
    const std::string& LocaleHeader() const { return setup.localeHeader; }
    const std::string& Identifier() const { return setup.identifier; }
    // False without a section; true once the period has ended or its goal is complete.
    bool IsTasksGoalCompleted() const;

    // Nothing once passed; else the counter clamped to 0..goal, OnUpdate, and OnPass at the goal.
    void UpdatePass(int32_t value);
    void SetClaim() { claimed = true; }

    TasksSettings::TaskItem setup;
    int32_t pass = 0;
    bool claimed = false;
};

// One gift of the period's points track.
class ProfileTaskGift : public Quorvik::Engine::ProfileItem, public IRewardValue {
public:
    ProfileTaskGift(TasksSettings::TaskGift setup, bool claimed) : setup(std::move(setup)), claimed(claimed) {}

    int32_t PointsRequired() const { return setup.points; }
    int32_t Number() const override { return setup.number; }
    Quorvik::Engine::CostValue Value() const override { return setup.value; }
    bool IsClaimed() const override { return claimed; }
    // In a section, unclaimed, and its points reached.
    bool IsAvailable() const override;
    void Claim(bool /*value*/) { claimed = true; }

    TasksSettings::TaskGift setup;
    bool claimed = false;
};

// The daily tasks' section ("tasks" of the save root): the numbered set of the current period,
// its timer in play time, the points gathered, the bonus ads watched, the tasks and the gifts.
// Game events advance the tasks through the profile manager; it grants nothing itself: the flow
// controller banks a gift after claiming it here. Main thread only.
class ProfileTasks : public Quorvik::Engine::ProfileSegment {
public:
    using TimeSpan = Quorvik::Engine::TimeSpan;
    using TimeTable = Quorvik::Engine::TimeTable;

    static inline Vantor::Event<ProfileTasks*> OnNewTasks;
    static inline Vantor::Event<ProfileTasks*> OnUpdateTimer;
    static inline Vantor::Event<ProfileTasks*> OnFinishTasks;
    static inline Vantor::Event<ProfileTasks*, ProfileTaskItem*> OnUpdateTask;
    static inline Vantor::Event<ProfileTasks*> OnUpdateProgress;
    static inline Vantor::Event<ProfileTasks*, ProfileTaskGift*> OnGiftClaimed;

    // From the record (counters clamped to 0..goal, points to 0..target, bonus counts to 0 and
    // up), or a new section on the first set with a reached timer.
    static std::shared_ptr<ProfileTasks> New(Quorvik::Engine::StackLog& log, const std::shared_ptr<DataTasks>& data);
    ~ProfileTasks() override;
    std::shared_ptr<DataTasks> ToData() const;

    void Load(Callback callback) override;
    void Update(Quorvik::Engine::ProfileUser<void>* profile, TimeSpan date, TimeSpan delta, bool offline) override;

    const std::vector<std::shared_ptr<ProfileTaskItem>>& Tasks() const { return Items<ProfileTaskItem>(); }
    const std::vector<std::shared_ptr<ProfileTaskGift>>& GiftsProgress() const { return Items<ProfileTaskGift>(); }
    const TasksSettings::TasksSetup& Setup() const { return setup; }
    // False while no set runs.
    bool HasSetup() const { return hasSetup; }
    int32_t Number() const { return setup.number; }
    Quorvik::Engine::CapacityInteger ProgressTasks() const;
    int32_t PointsCurrent() const { return pointsCurrent; }
    int32_t PointsTarget() const { return pointsTarget; }
    int32_t WatchedTasksBonuses() const { return watchedTasksBonuses; }
    // A target of 0 counts as complete.
    bool IsGoalComplete() const { return pointsCurrent >= pointsTarget; }
    bool IsActive() const { return timer.pass < timer.interval; }
    TimeTable Timer() const { return timer; }
    int32_t SetupBonusPoints() const { return setup.adPoints; }
    std::vector<ProfileTaskItem*> TasksProgress() const;
    int32_t TasksProgressCount() const { return static_cast<int32_t>(TasksProgress().size()); }
    bool HasCompletedTasks() const;
    bool HasAvailableGift() const;

    void UpdateTask(TaskType type, int32_t value);
    bool ClaimTaskReward(ProfileTaskItem* item);
    void AddProgressPoints(int32_t value);
    bool AvailableBonusTaskReward() const;
    bool AddBonusTaskReward();
    bool ClaimProgressGift(ProfileTaskGift* gift);
    // A monthly section without an active month and an unpassed daily-challenge task.
    bool DailyRebuildRequired() const;

private:
    // The set of the number, or of the first number (logged) when it has none.
    bool TakeSetup(int32_t number);
    void NewTasks();
    void SetupTasksWithoutDaily();
    void FreshTasks();
    void Badges() const;

    TasksSettings::TasksSetup setup;
    bool hasSetup = false;
    TimeTable timer;
    int32_t pointsCurrent = 0;
    int32_t pointsTarget = 0;
    int32_t watchedTasksBonuses = 0;
    int64_t lastTimeSec = 0;
    // The record as read, written back while no set runs.
    std::shared_ptr<DataTasks> kept;
};
