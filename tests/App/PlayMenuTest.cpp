#include "App/Trevalo/PlayMenu.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "App/Trevalo/PlayCommand.h"
#include "App/Trevalo/PlayInput.h"
#include "Vantor/Frame/Loop/Player.h"
#include "tests/App/OfflineRun.h"

namespace Trevalo {
namespace {

class PlayMenuTest : public OfflineRun {
protected:
    std::string Run(const std::string& script, int& status) {
        PlayCommand::Arguments arguments;
        arguments.data = data.string();
        std::istringstream in(script);
        std::ostringstream out, err;
        Vantor::Player::Reset();
        OnPlayClock(arguments);
        status = PlayCommand::Run(arguments, in, out, err, false);
        return out.str() + err.str();
    }
    // Level 1 won from a fresh start: the lobby at level 2. Its output.
    std::string Lobby() {
        int status = -1;
        const std::string text = Run("0 1\n2 1\npress ButtonNext\nquit\n", status);
        EXPECT_NE(text.find("Lobby  level 2\n"), std::string::npos) << text;
        return text;
    }
    // The last "Bank  ..." line of a run's output.
    static std::string BankLine(const std::string& text) {
        const std::size_t at = text.rfind("\nBank  ");
        if (at == std::string::npos) return {};
        return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
    }
    static std::size_t After(const std::string& text, const std::string& part, std::size_t from = 0) {
        const std::size_t at = text.find(part, from);
        return at == std::string::npos ? std::string::npos : at + part.size();
    }
};

// The bank page's coins saved through the System page reach the next run's lobby.
TEST_F(PlayMenuTest, CoinsAddedFromTheBankPageAndSavedShowInTheNextLobby) {
    ASSERT_EQ(BankLine(Lobby()), "Bank  coins 110  tickets 0  cups 0  hints 1  sirens 1");
    int status = -1;
    const std::string text =
        Run("menu\nmenu Bank\nmenu Coins +5000\nmenu <-\nmenu System\nmenu Save User\nquit\n", status);
    std::size_t at = After(text, "[Bank]\n");
    ASSERT_NE(at, std::string::npos) << text;
    at = After(text, "# Bank\n[Coins +5000]\n[Coins +100]\n[Tickets +5]\n[Hints +3]\n[Sirens +2]\n[Clear]\n", at);
    ASSERT_NE(at, std::string::npos) << text;
    at = After(text, "# System\n[Debug Damage]\n[Debug Error]\n[Debug Clear]\n[Save User]\n[Reload User]\n[Delete User]\n", at);
    ASSERT_NE(at, std::string::npos) << text;
    // Read-only lines, their line breaks shown as "\n".
    EXPECT_NE(text.find("Session Online\\n", at), std::string::npos) << text;

    const std::string next = Run("quit\n", status);
    EXPECT_EQ(BankLine(next), "Bank  coins 5,110  tickets 0  cups 0  hints 1  sirens 1") << next;
}

TEST_F(PlayMenuTest, AReloadIsFollowedToTheLobbyAgain) {
    Lobby();
    int status = -1;
    const std::string text = Run("menu\nmenu System\nmenu Reload User\nquit\n", status);
    const std::size_t reloaded = After(text, "Reloaded\n");
    ASSERT_NE(reloaded, std::string::npos) << text;
    EXPECT_NE(text.find("Bank  coins", reloaded), std::string::npos) << text;
    EXPECT_EQ(LastLine(text), "Lobby  level 2") << text;
    EXPECT_EQ(status, PlayStatus::Playable);
}

// A level jump from the Level page plays that level, as the map's play button would.
TEST_F(PlayMenuTest, LevelPlusOnePlaysTheNextLevel) {
    Lobby();
    int status = -1;
    const std::string text = Run("menu\nmenu Level\nmenu Level +1\nquit\n", status);
    const std::size_t page = After(text, "# Level\n");
    ASSERT_NE(page, std::string::npos) << text;
    EXPECT_NE(text.find("[Level -1000]\n", page), std::string::npos) << text;
    EXPECT_NE(text.find("\nlevel 3  ", page), std::string::npos) << text;
    EXPECT_EQ(status, PlayStatus::Playable) << text;
}

// "Debug Clear" deletes every stored key and reloads: the game starts over on a new profile,
// whose first win gives the same bank as a fresh start's.
TEST_F(PlayMenuTest, DebugClearReloadsIntoANewProfile) {
    const std::string fresh = BankLine(Lobby());
    int status = -1;
    Run("menu\nmenu Bank\nmenu Coins +5000\nmenu <-\nmenu System\nmenu Save User\nquit\n", status);
    // The menu closed again, as the board takes no touches under it.
    const std::string text = Run("menu\nmenu System\nmenu Debug Clear\nmenu\n0 1\n2 1\npress ButtonNext\nquit\n", status);
    const std::size_t reloaded = After(text, "Reloaded\n");
    ASSERT_NE(reloaded, std::string::npos) << text;
    EXPECT_NE(text.find("\nlevel 1  ", reloaded), std::string::npos) << text;
    EXPECT_EQ(BankLine(text.substr(reloaded - 1)), fresh) << text;
}

TEST_F(PlayMenuTest, ALabelNotShownIsOneLineAndChangesNothing) {
    Lobby();
    int status = -1;
    const std::string text = Run("menu\nmenu Nowhere\nmenu Bank\nquit\n", status);
    const std::size_t line = After(text, "No button on the developer menu's screen: \"Nowhere\"\n");
    ASSERT_NE(line, std::string::npos) << text;
    // Still on the page list: its next press opens the page.
    EXPECT_NE(text.find("# Bank\n", line), std::string::npos) << text;
}

// A name's control bytes cannot steer the terminal: a line break shows as "\n", any other as "?".
TEST_F(PlayMenuTest, ControlBytesOfANameShowAsEscapes) {
    Lobby();
    std::string saved = Stored();
    const std::string key = "\"playerName\":\"";
    const std::size_t name = saved.find(key);
    ASSERT_NE(name, std::string::npos) << saved;
    saved.insert(name + key.size(), "A\\u0007B\\nC\\u001b[2J");
    Store(saved);
    int status = -1;
    const std::string text = Run("menu\nmenu Profile\nquit\n", status);
    EXPECT_NE(text.find("[Player name: A?B\\nC?[2JPlayer357]\n"), std::string::npos) << text;
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
    EXPECT_EQ(text.find('\a'), std::string::npos);
}

}  // namespace
}  // namespace Trevalo
