#include "App/Trevalo/PlayCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "App/Trevalo/PlayInput.h"
#include "Runtime/Engine/Locale/LocaleTable.h"
#include "Vantor/Frame/Loop/Player.h"
#include "tests/App/OfflineRun.h"

namespace Trevalo {
namespace {

struct Outcome {
    int status;
    std::string out;
};

// Whole `trevalo play` runs as a player meets the game: what each screen shows and says.
class PlayFlowTest : public OfflineRun {
protected:
    Outcome Play(int32_t level, const std::string& script, const std::string& device = "") {
        PlayCommand::Arguments arguments;
        arguments.level = level;
        arguments.device = device;
        const PlayRun run = RunPlay(std::move(arguments), script);
        return {run.status, run.out};
    }
    // A phone from the store in the given language: no debug build.
    std::string Phone(const std::string& language) {
        std::filesystem::create_directories(data);
        const auto path = data / ("phone-" + language + ".json");
        std::ifstream shipped(std::string(TREVALO_FIXTURES) + "/vantor/device-android.json");
        std::stringstream text;
        text << shipped.rdbuf();
        std::string profile = text.str();
        const std::string from = "\"systemLanguage\": \"German\"";
        const std::size_t at = profile.find(from);
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos) profile.replace(at, from.size(), "\"systemLanguage\": \"" + language + "\"");
        std::ofstream(path) << profile;
        return path.string();
    }
    static std::size_t Count(const std::string& text, const std::string& part) {
        std::size_t count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
        return count;
    }
    static void NoMarker(const Outcome& run) {
        EXPECT_EQ(run.out.find(Quorvik::Engine::LocaleTable::Undef), std::string::npos) << run.out;
    }
};

// Every screen, popup and HUD a first run opens shows its texts, never the undefined-text mark.
TEST_F(PlayFlowTest, NoScreenPopupOrHudShowsTheUndefinedText) {
    const Outcome first = Play(0, "ui\n0 1\n2 1\nui\npress ButtonNext\nui\nskip\nui\nnext\nsettings\nui\npress ButtonBack\n"
                                  "tab shop\nui\ntab leaderboard\nui\ntab map\nui\nplay\npress ButtonSettings\nui\n");
    NoMarker(first);
    After(first.out, "button ButtonNext \"Next\"", 0);
    const Outcome defeat = Play(4, "0 3\n0 3\n0 3\n0 3\n0 3\n0 3\nui\nwait 5\nui\n");
    NoMarker(defeat);
    EXPECT_EQ(defeat.status, PlayStatus::Defeated) << defeat.out;
    const Outcome lucky = Play(32, "1 8\nwait 3\nui\n");
    NoMarker(lucky);
    After(lucky.out, "Popup GUIPopupLuckyBox\n", 0);
}

// The first level's first win, piped as a player types it: the victory's buttons read as words.
TEST_F(PlayFlowTest, AFirstWinShowsTheVictoryButtonsLabels) {
    const Outcome run = Play(1, "0 1\n2 1\nui\n");
    NoMarker(run);
    const std::size_t popup = After(run.out, "Popup GUIPopupVictoryBoardNew\n", 0);
    After(run.out, "  button ButtonNext \"Next\"\n", popup);
}

// The retry label after the countdown is the language's word, not its key.
TEST_F(PlayFlowTest, TheDefeatPopupsRetryReadsAsAWord) {
    const Outcome run = Play(4, "0 3\n0 3\n0 3\n0 3\n0 3\n0 3\nwait 6\nui\n");
    EXPECT_EQ(run.out.find("button_retry"), std::string::npos) << run.out;
    After(run.out, "button ButtonRetry \"Retry\"", 0);
}

// With no ad to show, the lucky box's multiply button refuses and the flow controller's alert
// says why, once.
TEST_F(PlayFlowTest, ARefusedMultiplyWithNoAdTellsTheAlertOnce) {
    const Outcome run = Play(32, "ads none\n1 8\nwait 3\npress MultiplyButton\npress MultiplyButton\n");
    const std::size_t pressed = After(run.out, "Pressed MultiplyButton refused\n", 0);
    After(run.out, "Alert: No video available, try again later\n", pressed);
    // The second press while the first alert is on show adds none.
    EXPECT_EQ(Count(run.out, "Alert: "), 1u) << run.out;
}

// On a store phone the greeting runs before the player's first touch: its bubble is told, the
// first tap goes on, and the hand then marks the car to send off.
TEST_F(PlayFlowTest, OnAStorePhoneTheGreetingRunsBeforeTheFirstTouch) {
    const Outcome run = Play(1, "0 1\nwait 1\n2 1\nwait 3\n", Phone("German"));
    const std::size_t greeting = After(run.out, "Tutorial: Welcome! Tap the vehicles to clear the road.\n", 0);
    After(run.out, "  a tap anywhere goes on\n", greeting);
    // Before the first tap's drawing: the level's first drawing already has it.
    EXPECT_LT(greeting, run.out.find("A CarS at 0 1 look Up goal F  left")) << run.out;
    After(run.out, "B CarS at 2 1 look Down goal F  <- tap here\n", greeting);
    EXPECT_EQ(run.status, PlayStatus::Completed) << run.out;
}

TEST_F(PlayFlowTest, TheGreetingSpeaksThePhonesLanguage) {
    const Outcome run = Play(1, "quit\n", Phone("French"));
    After(run.out, "Tutorial: Bienvenue ! Touchez les véhicules pour libérer la route.\n", 0);
}

// Level 32 counts lives: each tap on the blocked bus costs one, and the game screen's hearts
// empty one by one; out of lives, the popup offers what its own descriptions say, one heart.
TEST_F(PlayFlowTest, ALivesLevelsHeartsEmptyAndItsRevivesGiveAHeart) {
    const Outcome run = Play(32, "ui\n2 2\nui\n2 2\n2 2\nrevive tickets\n");
    std::size_t at = 0;
    EXPECT_EQ(run.out.find("  mark Stage"), std::string::npos) << run.out;
    at = After(run.out, "Screen GUIScreenGame\n  text TextLevel \"Level 32\"\n  text Heart \"HeartFull\"\n"
                        "  text Heart \"HeartFull\"\n  text Heart \"HeartFull\"\n", at);
    at = After(run.out, "level 32  lives 2", at);
    at = After(run.out, "  text Heart \"HeartFull\"\n  text Heart \"HeartFull\"\n  text Heart \"HeartEmpty\"\n", at);
    at = After(run.out, "Out of lives\n  revive coins    50 Coins, +1 Heart  ready\n"
                        "  revive tickets  1 Tickets or an ad, +1 Heart  ready\n", at);
    EXPECT_EQ(run.out.find("moves  ready"), std::string::npos) << run.out;
    // Without tickets the revive is an ad's.
    at = After(run.out, "Rewarded <reward_default+reward_postbid> shown\n", at);
    After(run.out, "Revived by an ad: bank ", at);
}

// A replay of level 5 from a save at level 25 is won as any level, and the saved level stays
// at 25: the next run's lobby is at 25, not 26.
TEST_F(PlayFlowTest, AReplayBelowTheSavedLevelLeavesIt) {
    Play(1, "quit\n");
    std::string text = Stored();
    AtLevel(text, 25, FeaturesBut());
    Store(text);
    const Outcome replay = Play(5, "4 2\n1 2\n2 4\n2 1\nwait 2\npress ButtonNext\npress ButtonSkip\nwait 2\nquit\n");
    ASSERT_EQ(replay.status, 0) << replay.out;
    std::size_t at = After(replay.out, "level 5  ", 0);
    at = After(replay.out, "Completed", at);
    const Outcome next = Play(0, "quit\n");
    EXPECT_NE(next.out.find("Lobby  level 25\n"), std::string::npos) << next.out;
    EXPECT_EQ(next.out.find("Lobby  level 26"), std::string::npos) << next.out;
}

// Level 27 has three stages: the game screen marks the passed ones complete, the one played
// current and the rest incomplete.
TEST_F(PlayFlowTest, AStagedLevelsIndicatorMarksItsStages) {
    const Outcome run = Play(27, "ui\n4 1\n0 2\n0 4\n4 4\nui\n");
    std::size_t at = After(run.out, "  mark Stage current\n  mark Stage incomplete\n  mark Stage incomplete\n", 0);
    at = After(run.out, "Stage 2 of 3\n", at);
    After(run.out, "  mark Stage complete\n  mark Stage current\n  mark Stage incomplete\n", at);
}

// Level 32's lucky box: play tells the factor under the swinging cursor; a multiply press there
// with the ad granted adds five times the box's coins.
TEST_F(PlayFlowTest, AMultiplyOnXFiveAddsFiveTimesTheBoxsCoins) {
    const Outcome run = Play(32, "1 8\nwait 3\nwait 1.4\npress MultiplyButton\nwait 2\n");
    std::size_t at = After(run.out, "level 32  lives 3  coins 40  LuckyBoxPendingReward", 0);
    at = After(run.out, "Lucky box  100 coins (press NextButton), cursor on x5: 500 coins for an ad (press MultiplyButton)\n"
                        "Pressed MultiplyButton\n", at);
    at = After(run.out, "Rewarded <reward_default+reward_postbid> shown\n", at);
    After(run.out, "level 32  lives 3  coins 540  Playable", at);
}

// Back in the lobby after level 2, level 3's gift box waits for the player and opens by itself
// once its time is out, into its one card.
TEST_F(PlayFlowTest, TheGiftBoxWaitsForThePlayerAndOpensByItself) {
    const Outcome run = Play(0, "0 1\n2 1\npress ButtonNext\nplay\n2 1\n0 3\npress ButtonNext\nwait 1\nwait 1.5\nskip\nnext\n");
    std::size_t at = After(run.out, "Lobby  level 3\n", 0);
    at = After(run.out, "Gift box (opens by itself in 2 s; skip opens it now)\n", at);
    at = After(run.out, "Gift box (opens by itself in 1 s; skip opens it now)\n", at);
    at = After(run.out, "Popup GUIPopupRewardMoney\n  text Header \"Coins\"\n  text Value \"50\"\n  button NextButton \"Next\"\n", at);
    at = After(run.out, "No gift box to skip\n", at);
    After(run.out, "Bank  coins 162  ", at);
    EXPECT_EQ(LastLine(run.out), "Lobby  level 3");
}

}  // namespace
}  // namespace Trevalo

namespace Trevalo {
namespace {

// Level 27 won by a player past the league's start: its reward is 9 coins and 3 cups. The
// victory's Multiply pays it times the shipped factor (2), once; the skip beside it pays it plain.
class PlayVictoryTest : public OfflineRun {
protected:
    static constexpr const char* Win = "4 1\n0 2\n0 4\n4 4\n0 1\n4 1\n0 4\n1 3\n4 0\n4 3\n";
    // A new data folder each time: the proposal's countdown lives in the prefs.
    void Prepare() {
        std::filesystem::remove_all(data);
        RunPlay("quit\n", 1);
        std::string save = Stored();
        AtLevel(save, 27, FeaturesBut());
        SeasonOpened(save);
        Store(save);
    }
};

TEST_F(PlayVictoryTest, MultiplyPaysTheRewardTimesTheShippedFactorAndSkipPaysItPlain) {
    struct Case {
        const char* press;
        int32_t coins;
        int32_t cups;
    };
    const Case cases[] = {{"press ButtonAds\n", 18, 6}, {"wait 3\npress ButtonSkip\n", 9, 3}};
    for (const Case& c : cases) {
        Prepare();
        const int32_t coins = Coins();
        const int32_t cups = Saved(MoneyType::Cups);
        const PlayRun run = RunPlay(std::string(Win) + c.press, 27);
        EXPECT_EQ(run.status, PlayStatus::Completed) << c.press << run.out;
        After(run.out, "Completed\nReward 9 Coins, 3 Cups", 0);
        EXPECT_EQ(Coins(), coins + c.coins) << c.press << run.out;
        EXPECT_EQ(Saved(MoneyType::Cups), cups + c.cups) << c.press << run.out;
    }
}

}  // namespace
}  // namespace Trevalo
