#include "App/Trevalo/PlayCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

#include "App/Trevalo/PlayInput.h"
#include "tests/App/OfflineRun.h"

namespace Trevalo {
namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// A whole `trevalo play LEVEL --data DIR` run with the script piped in.
class PlayCommandTest : public OfflineRun {
protected:
    Outcome Play(int32_t level, const std::string& script) {
        PlayCommand::Arguments arguments;
        arguments.level = level;
        arguments.data = data.string();
        std::istringstream in(script);
        std::ostringstream out, err;
        const int status = PlayCommand::Run(arguments, in, out, err, false);
        return {status, out.str(), err.str()};
    }

    static std::string LastLine(const std::string& text) {
        const std::size_t end = text.size() > 0 && text.back() == '\n' ? text.size() - 1 : text.size();
        const std::size_t start = text.rfind('\n', end == 0 ? 0 : end - 1);
        return text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1));
    }
};

// Level 1: two cars that both drive straight off the board.
TEST_F(PlayCommandTest, AWinningScriptEndsCompletedWithItsReward) {
    const Outcome run = Play(1, "0 1\nbogus\n9 9\nwait 0\nwait 2\n2 1\n");
    EXPECT_EQ(run.status, PlayStatus::Completed) << run.out << run.err;
    EXPECT_NE(run.out.find("levelY  0 | . b\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("A CarS at 0 1 look Up goal F\n"), std::string::npos);
    EXPECT_NE(run.out.find("level 1  moves 5  coins 10  Playable  warning None\n"), std::string::npos);
    // Bad lines are named and play goes on with the board unchanged.
    EXPECT_NE(run.out.find("Unknown command <bogus>"), std::string::npos);
    EXPECT_NE(run.out.find("Cell off the board <9 9>"), std::string::npos);
    EXPECT_NE(run.out.find("Bad wait <wait 0>"), std::string::npos);
    EXPECT_NE(run.out.find("level 1  moves 4  coins 10  Playable"), std::string::npos);
    EXPECT_NE(run.out.find("level 1  moves 3  coins 10  Completed"), std::string::npos);
    EXPECT_NE(run.out.find("Reward 10 Coins, 1 Cups\nCompleted\n"), std::string::npos) << run.out;
    EXPECT_EQ(LastLine(run.out), "Completed");
    // Not a terminal: no escape codes.
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
}

// Level 4: the lower car on the left stands behind the upper one, so its taps are all blocked.
TEST_F(PlayCommandTest, AScriptThatWastesTheMovesEndsDefeated) {
    const Outcome run = Play(4, "0 3\n0 3\n0 3\n0 3\n0 3\n0 3\n0 1\n");
    EXPECT_EQ(run.status, PlayStatus::Defeated) << run.out << run.err;
    EXPECT_NE(run.out.find("level 4  moves 5  coins 10  Playable"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("level 4  moves 0  coins 10  Defeated"), std::string::npos) << run.out;
    EXPECT_EQ(LastLine(run.out), "Defeated");
}

TEST_F(PlayCommandTest, InputEndingWhilePlayableGivesTheStateLine) {
    const Outcome run = Play(4, "0 1\n");
    EXPECT_EQ(run.status, PlayStatus::Playable) << run.out << run.err;
    EXPECT_EQ(LastLine(run.out), "level 4  moves 5  coins 10  Playable  warning None");
}

// A restart brings the board and its moves back; quit ends at once with the state line.
TEST_F(PlayCommandTest, RestartAndQuit) {
    const Outcome run = Play(1, "0 1\nrestart\nquit\n2 1\n");
    EXPECT_EQ(run.status, PlayStatus::Playable) << run.out << run.err;
    EXPECT_EQ(LastLine(run.out), "level 1  moves 5  coins 10  Playable  warning None");
    EXPECT_EQ(run.out.find("moves 3"), std::string::npos);
}

}  // namespace
}  // namespace Trevalo
