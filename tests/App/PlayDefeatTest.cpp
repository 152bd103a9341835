#include "App/Trevalo/PlayDefeat.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "App/Trevalo/PlayCommand.h"
#include "App/Trevalo/PlayInput.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Network/StandaloneManager.h"
#include "Vantor/Prefs/Prefs.h"
#include "tests/App/OfflineRun.h"

namespace Trevalo {
namespace {

// Level 4 through whole `trevalo play 4 --data DIR` runs: the lower car on the left stands behind
// the upper one, so six taps on it lose the level for moves; 0 1, 0 3, 3 4, 3 2 win it and the
// victory popup's Next books the win.
class PlayDefeatTest : public OfflineRun {
protected:
    static constexpr const char* Lose = "0 3\n0 3\n0 3\n0 3\n0 3\n0 3\n";
    static constexpr const char* Win = "0 1\n0 3\n3 4\n3 2\npress ButtonNext\n";

    using Outcome = PlayRun;
    Outcome Play(const std::string& script) { return RunPlay(script, 4); }
    // Past the interstitials' start level, so the retry's interstitial is due.
    void PastTheInterstitialsStart() {
        std::string text = Stored();
        const std::string progress = "\"levelsProgression\":1";
        ASSERT_NE(text.find(progress), std::string::npos) << text;
        text.replace(text.find(progress), progress.size(), "\"levelsProgression\":12");
        Store(text);
    }
};

TEST_F(PlayDefeatTest, ALevelLostForMovesCountsDownThenRetriesWithItsInterstitialAndIsWon) {
    ASSERT_EQ(Play("quit\n").status, PlayStatus::Playable);
    PastTheInterstitialsStart();
    const int32_t coins = Coins();
    const Outcome run = Play(std::string(Lose) + "retry\nwait 2\nwait 1\nwait 1\nwait 1\nwait 1\nretry\n" + Win);
    EXPECT_EQ(run.status, PlayStatus::Completed) << run.out;
    const std::string& out = run.out;
    std::size_t at = After(out, "level 4  moves 0  coins 10  Defeated", 0);
    at = After(out, "Popup GUIPopupDefeatMoves\n", at);
    at = After(out, "Out of moves\n  revive coins    50 Coins, +5 moves  ready\n", at);
    at = After(out, "  retry           shown soon  hidden\n", at);
    // Retry is pressable only once the countdown is over.
    at = After(out, "Retry is not ready: wait out the countdown\n", at);
    at = After(out, "  retry           in 3 s  refused\n", at);
    at = After(out, "  retry           in 2 s  refused\n", at);
    at = After(out, "  retry           in 1 s  refused\n", at);
    at = After(out, "  retry           the level from the start  ready\n", at);
    at = After(out, "Retry: the level starts again\n", at);
    at = After(out, "Interstitial <inter_default+inter_postbid> shown\n", at);
    at = After(out, "level 4  moves 6  coins 10  Playable", at);
    // Past level 10 the league runs: the win's cups go to its board.
    After(out, "Completed\nReward 10 Coins, 1 Cups\n", at);
    EXPECT_EQ(Coins(), coins + 10);
}

TEST_F(PlayDefeatTest, ACoinReviveContinuesTheLevelAndTheSavedBankShowsTheSpentAndEarnedCoins) {
    ASSERT_EQ(Play("quit\n").status, PlayStatus::Playable);
    const int32_t coins = Coins();
    ASSERT_GE(coins, 50);
    const Outcome run = Play(std::string(Lose) + "revive\nrevive coins\n" + Win);
    EXPECT_EQ(run.status, PlayStatus::Completed) << run.out;
    std::size_t at = After(run.out, "Out of moves\n", 0);
    at = After(run.out, "Revive needs coins or tickets\n", at);
    at = After(run.out, "Revived for coins: bank " + std::to_string(coins) + " Coins", at);
    at = After(run.out, "level 4  moves 5  coins 10  Playable", at);
    After(run.out, "Completed\nReward 10 Coins\n", at);
    EXPECT_EQ(Coins(), coins - 50 + 10);
}

// The open defeat popup covers the game screen: ui marks the screen's buttons, a press on one
// names what covers it and presses nothing, and the popup still revives the level.
TEST_F(PlayDefeatTest, TheDefeatPopupCoversTheScreensButtonsAndStillRevives) {
    const Outcome run = Play(std::string(Lose) + "ui\npress ButtonSettings\nui\nrevive coins\n");
    EXPECT_EQ(run.status, PlayStatus::Playable) << run.out;
    std::size_t at = After(run.out, "Popup GUIPopupDefeatMoves\n", 0);
    at = After(run.out, "  button ButtonSettings covered\n", at);
    at = After(run.out, "ButtonSettings is covered by GUIPopupDefeatMoves\n", at);
    at = After(run.out, "Popup GUIPopupDefeatMoves\n", at);
    at = After(run.out, "Revived for coins", at);
    After(run.out, "level 4  moves 5  coins 10  Playable", at);
    EXPECT_EQ(run.out.find("Pressed ButtonSettings"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("GUIPopupSettings"), std::string::npos) << run.out;
    // The popup's own buttons are not covered.
    EXPECT_EQ(run.out.find("  button ButtonBuy covered"), std::string::npos) << run.out;
}

// The defeat popup's top-up opens the shop layer over it, which covers the popup while it is
// shown: its buy and the revive verb are refused, naming the layer, and nothing is paid. Closed,
// the revive goes through; restart never reaches the settings button under the popup.
TEST_F(PlayDefeatTest, TheShopLayerOverTheDefeatPopupCoversItUntilClosed) {
    ASSERT_EQ(Play("quit\n").status, PlayStatus::Playable);
    // The top-up shows once the tutorial is passed.
    std::string text = Stored();
    Replace(text, "\"statistics\":{", "\"statistics\":{\"tutorialPass\":true,");
    Store(text);
    const int32_t coins = Coins();
    ASSERT_GE(coins, 50);
    const Outcome run = Play(std::string(Lose) + "restart\npress TopupCoins\npress ButtonBuy\nrevive coins\npress ButtonClose\nrevive coins\n");
    std::size_t at = After(run.out, "Popup GUIPopupDefeatMoves\n", 0);
    at = After(run.out, "ButtonSettings is covered by GUIPopupDefeatMoves\n", at);
    at = After(run.out, "Pressed TopupCoins\n", at);
    at = After(run.out, "ButtonBuy is covered by GUIShopLayer\n", at);
    at = After(run.out, "ButtonBuy is covered by GUIShopLayer\n", at + 1);
    at = After(run.out, "Pressed ButtonClose\n", at);
    at = After(run.out, "Revived for coins: bank " + std::to_string(coins) + " Coins", at);
    After(run.out, "level 4  moves 5  coins 10  Playable", at);
    EXPECT_EQ(run.out.find("Revive for coins is not on the popup"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("No game screen to restart from"), std::string::npos) << run.out;
    EXPECT_EQ(Coins(), coins - 50);
}

// Without tickets the ticket button plays the rewarded ad, which revives as well.
TEST_F(PlayDefeatTest, ATicketOrAdReviveContinuesTheLevel) {
    const Outcome run = Play(std::string(Lose) + "revive tickets\n" + Win);
    EXPECT_EQ(run.status, PlayStatus::Completed) << run.out;
    std::size_t at = After(run.out, "Rewarded <reward_default+reward_postbid> shown\n", 0);
    at = After(run.out, "Revived by an ad", at);
    After(run.out, "level 4  moves 5  coins 10  Playable", at);
}

// The lose-screen offer, on as shipped, shows on the moves popup; bought there, it grants its
// contents and revives with the shipped bonus: 5 moves.
TEST_F(PlayDefeatTest, TheLoseScreenOffersReviveLeavesTheLevelPlayableWithFiveMoves) {
    ASSERT_EQ(Play("quit\n").status, PlayStatus::Playable);
    const int32_t coins = Coins();
    ASSERT_EQ(coins, 100);
    const Outcome run = Play(std::string(Lose) + "buy tv_lose_screen_offer\n");
    EXPECT_EQ(run.status, PlayStatus::Playable) << run.out;
    std::size_t at = After(run.out, "level 4  moves 0  coins 10  Defeated", 0);
    at = After(run.out, "Popup GUIPopupDefeatMoves\n", at);
    at = After(run.out, "  offer           tv_lose_screen_offer  1,000 Coins + 1 Hints + 1 Sirens  2.99 USD, was 5.98 USD  Buy ready\n", at);
    at = After(run.out, "Purchase tv_lose_screen_offer: granted 1,000 Coins + 1 Hints + 1 Sirens\n", at);
    at = After(run.out, "Bank: 1,100 Coins + 2 Hints + 2 Sirens\n", at);
    After(run.out, "level 4  moves 5  coins 10  Playable", at);
    EXPECT_EQ(Coins(), coins + 1000);
    EXPECT_EQ(Saved(MoneyType::Hints), 2);
}

// Short coins: the refused buy button sends the player to the shop and the popup stays.
TEST_F(PlayDefeatTest, ShortCoinsOpenTheShopAndKeepThePopup) {
    ASSERT_EQ(Play("quit\n").status, PlayStatus::Playable);
    const int32_t coins = Coins();
    ASSERT_EQ(coins, 100);
    const Outcome spent = Play(std::string(Lose) + "revive coins\n" + Lose + "revive coins\n" + Lose + "revive coins\nui\n");
    EXPECT_NE(spent.out.find("Revive for coins refused: short of coins, the shop opens\n"), std::string::npos) << spent.out;
    EXPECT_NE(spent.out.find("Layers open: GUIAudioAdsLayer, GUILayerDev, GUIShopLayer\n"), std::string::npos) << spent.out;
    EXPECT_EQ(spent.status, PlayStatus::Defeated);
    EXPECT_EQ(Coins(), coins - 100);
}

// Short of the revive price the shop layer opens over the popup; a pack bought there closes it
// after its delay and the revive goes through.
TEST_F(PlayDefeatTest, APackBoughtInTheShopLayerPaysTheRevive) {
    ASSERT_EQ(Play("quit\n").status, PlayStatus::Playable);
    const int32_t coins = Coins();
    const Outcome run = Play(std::string(Lose) + "revive coins\n" + Lose + "revive coins\n" + Lose +
                             "revive coins\nbuy tv_coins_small\nrevive coins\n");
    std::size_t at = After(run.out, "Revive for coins refused: short of coins, the shop opens\n", 0);
    at = After(run.out, "Shop layer  (press ButtonClose to close)\n", at);
    at = After(run.out, "  tv_coins_small  500 Coins  0.99 USD  Buy ready\n", at);
    at = After(run.out, "Purchase tv_coins_small: granted 500 Coins\n", at);
    at = After(run.out, "The shop layer closes 1.5 s after the purchase\n", at);
    After(run.out, "Revived for coins", at);
    EXPECT_EQ(Coins(), coins - 150 + 500);
}

}  // namespace
}  // namespace Trevalo
