/*
 * Reads the task, setup and reward tables and joins them into numbered setups that can be looked
 * up by day. ImportSheet fills the three arrays, and ValueTaskSetup passes them to FromSettings on
 * its first call and keeps the result. The lookups by day, task identifier and task type all walk
 * that derived list and not the raw rows. SetupTasksWithoutDaily builds on SetupTasks and swaps
 * one task through GetAlternativeSetup and GetAlternativeTask.
 */
#include "Assets/Scripts/Features/TasksSettings.h"

#include <chrono>
#include <climits>

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Extensions/LineExtension.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Json/JsonEnum.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"

using namespace Quorvik::Engine;
using L = LineExtension;

namespace {

constexpr const char* Sender = "TasksSettings";

// The field function has to return a reference, hence the "auto&" in the callers' lambdas; a plain
// auto would hand back a copy of the array.
template <typename F>
const auto& Read(F field) {
    return SettingAsset::SettingsValue<TasksSettings>(field, SettingAsset::CodeType::Local);
}

void Error(const std::string& message) {
    if (auto* log = Dev::Log()) log->Error(Sender, message);
}

// Gives the first row with that identifier, or null. The pointer leads into the caller's vector
// and is good only while that vector is unchanged.
template <typename T>
const T* Find(const std::vector<T>& rows, const std::string& identifier) {
    for (const T& row : rows)
        if (row.identifier == identifier) return &row;
    return nullptr;
}

}  // namespace

void TasksSettings::TaskItem::JsonFields(JsonAttribute::Table<TaskItem>& t) {
    t.Json("identifier", &TaskItem::identifier);
    t.Json<JsonEnum<TaskType>>("type", &TaskItem::type);
    t.Json("goalValue", &TaskItem::goalValue);
    t.Json("pointsReward", &TaskItem::pointsReward);
    t.Json("localeHeader", &TaskItem::localeHeader);
}

// Reading stops at the first bad cell, and the fields after it keep the values they had.
bool TasksSettings::Setup::TryParse(const Line& line, const std::string&, int32_t) {
    Line r = line;
    return L::ExtLineFirst(&r, taskIdentifier) && L::ExtLineFirst(&r, time) && L::ExtLineFirst(&r, reward1) &&
           L::ExtLineFirst(&r, reward2) && L::ExtLineFirst(&r, reward3) && L::ExtLineFirst(&r, pointsReward1) &&
           L::ExtLineFirst(&r, pointsReward2) && L::ExtLineFirst(&r, pointsReward3) && L::ExtLineFirst(&r, adPoints);
}

void TasksSettings::Setup::JsonFields(JsonAttribute::Table<Setup>& t) {
    t.Json("taskIdentifier", &Setup::taskIdentifier);
    t.Json("time", &Setup::time);
    t.Json("reward1", &Setup::reward1);
    t.Json("reward2", &Setup::reward2);
    t.Json("reward3", &Setup::reward3);
    t.Json("pointsReward1", &Setup::pointsReward1);
    t.Json("pointsReward2", &Setup::pointsReward2);
    t.Json("pointsReward3", &Setup::pointsReward3);
    t.Json("adPoints", &Setup::adPoints);
}

// The old tasks are cleared first, so parsing again replaces the set. A bad line or an empty key
// makes the result false, but every line still adds an item.
bool TasksSettings::Tasks::TryParse(const Table& table, const std::string& head) {
    identifier = head;
    tasks.clear();
    bool ok = !identifier.empty();
    for (const Line& row : table) {
        Line r = row;
        TaskItem item;
        // Here ok comes last, so an earlier bad line does not stop this one from being read.
        // Within the line, the cells after a bad one are left at their defaults.
        ok = L::ExtLineFirst(&r, item.identifier) && L::ExtLineFirst(&r, item.type) && L::ExtLineFirst(&r, item.goalValue) &&
             L::ExtLineFirst(&r, item.pointsReward) && L::ExtLineFirst(&r, item.localeHeader) && ok;
        tasks.push_back(std::move(item));
    }
    return ok;
}

void TasksSettings::Tasks::JsonFields(JsonAttribute::Table<Tasks>& t) {
    t.Json("identifier", &Tasks::identifier);
    t.Json("tasks", &Tasks::tasks);
}

void TasksSettings::Rewards::Value::JsonFields(JsonAttribute::Table<Value>& t) {
    t.Json<JsonEnum<MoneyType>>("type", &Value::type);
    t.Json("value", &Value::value);
}

bool TasksSettings::Rewards::TryParse(const Table& table, const std::string& head) {
    identifier = head;
    reward.clear();
    bool ok = !identifier.empty();
    for (const Line& row : table) {
        Line r = row;
        Value item;
        // Same order as in Tasks::TryParse: the line is read first and only then joined with the
        // result so far.
        ok = L::ExtLineFirst(&r, item.type) && L::ExtLineFirst(&r, item.value) && ok;
        reward.push_back(item);
    }
    return ok;
}

void TasksSettings::Rewards::JsonFields(JsonAttribute::Table<Rewards>& t) {
    t.Json("identifier", &Rewards::identifier);
    t.Json("reward", &Rewards::reward);
}

// Rows of type None carry no currency and are left out, so a set made only of them gives the cost
// of an empty list.
CostValue TasksSettings::Rewards::Cost() const {
    std::vector<MoneyValue> moneys;
    for (const Value& row : reward)
        if (row.type != MoneyType::None) moneys.push_back(MoneyValue::New(row.type, row.value));
    return CostValue::New(moneys);
}

// Joins each task set to its setup row by taskIdentifier, and that row to its rewards by the three
// reward names. The order of the sets decides the numbers; the order of the other two lists
// matters only where a key repeats, since the first match wins.
std::vector<TasksSettings::TasksSetup> TasksSettings::TasksSetup::FromSettings(const std::vector<TasksSettings::Tasks>& list,
                                                                              const std::vector<Setup>& settings,
                                                                              const std::vector<TasksSettings::Rewards>& rewards) {
    std::vector<TasksSetup> result;
    int32_t position = 0;
    for (const TasksSettings::Tasks& set : list) {
        // Counted before anything can be skipped, so a number stays tied to the set's place: of
        // three sets with no setup row for the second, the results are numbered 1 and 3.
        ++position;
        const Setup* row = nullptr;
        // Find compares a field called identifier, while a setup row is keyed by taskIdentifier,
        // so this search is written out.
        for (const Setup& candidate : settings)
            if (candidate.taskIdentifier == set.identifier) {
                row = &candidate;
                break;
            }
        if (row == nullptr) continue;
        const auto* first = Find(rewards, row->reward1);
        const auto* second = Find(rewards, row->reward2);
        const auto* third = Find(rewards, row->reward3);
        // All three rewards must exist, because each is dereferenced for its gift below.
        if (first == nullptr || second == nullptr || third == nullptr) continue;
        TasksSetup setup;
        setup.number = position;
        // The row's time is in seconds; the cast brings it to the unit of TimeSpan.
        setup.time = std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(row->time));
        setup.adPoints = row->adPoints;
        setup.tasks = set.tasks;
        setup.gifts = {TaskGift{1, row->pointsReward1, first->Cost()}, TaskGift{2, row->pointsReward2, second->Cost()},
                       TaskGift{3, row->pointsReward3, third->Cost()}};
        result.push_back(std::move(setup));
    }
    return result;
}

bool TasksSettings::RegisterTypes() {
    static const bool once = [] {
        // The base type goes first, since the registration below names it as the parent.
        AbstractSettings::RegisterType();
        return SettingAsset::Register<TasksSettings, AbstractSettings>("TasksSettings", "TasksSettings");
    }();
    return once;
}

void TasksSettings::SettingsMembers(Members& m) {
    m.emplace_back("setup", &setup);
    m.emplace_back("tasks", &tasks);
    m.emplace_back("rewards", &rewards);
    AbstractSettings::SettingsMembers(m);
}

const std::vector<TasksSettings::Setup>& TasksSettings::ValueSetup() {
    return Read([](TasksSettings& a) -> auto& { return a.setup; });
}
const std::vector<TasksSettings::Tasks>& TasksSettings::ValueTasks() {
    return Read([](TasksSettings& a) -> auto& { return a.tasks; });
}
const std::vector<TasksSettings::Rewards>& TasksSettings::ValueRewards() {
    return Read([](TasksSettings& a) -> auto& { return a.rewards; });
}

const std::vector<TasksSettings::TasksSetup>& TasksSettings::ValueTaskSetup() {
    static const std::vector<TasksSetup> none;
    TasksSettings* asset = nullptr;
    // The shared empty list lets callers loop over the result without testing for an asset.
    if (!SettingGlobal::Is<TasksSettings>(asset) || asset == nullptr) return none;
    // A flag is used and not a test for emptiness, because a build may rightly give no setups and
    // would otherwise be repeated on each call.
    if (!asset->taskSetupBuilt) {
        asset->taskSetup = TasksSetup::FromSettings(ValueTasks(), ValueSetup(), ValueRewards());
        asset->taskSetupBuilt = true;
    }
    return asset->taskSetup;
}

// Starting from the opposite extremes makes the first setup set both ends. With no setups the
// smallest stays above the largest, so no day can fall within the range.
std::pair<int32_t, int32_t> TasksSettings::TasksDaysRange() {
    int32_t first = INT32_MAX;
    int32_t last = INT32_MIN;
    for (const TasksSetup& setup : ValueTaskSetup()) {
        first = std::min(first, setup.number);
        last = std::max(last, setup.number);
    }
    return {first, last};
}

bool TasksSettings::SetupTasks(int32_t day, TasksSetup& setup) {
    const auto [first, last] = TasksDaysRange();
    // Being in range is not enough, since skipped sets leave gaps: with setups 1 and 3, day 2
    // passes this test, matches nothing and ends in the error below.
    if (day >= first && day <= last)
        for (const TasksSetup& item : ValueTaskSetup())
            if (item.number == day) {
                setup = item;
                return true;
            }
    Error(StringExtension::ExtFormat("Tasks for day {0} does not exist", {day}));
    // Clears whatever the caller passed in, so a failed lookup leaves no earlier day's tasks
    // behind.
    setup = TasksSetup();
    return false;
}

bool TasksSettings::SetupTasksWithoutDaily(int32_t day, TasksSetup& setup) {
    if (!SetupTasks(day, setup)) return false;
    // Only the first daily task is replaced; the loop ends there, as setup has just been given a
    // new value.
    for (std::size_t i = 0; i < setup.tasks.size(); ++i)
        if (setup.tasks[i].type == TaskType::PassLevelDaily) {
            setup = GetAlternativeSetup(setup, static_cast<int32_t>(i));
            break;
        }
    return true;
}

// Works on a copy and returns it unchanged when the index is outside the tasks or no alternative
// is found.
TasksSettings::TasksSetup TasksSettings::GetAlternativeSetup(const TasksSetup& current, int32_t dailyTaskIndex) {
    TasksSetup copy = current;
    TaskItem alternative;
    const auto at = static_cast<std::size_t>(dailyTaskIndex);
    // The index is tested first, so a bad one ends here without a search or its error message. The
    // used types include the daily one being replaced, so another task of that type cannot be
    // picked.
    if (dailyTaskIndex >= 0 && at < copy.tasks.size() && GetAlternativeTask(SettingsExtensions::TaskTypes(current), alternative)) {
        // The new task takes over the old one's points, which keeps the setup's total the same: a
        // 20-point task replaced by a 5-point one still gives 20.
        alternative.pointsReward = copy.tasks[at].pointsReward;
        copy.tasks[at] = std::move(alternative);
    }
    return copy;
}

// Looks only in the derived setups, so a task whose set was skipped by FromSettings is not found.
bool TasksSettings::ContainsTask(const std::string& identifier, TaskItem& item) {
    for (const TasksSetup& setup : ValueTaskSetup())
        for (const TaskItem& task : setup.tasks)
            if (task.identifier == identifier) {
                item = task;
                return true;
            }
    item = TaskItem();
    return false;
}

// Searches in list order with no random choice, so the same used types give the same task as long
// as the list is the same.
bool TasksSettings::GetAlternativeTask(const std::set<TaskType>& usedTypes, TaskItem& item) {
    for (const TasksSetup& setup : ValueTaskSetup())
        for (const TaskItem& task : setup.tasks)
            if (!usedTypes.contains(task.type)) {
                item = task;
                return true;
            }
    Error("There are not any alternative tasks in task items");
    item = TaskItem();
    return false;
}

void TasksSettings::ImportSheet(const ISettingSheet& sheet) {
    std::shared_ptr<ISettingSheet> group;
    if (sheet.GroupSheet("TASKS", group) && group) {
        // Rewards and task items are read as arrays because one key heads several lines; in the
        // setup table each line is a whole record.
        ImportSheetTableAsArray(sheet, Key("TASKS", "REWARDS"), rewards);
        ImportSheetTableAsLine(sheet, Key("TASKS", "TASKS-SETUP"), setup);
        ImportSheetTableAsArray(sheet, Key("TASKS", "TASKS-ITEMS"), tasks);
    }
    AbstractSettings::ImportSheet(sheet);
}

// A set drops repeats, so two tasks of one type count as a single used type.
std::set<TaskType> SettingsExtensions::TaskTypes(const TasksSettings::TasksSetup& setup) {
    std::set<TaskType> types;
    for (const auto& task : setup.tasks) types.insert(task.type);
    return types;
}

// Gives the first task of that type in this one setup; on a miss the output is reset to a default
// task, whose type is PassLevelMain, so the returned bool must be checked.
bool SettingsExtensions::ContainsTask(const TasksSettings::TasksSetup& setup, TaskType type, TasksSettings::TaskItem& task) {
    for (const auto& item : setup.tasks)
        if (item.type == type) {
            task = item;
            return true;
        }
    task = TasksSettings::TaskItem();
    return false;
}
