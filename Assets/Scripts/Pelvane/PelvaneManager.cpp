#include "Assets/Scripts/Pelvane/PelvaneManager.h"

#include "Runtime/Engine/Dev/DevLog.h"
#include "Runtime/Engine/Helpers/StringExtension.h"

using namespace Quorvik::Engine;
using Import = PelvaneManager::PelvaneImport;

namespace {
void Warn(const char* text) {
    if (auto* log = Dev::Log()) log->Warning("PelvaneImport", text);
}
}  // namespace

void Import::JsonSourceLevelItemGoalGrid::JsonFields(JsonAttribute::Table<JsonSourceLevelItemGoalGrid>& t) {
    t.Json("line", &JsonSourceLevelItemGoalGrid::line);
}
void Import::JsonSourceLevelItemGoal::JsonFields(JsonAttribute::Table<JsonSourceLevelItemGoal>& t) {
    t.Json("grid", &JsonSourceLevelItemGoal::grid);
}
void Import::JsonSourceLevelItem::JsonFields(JsonAttribute::Table<JsonSourceLevelItem>& t) {
    t.Json("id", &JsonSourceLevelItem::id);
    t.Json("goals", &JsonSourceLevelItem::goals);
}
void Import::JsonSourceLevel::JsonFields(JsonAttribute::Table<JsonSourceLevel>& t) {
    t.Json("levels", &JsonSourceLevel::levels);
}
void Import::JsonOrderLevel::JsonFields(JsonAttribute::Table<JsonOrderLevel>& t) {
    t.Json("number", &JsonOrderLevel::number);
    t.Json("moves", &JsonOrderLevel::moves);
    t.Json("cups", &JsonOrderLevel::cups);
    t.Json("lives", &JsonOrderLevel::lives);
    t.Json("coins", &JsonOrderLevel::coins);
}
void Import::JsonOrderProgressLevel::JsonFields(JsonAttribute::Table<JsonOrderProgressLevel>& t) {
    t.Json("id", &JsonOrderProgressLevel::id);
    t.Inherit<JsonOrderLevel>();
}
void Import::JsonOrderProgress::JsonFields(JsonAttribute::Table<JsonOrderProgress>& t) {
    t.Json("levels", &JsonOrderProgress::levels);
}
void Import::JsonOrderHardLevel::JsonFields(JsonAttribute::Table<JsonOrderHardLevel>& t) {
    t.Json("id", &JsonOrderHardLevel::id);
    t.Json("costType", &JsonOrderHardLevel::costType);
    t.Json("costValue", &JsonOrderHardLevel::costValue);
    t.Json("requiredLevel", &JsonOrderHardLevel::requiredLevel);
    t.Json("rewardType1", &JsonOrderHardLevel::rewardType1);
    t.Json("rewardValue1", &JsonOrderHardLevel::rewardValue1);
    t.Json("rewardType2", &JsonOrderHardLevel::rewardType2);
    t.Json("rewardValue2", &JsonOrderHardLevel::rewardValue2);
    t.Inherit<JsonOrderLevel>();
}
void Import::JsonOrderHard::JsonFields(JsonAttribute::Table<JsonOrderHard>& t) {
    t.Json("superHardLevels", &JsonOrderHard::superHardLevels);
    t.Json("hardLevels", &JsonOrderHard::hardLevels);
}

bool Import::ImportPreset(std::vector<BuilderSettings::Preset>& presets) const {
    JsonSourceLevel source;
    if (!TryImport("level_source_config", source) || source.levels.empty()) {
        Warn("Preset is missing");
        return false;
    }
    presets.clear();
    for (const JsonSourceLevelItem& item : source.levels) {
        BuilderSettings::Rows rows;
        for (const JsonSourceLevelItemGoalGrid& grid : item.goals.grid) rows.push_back(grid.line);
        BuilderSettings::Preset preset;
        if (preset.TryParse(rows, item.id)) presets.push_back(std::move(preset));
    }
    return true;
}

bool Import::ImportProgress(std::vector<ProgressSettings::ProgressLevel>& progresses) const {
    JsonOrderProgress order;
    if (!TryImport("level_order_config", order) || order.levels.empty()) {
        Warn("Progress is missing");
        return false;
    }
    progresses.clear();
    for (const JsonOrderProgressLevel& level : order.levels) {
        ProgressSettings::ProgressLevel row;
        row.number = level.number;
        row.builder = level.id;
        row.turns = level.moves;
        row.cups = level.cups;
        row.coins = level.coins;
        row.lives = level.lives;
        progresses.push_back(std::move(row));
    }
    return true;
}

bool Import::ImportHardBasic(std::vector<MigrateSetting::LevelSetup>& levels) const {
    return ImportHard(levels, false, "Hard is missing");
}

bool Import::ImportHardSuper(std::vector<MigrateSetting::LevelSetup>& levels) const {
    return ImportHard(levels, true, "SuperHard is missing");
}

bool Import::ImportHard(std::vector<MigrateSetting::LevelSetup>& levels, bool super, const char* warning) const {
    JsonOrderHard order;
    const bool read = TryImport("hard_level_order", order);
    const auto& list = super ? order.superHardLevels : order.hardLevels;
    if (!read || list.empty()) {
        Warn(warning);
        return false;
    }
    levels.clear();
    for (const JsonOrderHardLevel& level : list) {
        MigrateSetting::LevelSetup row;
        row.number = level.number;
        row.levelBuilder = level.id;
        row.levelTurns = level.moves;
        row.levelCups = level.cups;
        row.levelCoins = level.coins;
        row.levelLives = level.lives;
        row.costType = level.costType;
        row.costValue = level.costValue;
        row.levelRequired = level.requiredLevel;
        row.rewardType1 = StringExtension::ExtToEnum<MoneyType>(level.rewardType1);
        row.rewardValue1 = level.rewardValue1;
        row.rewardType2 = StringExtension::ExtToEnum<MoneyType>(level.rewardType2);
        row.rewardValue2 = level.rewardValue2;
        levels.push_back(std::move(row));
    }
    return true;
}
