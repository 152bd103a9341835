#pragma once

#include <string>
#include <vector>

#include "Assets/Packages/Pelvane/Runtime/PelvaneImport.h"
#include "Assets/Scripts/Board/BuilderSettings.h"
#include "Assets/Scripts/Board/ProgressSettings.h"
#include "Assets/Scripts/Profile/MigrateSetting.h"

// The game's publisher integration. So far only its importer of the downloaded level lists.
class PelvaneManager {
public:
    class PelvaneImport : public Quorvik::Third::PelvaneImport {
    public:
        using Quorvik::Third::PelvaneImport::PelvaneImport;

        struct JsonSourceLevelItemGoalGrid {
            std::vector<std::string> line;
            static void JsonFields(Quorvik::Engine::JsonAttribute::Table<JsonSourceLevelItemGoalGrid>& table);
        };
        struct JsonSourceLevelItemGoal {
            std::vector<JsonSourceLevelItemGoalGrid> grid;
            static void JsonFields(Quorvik::Engine::JsonAttribute::Table<JsonSourceLevelItemGoal>& table);
        };
        struct JsonSourceLevelItem {
            std::string id;
            JsonSourceLevelItemGoal goals;
            static void JsonFields(Quorvik::Engine::JsonAttribute::Table<JsonSourceLevelItem>& table);
        };
        struct JsonSourceLevel {
            std::vector<JsonSourceLevelItem> levels;
            static void JsonFields(Quorvik::Engine::JsonAttribute::Table<JsonSourceLevel>& table);
        };
        struct JsonOrderLevel {
            int32_t number = 0;
            int32_t moves = 0;
            int32_t cups = 0;
            int32_t lives = 0;
            int32_t coins = 0;
            static void JsonFields(Quorvik::Engine::JsonAttribute::Table<JsonOrderLevel>& table);
        };
        struct JsonOrderProgressLevel : JsonOrderLevel {
            std::vector<std::string> id;
            static void JsonFields(Quorvik::Engine::JsonAttribute::Table<JsonOrderProgressLevel>& table);
        };
        struct JsonOrderProgress {
            std::vector<JsonOrderProgressLevel> levels;
            static void JsonFields(Quorvik::Engine::JsonAttribute::Table<JsonOrderProgress>& table);
        };
        struct JsonOrderHardLevel : JsonOrderLevel {
            std::string id;
            std::string costType;
            int32_t costValue = 0;
            int32_t requiredLevel = 0;
            std::string rewardType1;
            int32_t rewardValue1 = 0;
            std::string rewardType2;
            int32_t rewardValue2 = 0;
            static void JsonFields(Quorvik::Engine::JsonAttribute::Table<JsonOrderHardLevel>& table);
        };
        struct JsonOrderHard {
            std::vector<JsonOrderHardLevel> superHardLevels;
            std::vector<JsonOrderHardLevel> hardLevels;
            static void JsonFields(Quorvik::Engine::JsonAttribute::Table<JsonOrderHard>& table);
        };

        // Each replaces the whole list when its file lists at least one entry; otherwise warns and
        // leaves the list as it was.
        virtual bool ImportPreset(std::vector<BuilderSettings::Preset>& presets) const;
        virtual bool ImportProgress(std::vector<ProgressSettings::ProgressLevel>& progresses) const;
        virtual bool ImportHardBasic(std::vector<MigrateSetting::LevelSetup>& levels) const;
        virtual bool ImportHardSuper(std::vector<MigrateSetting::LevelSetup>& levels) const;

    private:
        bool ImportHard(std::vector<MigrateSetting::LevelSetup>& levels, bool super, const char* warning) const;
    };
};
