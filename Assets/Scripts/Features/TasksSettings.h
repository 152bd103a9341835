#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Scripts/Features/Kinds/TaskType.h"
#include "Assets/Scripts/Profile/Settings/AbstractSettings.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/TimeSpan.h"

// The daily tasks' settings (sheet group "TASKS"): the task sets, the reward sets and the setup
// of each numbered period, turned on first use into one list of numbered setups. Every accessor
// is static and reads the one registered asset; a setup handed out is a copy of the list's.
class TasksSettings : public AbstractSettings {
public:
    // One task: unique across every set.
    struct TaskItem {
        std::string identifier;
        TaskType type = TaskType::PassLevelMain;
        int32_t goalValue = 0;
        int32_t pointsReward = 0;
        std::string localeHeader;

        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<TaskItem>& table);
    };
    // The setup row of one period, naming its task set and three reward sets.
    struct Setup : Quorvik::Engine::SettingValue, Quorvik::Engine::SettingAsset::IImportSheetTableLine {
        static constexpr const char* FullTypeName = "TasksSettings+Setup";
        std::string taskIdentifier;
        int32_t time = 0;
        std::string reward1, reward2, reward3;
        int32_t pointsReward1 = 0, pointsReward2 = 0, pointsReward3 = 0;
        int32_t adPoints = 0;

        // Cells: taskIdentifier, time, reward1..3, pointsReward1..3, adPoints.
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<Setup>& table);
    };
    // A task set: its key, then one task per line.
    struct Tasks : Quorvik::Engine::SettingValue, Quorvik::Engine::SettingAsset::IImportSheetTableArray {
        static constexpr const char* FullTypeName = "TasksSettings+Tasks";
        std::string identifier;
        std::vector<TaskItem> tasks;

        // Each line: identifier, a TaskType, goalValue, pointsReward, localeHeader.
        bool TryParse(const Table& table, const std::string& head) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<Tasks>& table);
    };
    // A reward set: its key, then one money per line.
    struct Rewards : Quorvik::Engine::SettingValue, Quorvik::Engine::SettingAsset::IImportSheetTableArray {
        static constexpr const char* FullTypeName = "TasksSettings+Rewards";
        struct Value {
            MoneyType type = MoneyType::None;
            int32_t value = 0;
            static void JsonFields(Quorvik::Engine::JsonAttribute::Table<Value>& table);
        };
        std::string identifier;
        std::vector<Value> reward;

        // Each line: a MoneyType, the amount.
        bool TryParse(const Table& table, const std::string& head) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<Rewards>& table);
        // Every row's money summed by currency.
        Quorvik::Engine::CostValue Cost() const;
    };
    // A gift of a period's points track.
    struct TaskGift {
        int32_t number = 0;
        int32_t points = 0;
        Quorvik::Engine::CostValue value = Quorvik::Engine::CostValue::None;
        int32_t Number() const { return number; }
        int32_t Points() const { return points; }
        const Quorvik::Engine::CostValue& Value() const { return value; }
    };
    // The set of one numbered period.
    struct TasksSetup {
        int32_t number = 0;
        Quorvik::Engine::TimeSpan time{0};
        int32_t adPoints = 0;
        std::vector<TaskItem> tasks;
        std::vector<TaskGift> gifts;
        int32_t Number() const { return number; }
        Quorvik::Engine::TimeSpan Time() const { return time; }
        const std::vector<TaskItem>& Tasks() const { return tasks; }
        const std::vector<TaskGift>& Gifts() const { return gifts; }
        int32_t ADPoints() const { return adPoints; }

        // A setup per task set that has a setup row and its three reward sets, numbered by the
        // set's 1-based place in the list (skipped sets leave gaps).
        static std::vector<TasksSetup> FromSettings(const std::vector<TasksSettings::Tasks>& list,
                                                    const std::vector<Setup>& settings,
                                                    const std::vector<TasksSettings::Rewards>& rewards);
    };

    Quorvik::Engine::SettingValue::Array<Setup> setup;
    Quorvik::Engine::SettingValue::Array<Tasks> tasks;
    Quorvik::Engine::SettingValue::Array<Rewards> rewards;
    // The derived list, built at its first request and kept for the run.
    std::vector<TasksSetup> taskSetup;
    bool taskSetupBuilt = false;

    static bool RegisterTypes();

    static const std::vector<Setup>& ValueSetup();
    static const std::vector<Tasks>& ValueTasks();
    static const std::vector<Rewards>& ValueRewards();
    static const std::vector<TasksSetup>& ValueTaskSetup();
    // (smallest, largest) setup number; an empty list gives (INT32_MAX, INT32_MIN).
    static std::pair<int32_t, int32_t> TasksDaysRange();
    // A copy of the setup of that number; false with "Tasks for day {0} does not exist" otherwise.
    static bool SetupTasks(int32_t day, TasksSetup& setup);
    // The same with its first daily-challenge task replaced by an alternative.
    static bool SetupTasksWithoutDaily(int32_t day, TasksSetup& setup);
    static TasksSetup GetAlternativeSetup(const TasksSetup& current, int32_t dailyTaskIndex);
    static bool ContainsTask(const std::string& identifier, TaskItem& item);
    // The first task of any setup whose type is not used; false with an error otherwise.
    static bool GetAlternativeTask(const std::set<TaskType>& usedTypes, TaskItem& item);

    void ImportSheet(const Quorvik::Engine::ISettingSheet& sheet) override;
    std::string SettingsType() override { return "TasksSettings"; }

protected:
    void SettingsMembers(Members& members) override;
};

class SettingsExtensions {
public:
    static std::set<TaskType> TaskTypes(const TasksSettings::TasksSetup& setup);
    static bool ContainsTask(const TasksSettings::TasksSetup& setup, TaskType type, TasksSettings::TaskItem& task);
};
