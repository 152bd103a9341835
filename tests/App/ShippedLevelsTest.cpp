#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "App/Trevalo/LevelCommand.h"
#include "Assets/Scripts/Board/Settings/BuilderSettings.h"

namespace Trevalo {
namespace {

const std::string Settings = std::string(TREVALO_ASSETS_DIR) + "/Resources/Settings/";

nlohmann::json Read(const std::string& name) {
    std::ifstream file(Settings + name);
    return nlohmann::json::parse(file, nullptr, false);
}

// Every shipped preset is the code of the readable table beside it, and the level order plays
// the presets from level 1 on without a gap.
TEST(ShippedLevelsTest, EveryCodeDecodesToItsTable) {
    const auto builder = Read("BuilderSettings.json");
    ASSERT_FALSE(builder.is_discarded());
    std::set<std::string> identities;
    for (const auto& preset : builder["presets"]["built"]) {
        const std::string identity = preset["identity"];
        SCOPED_TRACE(identity);
        identities.insert(identity);
        BuilderSettings::Rows code, table;
        ASSERT_TRUE(BuilderSettings::TryRows(preset["code"].get<std::string>(), code));
        std::string reason;
        ASSERT_TRUE(LevelCommand::TryTable(Settings + "Levels/" + identity + ".json", table, reason)) << reason;
        EXPECT_EQ(code, table);
        BuilderSettings::Builder level;
        ASSERT_TRUE(BuilderSettings::TryLevel(code, level));
        EXPECT_FALSE(level.elements.empty());
    }
    EXPECT_GE(identities.size(), 20u);

    const auto progress = Read("ProgressSettings.json");
    ASSERT_FALSE(progress.is_discarded());
    int32_t number = 0;
    for (const auto& level : progress["progressLevel"]["built"]) {
        SCOPED_TRACE(level.dump());
        // Level numbers run from 1 without a gap.
        EXPECT_EQ(level["number"].get<int32_t>(), number + 1);
        number = level["number"].get<int32_t>();
        // A staged level plays one board per stage.
        ASSERT_GE(level["builder"].size(), 1u);
        for (const auto& stage : level["builder"]) EXPECT_TRUE(identities.count(stage.get<std::string>()));
        // A lives level counts no moves; a moves level has some.
        if (level["lives"].get<int32_t>() > 0) {
            EXPECT_EQ(level["turns"].get<int32_t>(), 0);
        } else {
            EXPECT_GT(level["turns"].get<int32_t>(), 0);
        }
    }
    EXPECT_GE(number, 20);
}

}  // namespace
}  // namespace Trevalo

namespace Trevalo {

// Both hard-mode tracks play shipped boards, numbered from 1 without a gap, and the fallback
// board of a level a track does not hold is shipped too.
TEST(ShippedLevelsTest, HardTracksPlayShippedBoards) {
    std::set<std::string> identities;
    const auto builder = Read("BuilderSettings.json");
    for (const auto& preset : builder["presets"]["built"]) identities.insert(preset["identity"].get<std::string>());
    EXPECT_TRUE(identities.count("LH_1"));
    const auto migrate = Read("MigrateSetting.json");
    ASSERT_FALSE(migrate.is_discarded());
    for (const char* track : {"levelsBasic", "levelsSuper"}) {
        SCOPED_TRACE(track);
        int32_t number = 0;
        ASSERT_GE(migrate[track]["built"].size(), 15u);
        for (const auto& row : migrate[track]["built"]) {
            EXPECT_EQ(row["number"].get<int32_t>(), ++number);
            EXPECT_TRUE(identities.count(row["levelBuilder"].get<std::string>())) << row.dump();
            EXPECT_GT(row["levelTurns"].get<int32_t>(), 0);
        }
    }
}

}  // namespace Trevalo
