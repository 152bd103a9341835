#include "App/Trevalo/PlayCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "App/Trevalo/PlayInput.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Network/StandaloneManager.h"
#include "Vantor/Prefs/Prefs.h"
#include "tests/App/OfflineRun.h"
#include "tests/Vantor/ScopedEnv.h"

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
        // Each run is a process of its own: the frame loop starts again.
        Vantor::Player::Reset();
        OnPlayClock(arguments);
        const int status = PlayCommand::Run(arguments, in, out, err, false);
        return {status, out.str(), err.str()};
    }

    // The stored calendar record, "daily":{...} up to the end of its month gifts; empty without one.
    static std::string DailyRecord(const std::string& text) {
        const std::size_t from = text.find("\"daily\":{");
        const std::size_t to = from == std::string::npos ? from : text.find("]}", from);
        return to == std::string::npos ? std::string() : text.substr(from, to + 2 - from);
    }
    static int32_t Balance(const std::string& text, MoneyType type) {
        MoneyTypeExtension::Currencies();
        DataTrevalo document;
        if (!document.TryJsonString(text) || !document.bank) return -1;
        for (const auto& money : document.bank->valuesMoney)
            if (money.Type<MoneyType>() == type) return money.Precision();
        return -1;
    }

};

// Level 1: two cars that both drive straight off the board.
TEST_F(PlayCommandTest, AWinningScriptEndsCompletedWithItsReward) {
    const Outcome run = Play(1, "0 1\nbogus\n9 9\nwait 0\ngift extra\nrestore extra\nsettings extra\nplay extra\n"
                                "retry extra\nskip extra\nnext extra\nbuy nope\nwait 2\n2 1\n");
    EXPECT_EQ(run.status, PlayStatus::Completed) << run.out << run.err;
    EXPECT_NE(run.out.find("levelY  0 | . b\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("A CarS at 0 1 look Up goal F\n"), std::string::npos);
    EXPECT_NE(run.out.find("level 1  moves 5  coins 10  Playable  warning None\n"), std::string::npos);
    // Bad lines are named and play goes on with the board unchanged.
    EXPECT_NE(run.out.find("Unknown command <bogus>"), std::string::npos);
    EXPECT_NE(run.out.find("Cell off the board <9 9>"), std::string::npos);
    EXPECT_NE(run.out.find("Bad wait <wait 0>"), std::string::npos);
    EXPECT_NE(run.out.find("gift takes nothing\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Gift gift_coins"), std::string::npos) << run.out;
    // A verb that takes nothing refuses more words and acts not at all; an ID the store does not
    // sell opens no shop (the taps after it still reach the board).
    for (const char* verb : {"restore", "settings", "play", "retry", "skip", "next"})
        EXPECT_NE(run.out.find(std::string(verb) + " takes nothing\n"), std::string::npos) << verb << "\n" << run.out;
    EXPECT_EQ(run.out.find("Restore:"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Popup GUIPopupSettings"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Purchase nope: not on the shop\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("level 1  moves 4  coins 10  Playable"), std::string::npos);
    EXPECT_NE(run.out.find("level 1  moves 3  coins 10  Completed"), std::string::npos);
    // The game screen then shows the victory popup with the level's reward and its button.
    EXPECT_NE(run.out.find("Completed\nReward 10 Coins\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Popup GUIPopupVictoryBoardNew\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("  button ButtonNext"), std::string::npos) << run.out;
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

// Without --data the profile is kept in the user's data folder: ~/.local/share/trevalo when
// XDG_DATA_HOME is not set.
TEST_F(PlayCommandTest, WithoutDataTheProfileIsKeptInTheUsersDataFolder) {
    const std::filesystem::path home = data / "home";
    const Vantor::ScopedEnv homeVariable("HOME", home.c_str());
    const Vantor::ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    PlayCommand::Arguments arguments;
    arguments.level = 1;
    OnPlayClock(arguments);
    std::istringstream in("0 1\nquit\n");
    std::ostringstream out, err;
    Vantor::Player::Reset();
    const int status = PlayCommand::Run(arguments, in, out, err, false);
    EXPECT_EQ(status, PlayStatus::Playable) << out.str() << err.str();
    const std::filesystem::path prefs = home / ".local" / "share" / "trevalo" / "persistent" / "prefs.sqlite";
    ASSERT_TRUE(std::filesystem::exists(prefs)) << out.str() << err.str();
    Vantor::Prefs::Open(prefs.string());
    const std::string profile = Vantor::Prefs::GetString(Quorvik::Engine::StandaloneManager::PrefsProfile);
    Vantor::Prefs::Close();
    EXPECT_NE(profile.find("\"levelsProgression\":1"), std::string::npos) << profile;
}

// The settings popup's restart is open once the tutorial is passed: it brings the board and its
// moves back (with its interstitial, when one is due); quit ends at once with the state line.
TEST_F(PlayCommandTest, RestartAndQuit) {
    const Outcome early = Play(1, "0 1\nrestart\nquit\n");
    EXPECT_NE(early.out.find("Restart is not open until the tutorial is passed\n"), std::string::npos) << early.out;
    EXPECT_EQ(LastLine(early.out), "level 1  moves 4  coins 10  Playable  warning None");

    std::string text = Stored();
    const std::string statistics = "\"statistics\":{";
    ASSERT_NE(text.find(statistics), std::string::npos) << text;
    text.insert(text.find(statistics) + statistics.size(), "\"tutorialPass\":true,");
    Store(text);
    const Outcome run = Play(1, "0 1\nrestart\nquit\n2 1\n");
    EXPECT_EQ(run.status, PlayStatus::Playable) << run.out << run.err;
    EXPECT_EQ(LastLine(run.out), "level 1  moves 5  coins 10  Playable  warning None") << run.out;
    EXPECT_EQ(run.out.find("moves 3"), std::string::npos);
}

// The saved main level is played; the first win ends the tutorial's introduction, so the victory
// popup's Next books the win and leads to the lobby, where play starts the next level. It is
// saved, so the next run's play opens it with the reward in the bank.
TEST_F(PlayCommandTest, AWinIsSavedAndTheNextRunOpensTheNextLevel) {
    const Outcome first = Play(0, "quit\n");
    EXPECT_EQ(first.status, PlayStatus::Playable) << first.out << first.err;
    EXPECT_NE(first.out.find("level 1  moves 5"), std::string::npos) << first.out;
    const std::string start = Stored();
    const int32_t coins = Balance(start, MoneyType::Coins);
    const int32_t cups = Balance(start, MoneyType::Cups);
    ASSERT_GE(coins, 0) << start;
    EXPECT_NE(start.find("\"levelsProgression\":1"), std::string::npos);

    // The run goes on into level 2 and wins it too; its reward waits for its own Next.
    const Outcome win = Play(0, "0 1\n2 1\npress ButtonNext\nplay\n2 1\n0 3\n");
    EXPECT_EQ(win.status, PlayStatus::Completed) << win.out << win.err;
    EXPECT_NE(win.out.find("Completed\nReward 10 Coins\n"), std::string::npos) << win.out;
    EXPECT_NE(win.out.find("Pressed ButtonNext\n"), std::string::npos) << win.out;
    const std::size_t lobby = win.out.find("Lobby  level 2\n");
    ASSERT_NE(lobby, std::string::npos) << win.out;
    EXPECT_NE(win.out.find("Play level 2\n", lobby), std::string::npos) << win.out;
    EXPECT_NE(win.out.find("level 2  moves 6  coins 0  Playable  warning None", lobby), std::string::npos);
    EXPECT_NE(win.out.find("Completed\nReward 2 Coins\n", lobby), std::string::npos) << win.out;
    EXPECT_EQ(LastLine(win.out), "Completed");
    const std::string won = Stored();
    EXPECT_NE(won.find("\"levelsProgression\":2"), std::string::npos) << won;
    EXPECT_EQ(Balance(won, MoneyType::Coins), coins + 10);
    EXPECT_EQ(Balance(won, MoneyType::Cups), cups);
    EXPECT_TRUE(Stored(Quorvik::Engine::StandaloneManager::PrefsBackup).empty());

    const Outcome next = Play(0, "play\n");
    EXPECT_EQ(next.status, PlayStatus::Playable) << next.out << next.err;
    EXPECT_NE(next.out.find("level 2  "), std::string::npos) << next.out;
    EXPECT_EQ(next.out.find("Save "), std::string::npos) << next.out;
}

// Past the tutorial the lobby is drawn from its views: the bank, the tabs with their locks and
// requirement bubble, the map's nodes around the level with the gift markers, and the play
// button. Play starts the level; its win returns to the lobby with the next level active, whose
// progress gift (50 coins on level 3) opens from its box to its card, and Next confirms it.
TEST_F(PlayCommandTest, TheLobbyIsDrawnAndPlayedFromAndAWinReturnsToItsNextLevelWithItsGift) {
    const Outcome run =
        Play(0, "0 1\n2 1\npress ButtonNext\ntab hardmode\n1 1\nplay\n2 1\n0 3\npress ButtonNext\nskip\nnext\npress ButtonBack\nquit\n");
    EXPECT_EQ(run.status, PlayStatus::Completed) << run.out << run.err;
    const std::size_t lobby = run.out.find("Lobby  level 2\n"
                                           "Bank  coins 110  tickets 0  cups 0  hints 1  sirens 1\n"
                                           "Tabs  shop  hardmode locked  [map]  leaderboard locked  garage locked\n"
                                           "Map  1 done  2 active  3 next gift  4 next  5 next  6 next gift  7 next\n"
                                           "Screen GUIScreenMap\n"
                                           "Play  level 2\n");
    ASSERT_NE(lobby, std::string::npos) << run.out;
    // A locked tab refuses the tap and shows the level it opens at; the board's taps wait.
    const std::size_t locked = run.out.find("Tab hardmode is locked\n", lobby);
    ASSERT_NE(locked, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Bubble \"Reach level 16\"\n", locked), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("In the lobby: play starts the next level", locked), std::string::npos) << run.out;
    const std::size_t play = run.out.find("Play level 2\n", locked);
    ASSERT_NE(play, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("level 2  moves 6  coins 0  Playable", play), std::string::npos) << run.out;
    // Back in the lobby: level 3 active, its gift booked and presented as one card of 50 coins.
    const std::size_t back = run.out.find("Lobby  level 3\n"
                                          "Bank  coins 162  tickets 0  cups 0  hints 1  sirens 1\n"
                                          "Tabs  shop  hardmode locked  [map]  leaderboard locked  garage\n"
                                          "Map  1 done  2 done  3 active  4 next  5 next  6 next gift  7 next  8 next\n",
                                          play);
    ASSERT_NE(back, std::string::npos) << run.out;
    // The gift box waits for the player; skip opens it at once.
    const std::size_t box = run.out.find("Gift box (opens by itself in 2 s; skip opens it now)\n", back);
    ASSERT_NE(box, std::string::npos) << run.out;
    const std::size_t cards = run.out.find("Popup GUIPopupRewardMoney\n  text Header \"Coins\"\n  text Value \"50\"\n  button NextButton", box);
    ASSERT_NE(cards, std::string::npos) << run.out;
    // Next confirms: the cards are gone from the drawing, and the garage, open from level 3,
    // introduces itself; its back button leads on to the garage tab.
    const std::size_t confirmed = run.out.find("Lobby  level 3\n", cards);
    ASSERT_NE(confirmed, std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Popup GUIPopupRewardMoney", confirmed), std::string::npos) << run.out;
    const std::size_t intro = run.out.find("Popup GUIPopupInfoGarage\n", confirmed);
    ASSERT_NE(intro, std::string::npos) << run.out;
    const std::size_t garage = run.out.find("Screen GUIScreenGarage\nGarage  \"Equipped: 1\"\n", intro);
    ASSERT_NE(garage, std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Popup", garage), std::string::npos) << run.out;
    EXPECT_EQ(LastLine(run.out), "Lobby  level 3");
    const std::string saved = Stored();
    EXPECT_NE(saved.find("\"levelsProgression\":3"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"claimedProgressGifts\":3"), std::string::npos) << saved;
    EXPECT_EQ(Balance(saved, MoneyType::Coins), 162);

    // The next run boots into the lobby: the gift is not presented again.
    const Outcome next = Play(0, "");
    EXPECT_EQ(next.status, PlayStatus::Playable) << next.out << next.err;
    EXPECT_NE(next.out.find("Map  1 done  2 done  3 active  4 next"), std::string::npos) << next.out;
    EXPECT_EQ(next.out.find("Popup"), std::string::npos) << next.out;
    EXPECT_EQ(LastLine(next.out), "Lobby  level 3");
}

// A stored section that does not read starts again, is named with the backup key, and play goes on
// with the rest of the save.
TEST_F(PlayCommandTest, ASectionResetIsNamedAndTheStoredTextKept) {
    ASSERT_EQ(Play(0, "quit\n").status, PlayStatus::Playable);
    std::string text = Stored();
    const std::string from = DailyRecord(text);
    ASSERT_FALSE(from.empty()) << text;
    text.replace(text.find(from), from.size(), "\"daily\":{\"dayNumber\":1}");
    const std::string progress = "\"levelsProgression\":1";
    text.replace(text.find(progress), progress.size(), "\"levelsProgression\":2");
    Store(text);
    const Outcome run = Play(0, "");
    EXPECT_NE(run.out.find("Save section reset <DataDaily>; the stored save is kept under "
                           "\"manager.standalone.profile.backup\"\n"),
              std::string::npos)
        << run.out << run.err;
    EXPECT_NE(run.out.find("level 2  "), std::string::npos) << run.out;
    EXPECT_EQ(Stored(Quorvik::Engine::StandaloneManager::PrefsBackup), text);
}

// The save report says where the damaged text went: kept only when this run wrote the backup,
// not kept when an earlier backup holds the key, nothing when the stored text was empty; a value
// read as absent is named by its key.
TEST_F(PlayCommandTest, TheSaveReportSaysWhatWasKept) {
    const std::string backup = Quorvik::Engine::StandaloneManager::PrefsBackup;
    ASSERT_EQ(Play(0, "quit\n").status, PlayStatus::Playable);
    const std::string good = Stored();
    const auto damaged = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    };

    // A value of another kind: the key is named and the stored text kept.
    const std::string repaired = damaged("\"levelsProgression\":1", "\"levelsProgression\":\"abc\"");
    Store(repaired);
    Outcome run = Play(0, "quit\n");
    EXPECT_NE(run.out.find("Save value reset <levelsProgression>; the stored save is kept under \"" + backup + "\"\n"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(Stored(backup.c_str()), repaired);

    // A second damage while that backup exists: the new damaged text is not kept, and says so.
    const std::string second = damaged(DailyRecord(good), "\"daily\":{\"dayNumber\":1}");
    Store(second);
    run = Play(0, "quit\n");
    EXPECT_NE(run.out.find("Save section reset <DataDaily>; the damaged text was not kept: \"" + backup +
                           "\" already holds an earlier save\n"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("kept under"), std::string::npos) << run.out;
    EXPECT_EQ(Stored(backup.c_str()), repaired);

    // An empty stored text has nothing to keep: the player starts afresh and the backup stays.
    Store("");
    run = Play(0, "quit\n");
    EXPECT_EQ(run.out.find("kept under"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Save "), std::string::npos) << run.out;
    EXPECT_EQ(Stored(backup.c_str()), repaired);
}

// A save below the first release is replaced as a whole; the line says so and the old text is kept.
TEST_F(PlayCommandTest, AnEarlySaveIsReplacedAndTheStoredTextKept) {
    ASSERT_EQ(Play(0, "quit\n").status, PlayStatus::Playable);
    std::string text = Stored();
    const std::string version = "\"version\":\"1.0.0\"";
    ASSERT_NE(text.find(version), std::string::npos) << text;
    text.replace(text.find(version), version.size(), "\"version\":\"0.9.5\"");
    const std::string progress = "\"levelsProgression\":1";
    text.replace(text.find(progress), progress.size(), "\"levelsProgression\":2");
    Store(text);
    const Outcome run = Play(0, "");
    EXPECT_NE(run.out.find("Save replaced by a new profile; the stored save is kept under "
                           "\"manager.standalone.profile.backup\"\n"),
              std::string::npos)
        << run.out << run.err;
    EXPECT_NE(run.out.find("level 1  "), std::string::npos) << run.out;
    EXPECT_EQ(Stored().find("0.9.5"), std::string::npos);
    EXPECT_EQ(Stored(Quorvik::Engine::StandaloneManager::PrefsBackup), text);
}

// The garage verb lists, refuses with the reason, buys with the bank, equips and unequips; the
// purchase is saved and the plain cars of the next level wear the equipped look.
TEST_F(PlayCommandTest, GarageBuysAndEquipsForTheNextLevel) {
    const Outcome first = Play(0, "garage\ngarage unequip WhiteSedan\ngarage equip WhiteSedan\ngarage buy YellowSedan\n"
                                  "garage open YellowSedan\ngarage equip Lego\ngarage equip CountryCar\ngarage fly 5\nquit\n");
    EXPECT_EQ(first.status, PlayStatus::Playable) << first.out << first.err;
    EXPECT_NE(first.out.find("Garage: 1 open, 1 equipped, coins 100\n  WhiteSedan (5)  equipped\n"), std::string::npos)
        << first.out;
    EXPECT_NE(first.out.find("  YellowSedan (0)  closed  after level 3  price 100 Coins\n"), std::string::npos);
    EXPECT_NE(first.out.find("Cars wear A WhiteSedan, B WhiteSedan\n"), std::string::npos);
    EXPECT_NE(first.out.find("The garage needs at least one vehicle equipped\n"), std::string::npos);
    EXPECT_NE(first.out.find("WhiteSedan is already equipped\n"), std::string::npos);
    EXPECT_NE(first.out.find("YellowSedan is not open yet: after level 3\n"), std::string::npos);
    EXPECT_NE(first.out.find("YellowSedan is sold: garage buy YellowSedan\n"), std::string::npos);
    EXPECT_NE(first.out.find("No vehicle <Lego> in the garage\n"), std::string::npos);
    EXPECT_NE(first.out.find("No vehicle <CountryCar> in the garage\n"), std::string::npos);  // Latin C
    EXPECT_NE(first.out.find("Bad garage command, use garage [open|buy|equip|unequip|unlock VEHICLE]\n"), std::string::npos);

    std::string text = Stored();
    const std::string progress = "\"levelsProgression\":1";
    ASSERT_NE(text.find(progress), std::string::npos) << text;
    text.replace(text.find(progress), progress.size(), "\"levelsProgression\":9");
    Store(text);
    const int32_t coins = Balance(text, MoneyType::Coins);
    const Outcome second = Play(0, "garage buy YellowSedan\ngarage buy YellowSedan\ngarage buy BlueSedan\n"
                                   "garage equip 0\ngarage unequip WhiteSedan\nquit\n");
    EXPECT_NE(second.out.find("Opened YellowSedan for 100 Coins\n"), std::string::npos) << second.out << second.err;
    EXPECT_NE(second.out.find("YellowSedan is already open\n"), std::string::npos);
    EXPECT_NE(second.out.find("BlueSedan costs 150 Coins: not enough in the bank\n"), std::string::npos);
    EXPECT_NE(second.out.find("YellowSedan equipped; the cars wear it from the next level\n"), std::string::npos);
    EXPECT_NE(second.out.find("WhiteSedan unequipped"), std::string::npos);
    const std::string bought = Stored();
    EXPECT_EQ(Balance(bought, MoneyType::Coins), coins - 100);
    EXPECT_NE(bought.find("{\"type\":\"YellowSedan\",\"opened\":true,\"equipped\":true}"), std::string::npos) << bought;
    EXPECT_NE(bought.find("\"collection\":[\"WhiteSedan\",\"YellowSedan\"]"), std::string::npos);

    const Outcome next = Play(0, "garage\n");
    const std::size_t wear = next.out.find("Cars wear A YellowSedan, B YellowSedan");
    ASSERT_NE(wear, std::string::npos) << next.out;
    EXPECT_EQ(next.out.substr(wear, next.out.find('\n', wear) - wear).find("WhiteSedan"), std::string::npos);
    EXPECT_NE(next.out.find("  WhiteSedan (5)  open\n  YellowSedan (0)  equipped\n"), std::string::npos);
}

// The boosters are the game screen's buttons: closed below their level, armed through the flow
// controller's bank once open.
TEST_F(PlayCommandTest, HintAndSirenPressTheGameScreensButtons) {
    const Outcome early = Play(1, "hint\nsiren\nquit\n");
    EXPECT_NE(early.out.find("Hint: not open at this level yet\nSiren: not open at this level yet\n"), std::string::npos)
        << early.out;
    std::string text = Stored();
    const std::string progress = "\"levelsProgression\":1";
    ASSERT_NE(text.find(progress), std::string::npos) << text;
    text.replace(text.find(progress), progress.size(), "\"levelsProgression\":5");
    Store(text);
    const Outcome open = Play(1, "hint\nquit\n");
    EXPECT_NE(open.out.find("Hint armed: the next tap shows a car that can leave\n"), std::string::npos) << open.out;
}

// A refused booster says why: not open at level 1; already armed and waiting for its tap on
// level 10, with the way to cancel it; on level 30 the train setting off at the start refuses
// it, and the state line carries the screen's warning.
TEST_F(PlayCommandTest, ARefusedBoosterSaysWhy) {
    struct Case {
        int32_t level;
        const char* script;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {1, "hint\n", {"Hint: not open at this level yet\n"}},
        {10, "hint\nhint\nsiren\n",
         {"Hint armed: ", "Hint: the hint waits for its tap (press ButtonHintClose to cancel it)\n",
          "Siren: the hint waits for its tap (press ButtonHintClose to cancel it)\n"}},
        {30, "hint\n", {"Hint: refused while a train moves\nlevel 30  moves 5  coins ", "  Playable  warning TouchBlockedByTrain\n"}},
        // The siren opens at level 5: the armed hint's panel hides its button, yet it is not open.
        {4, "hint\nsiren\n", {"Hint armed: ", "Siren: not open at this level yet\n"}},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(data);
        if (c.level > 1) {
            ASSERT_EQ(Play(1, "quit\n").status, PlayStatus::Playable);
            std::string save = Stored();
            AtLevel(save, c.level, FeaturesBut());
            SeasonOpened(save);
            Store(save);
        }
        const Outcome run = Play(c.level, c.script);
        std::size_t at = 0;
        for (const std::string& line : c.lines) at = After(run.out, line, at);
        EXPECT_EQ(run.out.find("not available"), std::string::npos) << run.out;
        const bool closed = std::any_of(c.lines.begin(), c.lines.end(),
                                        [](const std::string& line) { return line.find("not open") != std::string::npos; });
        if (c.level > 1 && !closed) {
            EXPECT_EQ(run.out.find("not open at this level yet"), std::string::npos) << run.out;
        }
    }
}

// The saved bank with `count` of the currency, and the main level past the boosters' start.
void WithBoosters(std::string& text, const std::string& currency, int32_t count) {
    const std::string progress = "\"levelsProgression\":1";
    ASSERT_NE(text.find(progress), std::string::npos) << text;
    text.replace(text.find(progress), progress.size(), "\"levelsProgression\":5");
    const std::size_t at = text.find(currency + "\\\",");
    ASSERT_NE(at, std::string::npos) << text;
    const std::string precision = "precision\\\":";
    const std::size_t from = text.find(precision, at) + precision.size();
    const std::size_t to = text.find_first_not_of("0123456789", from);
    text.replace(from, to - from, std::to_string(count));
}

// A hint makes a car that can leave glow, and its line says so; when no car is left to show, the
// tap is not taken and the hint stays armed.
TEST_F(PlayCommandTest, AHintMarksItsCarAndSaysWhenItFoundNone) {
    ASSERT_EQ(Play(1, "quit\n").status, PlayStatus::Playable);
    std::string text = Stored();
    WithBoosters(text, "Hints", 3);
    Store(text);
    const Outcome run = Play(1, "hint\n1 1\nhint\n1 1\nhint\n1 1\nquit\n");
    const std::size_t first = run.out.find("Hint armed");
    ASSERT_NE(first, std::string::npos) << run.out << run.err;
    EXPECT_NE(run.out.find("B CarS at 2 1 look Down goal F  hint\n", first), std::string::npos) << run.out;
    const std::size_t second = run.out.find("Hint armed", first + 1);
    ASSERT_NE(second, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("A CarS at 0 1 look Up goal F  hint", second), std::string::npos) << run.out;
    const std::size_t third = run.out.find("Hint armed", second + 1);
    ASSERT_NE(third, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Hint found no car that can leave: the tap was not taken and the hint stays armed\n", third),
              std::string::npos)
        << run.out;
    EXPECT_EQ(LastLine(run.out), "level 1  moves 5  coins 10  Playable  warning None");
}

// A siren tap on a blocked car: play waits until the siren's drive is over, so the next drawing no
// longer lists the car, books its pass and takes no move.
TEST_F(PlayCommandTest, ASirenDriveEndsBeforeTheDrawing) {
    ASSERT_EQ(Play(4, "quit\n").status, PlayStatus::Playable);
    std::string text = Stored();
    WithBoosters(text, "Sirens", 1);
    Store(text);
    const Outcome run = Play(4, "siren\n0 3\n");
    const std::size_t armed = run.out.find("Siren armed");
    ASSERT_NE(armed, std::string::npos) << run.out << run.err;
    const std::size_t drawn = run.out.find("levelX", armed);
    ASSERT_NE(drawn, std::string::npos) << run.out;
    const std::size_t status = run.out.find("level 4  ", drawn);
    ASSERT_NE(status, std::string::npos) << run.out;
    const std::string drawing = run.out.substr(drawn, status - drawn);
    EXPECT_EQ(drawing.find("at 0 3 look"), std::string::npos) << drawing;
    EXPECT_EQ(run.out.substr(status, run.out.find('\n', status) - status), "level 4  moves 6  coins 10  Playable  warning None");
}

// Past the interstitials' start level the first interstitial is due after a result: the fake ad
// network shows it and play says so; below it no advertisement comes.
TEST_F(PlayCommandTest, AnInterstitialDueAfterAResultIsShown) {
    ASSERT_EQ(Play(0, "quit\n").status, PlayStatus::Playable);
    std::string text = Stored();
    const std::string progress = "\"levelsProgression\":1";
    ASSERT_NE(text.find(progress), std::string::npos) << text;
    text.replace(text.find(progress), progress.size(), "\"levelsProgression\":12");
    Store(text);
    const Outcome win = Play(1, "0 1\n2 1\npress ButtonNext\n");
    EXPECT_EQ(win.status, PlayStatus::Completed) << win.out << win.err;
    const std::size_t pressed = win.out.find("Pressed ButtonNext\n");
    ASSERT_NE(pressed, std::string::npos) << win.out;
    EXPECT_NE(win.out.find("Interstitial <inter_default+inter_postbid> shown\n", pressed), std::string::npos) << win.out;
    // Shown, the pacing waits again before the next one.
    const Outcome again = Play(1, "0 1\n2 1\npress ButtonNext\n");
    EXPECT_EQ(again.status, PlayStatus::Completed) << again.out << again.err;
    EXPECT_EQ(again.out.find("Interstitial"), std::string::npos) << again.out;
}

// Level 27 is staged: each stage's stage vehicle leaves or puts out the fire once its cars are
// gone, play goes on to the next stage's board, and the last stage ends with the victory.
TEST_F(PlayCommandTest, AStagedLevelMovesThroughItsStages) {
    const Outcome run = Play(27, "4 1\n0 2\n0 4\n4 4\n0 1\n4 1\n0 4\n1 3\n4 0\n4 3\n");
    EXPECT_EQ(run.status, PlayStatus::Completed) << run.out << run.err;
    const std::size_t first = run.out.find("Stage 1 of 3 completed\nStage 2 of 3\n");
    const std::size_t second = run.out.find("Stage 2 of 3 completed\nStage 3 of 3\n");
    ASSERT_NE(first, std::string::npos) << run.out;
    ASSERT_NE(second, std::string::npos) << run.out;
    EXPECT_LT(first, second);
    // The stage vehicle's bubble counts the cars left on the board as they leave.
    const std::size_t three = run.out.find("D StgV at 2 3 look Up goal F  bubble 3\n");
    ASSERT_NE(three, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("D StgV at 2 3 look Up goal F  bubble 2\n", three), std::string::npos) << run.out;
    // The exit point's arrow shows beside it; a tap on the stage vehicle only warns.
    EXPECT_NE(run.out.find("A StgE at 3 0 look Up goal None  bubble ^\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("StgE at 5 0 look Right goal None  bubble >\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("C StgD at 3 2 look Up goal None  burning\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("level 27  moves 6  coins 7  Playable  warning StageVehicleTouched\n"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Completed\nReward 9 Coins\n"), std::string::npos) << run.out;
    EXPECT_EQ(LastLine(run.out), "Completed");
}

}  // namespace
}  // namespace Trevalo

namespace Trevalo {
namespace {

// In the first level the tutorial greets the player until a tap (here on the empty middle
// cell); then its hand points at a car that can leave, and the board marks it until the car is
// sent off.
TEST_F(PlayCommandTest, TheTutorialHandMarksTheCarToTap) {
    const Outcome run = Play(1, "1 1\nwait 1\n0 1\nwait 1\n2 1\nwait 3\n");
    EXPECT_EQ(run.status, PlayStatus::Completed) << run.out << run.err;
    EXPECT_NE(run.out.find("B CarS at 2 1 look Down goal F  <- tap here\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("A CarS at 0 1 look Up goal F  <- tap here\n"), std::string::npos) << run.out;
}

// Level 34: the walker waits first on the left car's path; the hit loses the level with moves left
// and the defeat shows the walker's popup.
TEST_F(PlayCommandTest, AHitWalkerShowsItsDefeatPopup) {
    const Outcome run = Play(34, "1 3\nui\n");
    EXPECT_EQ(run.status, PlayStatus::Defeated) << run.out << run.err;
    EXPECT_NE(run.out.find("Pdr at 1 2 look Right goal N2  hit\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("level 34  moves 3  coins 30  Defeated"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Popup GUIPopupDefeatPedestrian\n"), std::string::npos) << run.out;
}

// Level 34: the walker steps into the tail cell of the standing car A, which never hits it; the
// left car driving up through the walker's cell does. After a revive the level goes on.
TEST_F(PlayCommandTest, OnlyADrivingCarHitsTheWalkerAndARevivedLevelGoesOn) {
    struct Case {
        const char* script;
        int status;
    };
    const Case cases[] = {
        {"wait 5\nwait 5\n", PlayStatus::Playable},
        {"1 3\n", PlayStatus::Defeated},
        {"1 3\nrevive coins\nwait 1\nwait 1\nwait 1\nwait 1\nwait 1\n", PlayStatus::Playable},
        {"1 3\nrevive tickets\nwait 1\nwait 1\nwait 1\nwait 1\nwait 1\n", PlayStatus::Playable},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(data);
        const Outcome run = Play(34, c.script);
        EXPECT_EQ(run.status, c.status) << c.script << run.out << run.err;
        const std::size_t hit = run.out.find("Pdr at 1 2 look Right goal N2  hit\n");
        if (c.status == PlayStatus::Defeated) {
            EXPECT_NE(hit, std::string::npos) << c.script << run.out;
            continue;
        }
        // A revived walker is hit once, by the left car; it is not hit again.
        const std::size_t revived = run.out.find("Revived ");
        EXPECT_EQ(run.out.find("  hit\n", revived == std::string::npos ? 0 : revived), std::string::npos) << c.script << run.out;
        EXPECT_EQ(run.out.find("Defeated", revived == std::string::npos ? 0 : revived), std::string::npos) << c.script << run.out;
        EXPECT_EQ(LastLine(run.out), std::string("level 34  moves ") + (revived == std::string::npos ? "4" : "3") +
                                         "  coins 30  Playable  warning None")
            << c.script << run.out;
    }
}

// Input that ends on a playable level exits Playable, also after a revived defeat.
TEST_F(PlayCommandTest, InputEndingAfterARevivedDefeatIsPlayable) {
    const Outcome run = Play(34, "1 3\nrevive coins\n");
    EXPECT_EQ(run.status, PlayStatus::Playable) << run.out << run.err;
    EXPECT_NE(run.out.find("Popup GUIPopupDefeatPedestrian\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Revived for coins"), std::string::npos) << run.out;
    const std::string last = LastLine(run.out);
    EXPECT_EQ(last.rfind("level 34  ", 0), 0u) << last;
    EXPECT_NE(last.find("  Playable  "), std::string::npos) << last;
}

// Levels 35 and 36: each light shows its phase and countdown, the school bus its arms.
TEST_F(PlayCommandTest, LightsCountDownAndTheBusShowsItsArms) {
    const Outcome lights = Play(35, "wait 2.5\n");
    EXPECT_TRUE(std::regex_search(lights.out, std::regex("Tral at 0 1 look Left goal None  light green [1-4]\n")))
        << lights.out;
    const Outcome bus = Play(36, "wait 6\n");
    EXPECT_NE(bus.out.find("CarB_SB at 3 3 look Up goal F  arms 2 0 out\n"), std::string::npos) << bus.out;
    EXPECT_NE(bus.out.find("light red"), std::string::npos) << bus.out;
}

}  // namespace
}  // namespace Trevalo

namespace Trevalo {
namespace {

// Level 32: the car leaving up the left lane drives through the lucky box and collects it; the
// level waits on the box's popup until its button pays the reward.
TEST_F(PlayCommandTest, ALeavingCarCollectsTheLuckyBoxAndItsPopupPays) {
    const Outcome run = Play(32, "1 8\nwait 3\nui\npress NextButton\n");
    EXPECT_NE(run.out.find("B Lbx at 1 2 look Up goal F  timer"), std::string::npos) << run.out;
    const std::size_t pending = run.out.find("level 32  lives 3  coins 40  LuckyBoxPendingReward");
    ASSERT_NE(pending, std::string::npos) << run.out << run.err;
    const std::size_t popup = run.out.find("Popup GUIPopupLuckyBox\n  button NextButton\n", pending);
    ASSERT_NE(popup, std::string::npos) << run.out;
    const std::size_t pressed = run.out.find("Pressed NextButton\n", popup);
    ASSERT_NE(pressed, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("level 32  lives 3  coins 140  Playable", pressed), std::string::npos) << run.out;
}

}  // namespace
}  // namespace Trevalo
