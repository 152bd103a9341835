#include "App/Trevalo/LevelCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "App/Trevalo/Options.h"
#include "App/Trevalo/Program.h"
#include "Assets/Scripts/Profile/Settings/MigrateSetting.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/VirtualClock.h"
#include "tests/App/OfflineRun.h"

namespace Trevalo {
namespace {

class LevelCheckTest : public OfflineRun {
protected:
    Options options;

    void SetUp() override {
        OfflineRun::SetUp();
        options.data = data.string();
    }

    static LevelCheck::Level Fixture(const std::string& name, const BuilderSettings::Rows& rows, int32_t moves,
                                     int32_t lives) {
        auto board = std::make_shared<BuilderSettings::Builder>();
        EXPECT_TRUE(BuilderSettings::TryLevel(rows, *board));
        return {name, board, moves, lives};
    }
};

// The shipped levels and hard-mode rows in parts of two, each its own test, so each stays short
// under the sanitizers.
class ShippedLevelCheckTest : public LevelCheckTest, public testing::WithParamInterface<int> {
protected:
    static constexpr int Parts = 35;
};

TEST_P(ShippedLevelCheckTest, EveryShippedLevelHasAWinningOrder) {
    Program::Boot(options, std::make_shared<Vantor::VirtualClock>(1.0 / 60.0));
    ASSERT_TRUE(Program::LaunchGame(3600));
    const std::vector<LevelCheck::Level> levels = LevelCheck::Shipped();
    ASSERT_GE(levels.size(), static_cast<std::size_t>(Parts));
    const auto part = static_cast<std::size_t>(GetParam());
    const std::vector<LevelCheck::Level> slice(levels.begin() + levels.size() * part / Parts,
                                               levels.begin() + levels.size() * (part + 1) / Parts);
    std::ostringstream out;
    const int status = LevelCheck::Report(slice, out);
    Vantor::Player::Quit(0);
    Program::Shutdown(status);
    EXPECT_EQ(status, 0) << out.str();
    const std::string report = out.str();
    if (part == 0) {
        EXPECT_NE(report.find("level 1 <level_1> taps 2: "), std::string::npos) << report;
    }
    EXPECT_EQ(report.find("fails"), std::string::npos) << report;
    EXPECT_NE(report.find("Every level checks: " + std::to_string(slice.size())), std::string::npos) << report;
}

INSTANTIATE_TEST_SUITE_P(Parts, ShippedLevelCheckTest, testing::Range(0, 35));

// The level order gives the checker a board for every shipped level, from level 1 on, then
// every hard-mode row, basic and super, with the row's own turns and lives.
TEST_F(LevelCheckTest, TheLevelOrderGivesABoardForEveryLevel) {
    Program::Boot(options, std::make_shared<Vantor::VirtualClock>(1.0 / 60.0));
    ASSERT_TRUE(Program::LaunchGame(3600));
    const std::vector<LevelCheck::Level> levels = LevelCheck::Shipped();
    std::vector<std::vector<MigrateSetting::LevelSetup>> tracks = {MigrateSetting::LevelsHardBasic(),
                                                                   MigrateSetting::LevelsHardSuper()};
    Vantor::Player::Quit(0);
    Program::Shutdown(0);
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels.front().name, "level 1 <level_1>");
    for (const auto& level : levels) EXPECT_NE(level.board, nullptr) << level.name;
    ASSERT_FALSE(tracks[0].empty());
    ASSERT_FALSE(tracks[1].empty());
    std::size_t at = levels.size() - tracks[0].size() - tracks[1].size();
    for (std::size_t track = 0; track < tracks.size(); ++track) {
        for (const auto& row : tracks[track]) {
            ASSERT_LT(at, levels.size());
            const LevelCheck::Level& level = levels[at++];
            EXPECT_EQ(level.name, std::string(track == 0 ? "hardmode basic " : "hardmode super ") +
                                      std::to_string(row.number) + " <" + row.levelBuilder + ">");
            EXPECT_EQ(level.moves, row.levelTurns) << level.name;
            EXPECT_EQ(level.lives, row.levelLives) << level.name;
        }
    }
}

// Two cars nose to nose in one column never get out; a moves level with fewer moves than cars
// runs out; a board that does not read and a lives level that could never be lost are named too.
TEST_F(LevelCheckTest, ALevelThatCannotBeWonFailsNamingIt) {
    Program::Boot(options, std::make_shared<Vantor::VirtualClock>(1.0 / 60.0));
    ASSERT_TRUE(Program::LaunchGame(3600));
    const BuilderSettings::Rows stuck = {{"env:Road|V"},
                                         {"env:Road|V obj:CarS|Down|F"},
                                         {"env:Road|V obj:CarS|Up|F"},
                                         {"env:Road|V"}};
    const BuilderSettings::Rows apart = {{"env:Road|V", "env:Grass", "env:Road|V"},
                                         {"env:Road|V obj:CarS|Up|F", "env:Grass", "env:Road|V obj:CarS|Up|F"},
                                         {"env:Road|V", "env:Grass", "env:Road|V"}};
    std::ostringstream out;
    const int status = LevelCheck::Report({Fixture("fixture stuck", stuck, 5, 0), Fixture("fixture short", apart, 1, 0),
                                           Fixture("fixture enough", apart, 2, 0), {"fixture unread", nullptr, 3, 0},
                                           Fixture("fixture endless", apart, -1, 3)},
                                          out);
    Vantor::Player::Quit(0);
    Program::Shutdown(status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(out.str(),
              "fixture stuck fails: no tap order wins it\n"
              "fixture short fails: no tap order wins it\n"
              "fixture enough taps 2: 0 1, 2 1\n"
              "fixture unread fails: its code does not read\n"
              "fixture endless fails: a lives level with negative moves can never be lost\n"
              "Levels failing: 4\n");
}

// A stage is won only once its stage vehicle has driven and its fire is out: a board with no car
// is won by the stage vehicle alone (also as the first board after the launch), a stop at the
// target waits for the fire, and a stage vehicle without a route never lets its stage complete.
TEST_F(LevelCheckTest, StagesAreProvedWithTheirTimedVehicles) {
    Program::Boot(options, std::make_shared<Vantor::VirtualClock>(1.0 / 60.0));
    ASSERT_TRUE(Program::LaunchGame(3600));
    const BuilderSettings::Rows alone = {{"env:Road|V"}, {"env:Road|V"}, {"env:Road|V obj:StgV|Up|F"},
                                         {"env:Road|V"}, {"env:Road|V"}};
    const BuilderSettings::Rows fire = {{"env:Road|V", "env:Grass", "env:Grass", "env:Road|V"},
                                        {"env:Road|V obj:StgT", "env:Grass", "env:Grass", "env:Road|V obj:CarS|Up|F"},
                                        {"env:Road|V", "env:Grass", "env:Grass obj:StgD", "env:Road|V"},
                                        {"env:Road|V obj:StgV|Up|F", "env:Grass", "env:Grass", "env:Road|V"},
                                        {"env:Road|V", "env:Grass", "env:Grass", "env:Road|V"},
                                        {"env:Road|V", "env:Grass", "env:Grass", "env:Road|V"}};
    const BuilderSettings::Rows stalled = {{"env:Grass", "env:Grass", "env:Road|V"},
                                           {"env:Road|V", "env:Grass", "env:Road|V obj:CarS|Up|F"},
                                           {"env:Road|V", "env:Grass", "env:Road|V"},
                                           {"env:Road|V obj:StgV|Up|F", "env:Grass", "env:Road|V"},
                                           {"env:Road|V", "env:Grass", "env:Road|V"},
                                           {"env:Road|V", "env:Grass", "env:Road|V"}};
    std::ostringstream out;
    const int status = LevelCheck::Report(
        {Fixture("stage alone", alone, 3, 0), Fixture("stage fire", fire, 3, 0), Fixture("stage stalled", stalled, 3, 0)},
        out);
    Vantor::Player::Quit(0);
    Program::Shutdown(status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(out.str(),
              "stage alone taps 0:\n"
              "stage fire taps 1: 3 1\n"
              "stage stalled fails: no tap order wins it\n"
              "Levels failing: 1\n");
}

// A lucky box a leaving car drives through is paid as its popup would, so the level still
// completes.
TEST_F(LevelCheckTest, PendingBoxesArePaid) {
    Program::Boot(options, std::make_shared<Vantor::VirtualClock>(1.0 / 60.0));
    ASSERT_TRUE(Program::LaunchGame(3600));
    const std::string v = "env:Road|V";
    const BuilderSettings::Rows box = {{v}, {"env:Road|V obj:Lbx|Up|F|45"}, {v}, {"env:Road|V obj:CarS|Up|F"}, {v}};
    std::ostringstream out;
    const int status = LevelCheck::Report({Fixture("fixture box", box, 1, 0)}, out);
    Vantor::Player::Quit(0);
    Program::Shutdown(status);
    EXPECT_EQ(status, 0) << out.str();
    EXPECT_EQ(out.str(), "fixture box taps 1: 0 3\nEvery level checks: 1\n");
}

// A win on a timed board reads as a play script: each wait before its tap. Only lights and
// walkers change the board with time alone.
TEST(LevelCheckFormatTest, WaitsStandBeforeTheirTaps) {
    LevelCheck::Result result;
    result.won = true;
    result.taps = {{3, 1}, {1, 3}, {3, 3}};
    result.waits = {0.0f, 0.0f, 2.5f};
    EXPECT_EQ(LevelCheck::Format(result), "taps 3: 3 1, 1 3, wait 2.5, 3 3");
    EXPECT_TRUE(LevelCheck::Timed(ElementType::Light));
    EXPECT_TRUE(LevelCheck::Timed(ElementType::Pedestrian));
    EXPECT_FALSE(LevelCheck::Timed(ElementType::Vehicle));
    EXPECT_FALSE(LevelCheck::Timed(ElementType::SchoolBus));
}

}  // namespace
}  // namespace Trevalo
