#include "App/Trevalo/LevelCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

#include "App/Trevalo/Options.h"
#include "App/Trevalo/Program.h"
#include "Vantor/Frame/Player.h"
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

TEST_F(LevelCheckTest, EveryShippedLevelHasAWinningOrder) {
    std::ostringstream out;
    EXPECT_EQ(LevelCheck::Run(options, out), 0) << out.str();
    const std::string report = out.str();
    EXPECT_NE(report.find("level 1 <level_1> taps 2: "), std::string::npos) << report;
    EXPECT_EQ(report.find("fails"), std::string::npos) << report;
    EXPECT_NE(report.find("Every level checks: "), std::string::npos);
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

// Cars that cross a walker's way have to wait for it: the check waits before a tap. A walker
// that never leaves the way cannot be passed.
TEST_F(LevelCheckTest, TimedBoardsAreSearchedWithWaits) {
    Program::Boot(options, std::make_shared<Vantor::VirtualClock>(1.0 / 60.0));
    ASSERT_TRUE(Program::LaunchGame(3600));
    // The walker turns at each of the two crossings; the cars below them cross its way.
    const BuilderSettings::Rows aside = {
        {"env:Grass", "env:Road|V", "env:Grass", "env:Road|V", "env:Grass"},
        {"env:Grass", "env:Road|V", "env:Grass", "env:Road|V obj:CarS|Up|F", "env:Grass"},
        {"env:Road|H", "env:Road|X obj:Pdr|Right|N2", "env:Road|H", "env:Road|X", "env:Road|H"},
        {"env:Grass", "env:Road|V obj:CarS|Up|F", "env:Grass", "env:Road|V obj:CarS|Up|F", "env:Grass"},
        {"env:Grass", "env:Road|V", "env:Grass", "env:Road|V", "env:Grass"}};
    const BuilderSettings::Rows across = {{"env:Road|V"},
                                          {"env:Road|V obj:Pdr|Down|F"},
                                          {"env:Road|V obj:CarS|Up|F"},
                                          {"env:Road|V"}};
    const LevelCheck::Result waited = LevelCheck::Check(Fixture("aside", aside, 4, 0));
    const LevelCheck::Result blocked = LevelCheck::Check(Fixture("across", across, 1, 0));
    Vantor::Player::Quit(0);
    Program::Shutdown(0);
    ASSERT_TRUE(waited.won) << waited.failure;
    ASSERT_EQ(waited.waits.size(), 3u);
    EXPECT_GT(waited.waits[0] + waited.waits[1] + waited.waits[2], 0.0f) << LevelCheck::Format(waited);
    EXPECT_NE(LevelCheck::Format(waited).find(", wait "), std::string::npos) << LevelCheck::Format(waited);
    EXPECT_FALSE(blocked.won);
    EXPECT_EQ(blocked.failure, "no tap order wins it");
}

}  // namespace
}  // namespace Trevalo
