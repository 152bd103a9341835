/*
 * Runs the numbered task set of the current period: game progress fills task counters, claimed
 * tasks turn into points, and points unlock gifts. New restores a set from the record, Load starts
 * the next period or rebuilds the tasks where needed, and Update advances the timer until NewTasks
 * replaces the set. The points target is the sum of the task rewards, so it is recomputed whenever
 * the tasks are. Once the points reach it, tasks stop advancing and can no longer be claimed.
 */
#include "Assets/Scripts/Features/ProfileTasks.h"

#include <algorithm>
#include <chrono>

#include "Assets/Scripts/Features/NotificationsManager.h"
#include "Assets/Scripts/Features/ProfileMonthly.h"
#include "Assets/Scripts/Profile/ProfileSavedTimer.h"
#include "Assets/Scripts/Profile/Settings/AdsSettings.h"
#include "Runtime/Engine/Profile/ProfileUser.h"

using namespace Quorvik::Engine;

namespace {

constexpr const char* BadgeTasks = "tasks";
constexpr const char* BadgeContextTasks = "context_tasks";

// Takes 64 bits so that callers can add two 32-bit numbers without overflow. A high bound under
// the low one is raised to it, since std::clamp requires ordered bounds: Clamp(5, 0, -3) gives 0.
int32_t Clamp(int64_t value, int32_t low, int32_t high) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, low, std::max(low, high)));
}

std::vector<std::shared_ptr<ProfileTaskItem>> Fresh(const TasksSettings::TasksSetup& setup) {
    std::vector<std::shared_ptr<ProfileTaskItem>> tasks;
    for (const auto& task : setup.tasks) tasks.push_back(std::make_shared<ProfileTaskItem>(task, 0, false));
    return tasks;
}

}  // namespace

// The parameter has been moved from by the time the counter is clamped, hence this->setup. It
// relies on setup being declared before pass, as members are initialised in that order. A saved 9
// against a goal of 5 becomes 5.
ProfileTaskItem::ProfileTaskItem(TasksSettings::TaskItem setup, int32_t pass, bool claimed)
    : setup(std::move(setup)), pass(Clamp(pass, 0, this->setup.goalValue)), claimed(claimed) {}

CapacityInteger ProfileTaskItem::Progress() const { return CapacityInteger::New(pass, setup.goalValue); }

bool ProfileTaskItem::IsTasksGoalCompleted() const {
    const ProfileTasks* tasks = nullptr;
    if (!TrySegment(tasks)) return false;
    return !tasks->IsActive() || tasks->IsGoalComplete();
}

// The value is the new total, not a step. Reaching the goal makes IsPass true, so later calls
// return at once and OnPass is not raised again by them.
void ProfileTaskItem::UpdatePass(int32_t value) {
    if (IsPass()) return;
    pass = Clamp(value, 0, setup.goalValue);
    OnUpdate.Raise(this);
    if (pass == setup.goalValue) OnPass.Raise(this);
}

bool ProfileTaskGift::IsAvailable() const {
    const ProfileTasks* tasks = nullptr;
    return TrySegment(tasks) && !claimed && tasks->PointsCurrent() >= setup.points;
}

std::shared_ptr<ProfileTasks> ProfileTasks::New(StackLog&, const std::shared_ptr<DataTasks>& data) {
    auto section = std::make_shared<ProfileTasks>();
    const auto [first, last] = TasksSettings::TasksDaysRange();
    // Without any setup no set runs; the saved record is written back as it was read.
    if (first > last) {
        section->kept = data;
        return section;
    }
    const int32_t number = data ? std::max(data->number, first) : first;
    section->TakeSetup(number);
    auto& tasks = section->setup.tasks;
    if (data) {
        // A set rebuilt without its daily-challenge task comes back with the task it had.
        for (std::size_t i = 0; i < tasks.size() && i < data->tasksDaily.size(); ++i) {
            // Compared by position: a slot takes the saved task only if the identifiers differ and
            // the table still knows the saved one. This has to precede the loop below, which finds
            // counters and claims by identifier.
            const auto& saved = data->tasksDaily[i];
            TasksSettings::TaskItem item;
            if (saved && saved->identifier != tasks[i].identifier && TasksSettings::ContainsTask(saved->identifier, item))
                tasks[i] = item;
        }
    }
    std::vector<std::shared_ptr<ProfileTaskItem>> items;
    for (const auto& task : tasks) {
        int32_t pass = 0;
        bool claimed = false;
        if (data)
            for (const auto& saved : data->tasksDaily)
                if (saved && saved->identifier == task.identifier) {
                    pass = saved->pass;
                    claimed = saved->claimed;
                    break;
                }
        items.push_back(std::make_shared<ProfileTaskItem>(task, pass, claimed));
    }
    std::vector<std::shared_ptr<ProfileTaskGift>> gifts;
    for (const auto& gift : section->setup.gifts) {
        bool claimed = false;
        if (data)
            for (const auto& saved : data->tasksGifts)
                if (saved && saved->number == gift.number) {
                    claimed = saved->claimed;
                    break;
                }
        gifts.push_back(std::make_shared<ProfileTaskGift>(gift, claimed));
    }
    section->AppendItems(items);
    section->AppendItems(gifts);
    section->pointsTarget = 0;
    // A negative reward adds nothing to the target. The target must be ready before the saved
    // points are clamped to it.
    for (const auto& item : items) section->pointsTarget += std::max(item->PointReward(), 0);
    section->pointsCurrent = data ? Clamp(data->points, 0, section->pointsTarget) : 0;
    section->watchedTasksBonuses = data ? std::max(data->watchedTasksBonuses, 0) : 0;
    section->timer = data ? ::Profile::SavedTimer(data->timer, section->setup.Time(), "ProfileTasks", "tasks timer",
                                                  "set's time")
                          : TimeTable::Schedule(TimeSpan{0}, TimeSpan{0}, TimeSpan{0});
    // Not saved, so a timer restored at 90 seconds raises OnUpdateTimer on its first running tick.
    section->lastTimeSec = 0;
    return section;
}

ProfileTasks::~ProfileTasks() {
    ClearItems<ProfileTaskItem>();
    ClearItems<ProfileTaskGift>();
}

std::shared_ptr<DataTasks> ProfileTasks::ToData() const {
    if (!hasSetup) return kept;
    DataList<DataTaskItem> tasks;
    for (const auto& task : Tasks()) tasks.push_back(std::make_shared<DataTaskItem>(task->Identifier(), task->pass, task->claimed));
    DataList<DataTaskGift> gifts;
    for (const auto& gift : GiftsProgress()) gifts.push_back(std::make_shared<DataTaskGift>(gift->Number(), gift->claimed));
    return std::make_shared<DataTasks>(setup.number, timer, pointsCurrent, std::move(tasks), std::move(gifts), watchedTasksBonuses);
}

void ProfileTasks::Load(Callback callback) {
    // The set is brought up to date before the caller's callback runs, so the caller already finds
    // the new or rebuilt tasks. NewTasks does its own daily check, which is why the two cases
    // exclude each other.
    ProfileSegment::Load([this, callback = std::move(callback)](bool ok) {
        if (hasSetup) {
            if (timer.Reach()) NewTasks();
            else if (DailyRebuildRequired()) SetupTasksWithoutDaily();
        }
        if (callback) callback(ok);
    });
}

void ProfileTasks::Update(ProfileUser<void>* profile, TimeSpan date, TimeSpan delta, bool offline) {
    ProfileSegment::Update(profile, date, delta, offline);
    if (!hasSetup || timer.Reach()) return;
    // A negative step never winds the period back.
    if (delta > TimeSpan{0}) timer.Append(delta);
    const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(timer.pass).count();
    // At most one event per tick, and only when a new whole second is reached. Steps of 0.4 s
    // raise it at 1.2 s, while a single step of 5 s raises it once, not five times.
    if (seconds > lastTimeSec) {
        lastTimeSec = seconds;
        OnUpdateTimer.Raise(this);
    }
    if (!timer.Reach()) return;
    // Raised while the finished set, its points and its gifts are still in place; NewTasks then
    // replaces them.
    OnFinishTasks.Raise(this);
    NewTasks();
}

CapacityInteger ProfileTasks::ProgressTasks() const { return CapacityInteger::New(pointsCurrent, pointsTarget); }

std::vector<ProfileTaskItem*> ProfileTasks::TasksProgress() const {
    std::vector<ProfileTaskItem*> open;
    // With the points goal complete nothing is left to work on, even if some tasks are unfinished.
    if (IsGoalComplete()) return open;
    for (const auto& task : Tasks())
        if (!task->IsPass() && !task->IsClaimed()) open.push_back(task.get());
    return open;
}

bool ProfileTasks::HasCompletedTasks() const {
    const auto& tasks = Tasks();
    return std::any_of(tasks.begin(), tasks.end(), [](const auto& task) { return task->IsPass() && !task->IsClaimed(); });
}

bool ProfileTasks::HasAvailableGift() const {
    const auto& gifts = GiftsProgress();
    return std::any_of(gifts.begin(), gifts.end(), [](const auto& gift) { return gift->IsAvailable(); });
}

void ProfileTasks::UpdateTask(TaskType type, int32_t value) {
    if (!hasSetup || !IsActive() || IsGoalComplete()) return;
    for (const auto& task : Tasks()) {
        if (task->Type() != type || task->IsPass() || task->IsClaimed()) continue;
        // The step is added in 64 bits and capped at the goal: 2 of 3 plus 5 gives 3. UpdatePass
        // raises the task's own events first, then the section's OnUpdateTask follows.
        task->UpdatePass(Clamp(static_cast<int64_t>(task->pass) + value, 0, task->Goal()));
        OnUpdateTask.Raise(this, task.get());
        NotificationsManager::UpdateNotification(BadgeContextTasks);
    }
}

bool ProfileTasks::ClaimTaskReward(ProfileTaskItem* item) {
    if (item == nullptr || item->Segment() != this || !IsActive() || IsGoalComplete() || !item->IsPass()) return false;
    // Claimed once: a second claim would add its points twice.
    if (item->IsClaimed()) return false;
    // Marked before the points are added, so whoever handles OnUpdateProgress sees the task as
    // claimed.
    item->SetClaim();
    AddProgressPoints(item->PointReward());
    Badges();
    return true;
}

void ProfileTasks::AddProgressPoints(int32_t value) {
    // Points past the target are lost: 90 plus 20 with a target of 100 leaves 100.
    pointsCurrent = Clamp(static_cast<int64_t>(pointsCurrent) + value, 0, pointsTarget);
    OnUpdateProgress.Raise(this);
}

bool ProfileTasks::AvailableBonusTaskReward() const {
    return hasSetup && !IsGoalComplete() && watchedTasksBonuses < AdsSettings::BonusTaskRewardLimit();
}

bool ProfileTasks::AddBonusTaskReward() {
    if (!AvailableBonusTaskReward() || !IsActive()) return false;
    ++watchedTasksBonuses;
    AddProgressPoints(setup.adPoints);
    Badges();
    return true;
}

bool ProfileTasks::ClaimProgressGift(ProfileTaskGift* gift) {
    if (gift == nullptr || gift->Segment() != this) return false;
    gift->Claim(true);
    OnGiftClaimed.Raise(this, gift);
    Badges();
    return true;
}

// Without a user or a monthly section there is nothing to decide on, so the answer is false.
// Otherwise the first PassLevelDaily task alone settles it.
bool ProfileTasks::DailyRebuildRequired() const {
    ProfileUser<void>* profile = User();
    ProfileMonthly* monthly = profile != nullptr ? profile->Segment<ProfileMonthly>() : nullptr;
    if (monthly == nullptr) return false;
    ProfileMonthlyMonth* month = nullptr;
    if (monthly->ActiveMonth(month)) return false;
    for (const auto& task : Tasks())
        if (task->Type() == TaskType::PassLevelDaily) return !task->IsPass();
    return false;
}

bool ProfileTasks::TakeSetup(int32_t number) {
    hasSetup = TasksSettings::SetupTasks(number, setup);
    if (!hasSetup) {
        // The lookup has logged the missing number; the first set runs instead.
        hasSetup = TasksSettings::SetupTasks(TasksSettings::TasksDaysRange().first, setup);
    }
    return hasSetup;
}

void ProfileTasks::NewTasks() {
    const auto [first, last] = TasksSettings::TasksDaysRange();
    // 64-bit, so the last number never wraps round.
    const int64_t next = static_cast<int64_t>(setup.number) + 1;
    // Past the last number the sets start over: with a range of 1 to 7, set 7 is followed by set
    // 1. If no set can be taken, hasSetup is false and the period is not restarted.
    if (!TakeSetup(next > last ? first : static_cast<int32_t>(next))) return;
    timer = TimeTable::Schedule(TimeSpan{0}, setup.time);
    lastTimeSec = 0;
    FreshTasks();
    std::vector<std::shared_ptr<ProfileTaskGift>> gifts;
    for (const auto& gift : setup.gifts) gifts.push_back(std::make_shared<ProfileTaskGift>(gift, false));
    ReplaceItems(gifts);
    // Done before OnNewTasks, so its handlers get the final task list. Only setup, tasks and
    // target change here; the gift items made above stay.
    if (DailyRebuildRequired()) SetupTasksWithoutDaily();
    pointsCurrent = 0;
    watchedTasksBonuses = 0;
    OnNewTasks.Raise(this);
    Badges();
}

void ProfileTasks::SetupTasksWithoutDaily() {
    // Filled apart from the running setup, so a failed lookup leaves the current set and its tasks
    // untouched.
    TasksSettings::TasksSetup rebuilt;
    if (!TasksSettings::SetupTasksWithoutDaily(setup.number, rebuilt)) return;
    setup = std::move(rebuilt);
    FreshTasks();
}

void ProfileTasks::FreshTasks() {
    const auto tasks = Fresh(setup);
    ReplaceItems(tasks);
    pointsTarget = 0;
    for (const auto& task : tasks) pointsTarget += std::max(task->PointReward(), 0);
    // A rebuild may lower the target, and the points must not exceed it: 80 points with a new
    // target of 60 become 60. NewTasks sets them to 0 afterwards.
    pointsCurrent = std::min(pointsCurrent, pointsTarget);
}

void ProfileTasks::Badges() const {
    NotificationsManager::UpdateNotification(BadgeTasks);
    NotificationsManager::UpdateNotification(BadgeContextTasks);
}
