#include "App/Trevalo/PlayLobby.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "App/Trevalo/PlayCommand.h"
#include "App/Trevalo/PlayInput.h"
#include "Runtime/Engine/Audio/Manager/AudioManager.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Prefs/Prefs.h"
#include "tests/App/OfflineRun.h"
#include "tests/App/TerminalKeys.h"

namespace Trevalo {
namespace {

class PlayLobbyTest : public OfflineRun {
protected:
    // A run of `trevalo play` on the test's data folder; `keys`, when given, typed on a terminal.
    std::string Run(const std::string& script, int& status, const char* keys = nullptr) {
        PlayCommand::Arguments arguments;
        arguments.data = data.string();
        std::istringstream in(script);
        std::ostringstream out, err;
        Vantor::Player::Reset();
        OnPlayClock(arguments);
        if (keys == nullptr) status = PlayCommand::Run(arguments, in, out, err, false);
        else OnTerminal(keys, [&] { status = PlayCommand::Run(arguments, in, out, err, true); });
        return out.str() + err.str();
    }
};

// In a terminal the lobby's keys press its views: right moves to the next tab (locked, so its
// bubble shows), space plays the level.
TEST_F(PlayLobbyTest, KeysInTheTerminalMoveAlongTheTabsAndPlay) {
    int status = -1;
    const std::string first = Run("0 1\n2 1\npress ButtonNext\nquit\n", status);
    ASSERT_EQ(status, PlayStatus::Completed) << first;
    ASSERT_NE(first.find("Lobby  level 2\n"), std::string::npos) << first;

    const std::string text = Run("", status, "\x1b[C q");
    EXPECT_EQ(status, PlayStatus::Playable) << text;
    const std::size_t lobby = text.find("Lobby  level 2\n");
    ASSERT_NE(lobby, std::string::npos) << text;
    // Each key's screen, then its answer below it. The league opens at level 10, which its
    // locked tab's bubble names.
    const std::size_t bubble = text.find("Bubble \"Reach level 10\"\n", lobby);
    ASSERT_NE(bubble, std::string::npos) << text;
    const std::size_t locked = text.find("Tab leaderboard is locked\n", bubble);
    ASSERT_NE(locked, std::string::npos) << text;
    const std::size_t board = text.find("level 2  moves 6  coins 0  Playable", locked);
    ASSERT_NE(board, std::string::npos) << text;
    EXPECT_NE(text.find("Play level 2\n", board), std::string::npos) << text;
}

TEST_F(PlayLobbyTest, LobbyVerbsOutsideTheLobbyOrWithNothingToPressSaySo) {
    int status = -1;
    const std::string level = Run("play\ntab map\nskip\nnext\nquit\n", status);
    EXPECT_EQ(status, PlayStatus::Playable) << level;
    EXPECT_NE(level.find("Not in the lobby\nNot in the lobby\nNo gift box to skip\nNo reward cards to confirm\n"),
              std::string::npos)
        << level;
    Run("0 1\n2 1\npress ButtonNext\nquit\n", status);
    const std::string lobby = Run("tab nowhere\ntab\nskip\nnext\nsettings\npress ButtonBack\nquit\n", status);
    const std::string bad = "Bad tab, use tab shop|hardmode|map|leaderboard|garage\n";
    const std::size_t once = lobby.find(bad);
    ASSERT_NE(once, std::string::npos) << lobby;
    EXPECT_NE(lobby.find(bad, once + bad.size()), std::string::npos) << lobby;
    EXPECT_NE(lobby.find("No gift box to skip\n"), std::string::npos) << lobby;
    // The settings popup over the lobby in its lobby form, closed by its back button.
    const std::size_t settings = lobby.find("Popup GUIPopupSettings\n  text BuildVersion \"Version ");
    ASSERT_NE(settings, std::string::npos) << lobby;
    EXPECT_NE(lobby.find("  button ButtonRestore \"Restore\"\n  button ButtonBack\n", settings), std::string::npos) << lobby;
    EXPECT_EQ(lobby.find("ButtonRestart", settings), std::string::npos) << lobby;
    EXPECT_NE(lobby.find("Pressed ButtonBack\n", settings), std::string::npos) << lobby;
    EXPECT_EQ(LastLine(lobby), "Lobby  level 2");
    EXPECT_EQ(status, PlayStatus::Playable) << lobby;
}

// The lobby's settings popup copies the user id and opens the rate-us popup with its five
// stars, pressed by their labels; its back button closes it.
TEST_F(PlayLobbyTest, SettingsCopiesAndRateShowsFiveStarsPressedByLabel) {
    int status = -1;
    const std::string first = Run("0 1\n2 1\npress ButtonNext\nquit\n", status);
    ASSERT_EQ(status, PlayStatus::Completed) << first;
    const std::string text = Run("settings\npress Copy\nui\npress Rate\npress Star 5\nui\npress ButtonBack\nquit\n", status);
    EXPECT_EQ(status, PlayStatus::Playable) << text;
    const std::size_t copied = text.find("  button ButtonCopy \"Copied\"\n");
    ASSERT_NE(copied, std::string::npos) << text;
    const std::size_t rate = text.find("Popup GUIPopupRateUs\n  mark Star1 dark\n  button Star1 \"Star 1\"\n", copied);
    ASSERT_NE(rate, std::string::npos) << text;
    for (const char* star : {"Star 2", "Star 3", "Star 4", "Star 5"})
        EXPECT_NE(text.find(star, rate), std::string::npos) << star;
    EXPECT_NE(text.find("Pressed Star5\n", rate), std::string::npos) << text;
    EXPECT_NE(text.find("Pressed ButtonBack\n", rate), std::string::npos) << text;
}

// Sound off stays off for the next run, kept under the audio manager's prefs key; a five-star
// rating from the settings popup opens the store page once, told as a link line.
TEST_F(PlayLobbyTest, SettingsSoundLastsAndAFiveStarRatingOpensOneLink) {
    int status = -1;
    ASSERT_EQ((Run("0 1\n2 1\npress ButtonNext\nquit\n", status), status), PlayStatus::Completed);
    const std::string text = Run("settings\npress Sound\npress Rate\npress Star 5\npress Back\nquit\n", status);
    const std::size_t sound = text.find("Pressed ButtonSound\n");
    ASSERT_NE(sound, std::string::npos) << text;
    EXPECT_NE(text.find("  text SoundsDisable \"Sound off\"\n", sound), std::string::npos) << text;
    const std::size_t back = text.find("Pressed ButtonBack\n", sound);
    ASSERT_NE(back, std::string::npos) << text;
    const std::size_t link = text.find("Link: ");
    EXPECT_GT(link, back) << text;
    EXPECT_EQ(text.find("Link: ", link + 1), std::string::npos) << text;

    const std::string next = Run("settings\nquit\n", status);
    EXPECT_NE(next.find("  text SoundsDisable \"Sound off\"\n"), std::string::npos) << next;
    const std::string audio = Stored(Quorvik::Engine::AudioManager::PREFS_AUDIO_KEY);
    EXPECT_EQ(audio, R"({"isMuteSound":true,"isMuteAmbient":false})");
}

// From the settings popup a high rating opens the store page once and a low one not at all.
TEST_F(PlayLobbyTest, ARatingFromTheSettingsOpensTheStorePageOnlyWhenHigh) {
    int status = -1;
    ASSERT_EQ((Run("0 1\n2 1\npress ButtonNext\nquit\n", status), status), PlayStatus::Completed);
    for (const auto& [star, links] : {std::pair{"Star 5", 1}, std::pair{"Star 3", 0}}) {
        SCOPED_TRACE(star);
        const std::string text = Run(std::string("settings\npress Rate\npress ") + star + "\npress Back\nquit\n", status);
        ASSERT_NE(text.find("Pressed ButtonBack\n"), std::string::npos) << text;
        int32_t count = 0;
        for (std::size_t at = text.find("Link: "); at != std::string::npos; at = text.find("Link: ", at + 1)) ++count;
        EXPECT_EQ(count, links) << text;
    }
}

// restore opens the settings popup in a level and presses its Restore; the good restore closes
// it, so the next view has no popup.
TEST_F(PlayLobbyTest, RestorePressesRestoreOfTheSettingsPopup) {
    int status = -1;
    const std::string text = Run("restore\nui\nquit\n", status);
    const std::size_t done = text.find("Restore: done, 0 restored\n");
    ASSERT_NE(done, std::string::npos) << text;
    EXPECT_NE(text.find("Popup none\n", done), std::string::npos) << text;
    EXPECT_EQ(text.find("GUIPopupSettings", done), std::string::npos) << text;
}

}  // namespace
}  // namespace Trevalo
