#include <gtest/gtest.h>

#include <string>

#include "App/Trevalo/PlayCommand.h"
#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "tests/App/OfflineRun.h"

namespace Trevalo {
namespace {

// An open popup covers everything under it: the terminal's presses and its shop and garage
// verbs go through the same touch a player's finger makes, so nothing under it is pressed.
class PlayCoverTest : public OfflineRun {
protected:
    std::string Play(const std::string& script) { return RunPlay(script).out; }
    // Level 1 won from a fresh start, then the save raised to `level` with the features up to it
    // seen; the daily gift's calendar still opens first.
    void Prepare(int32_t level) {
        const std::string first = PlayLevelOne("0 1\n2 1\npress ButtonNext\nquit\n");
        ASSERT_NE(first.find("Lobby  level 2"), std::string::npos) << first;
        if (level <= 2) return;
        MoneyTypeExtension::Currencies();
        DataTrevalo document;
        ASSERT_TRUE(document.TryJsonString(Stored()));
        document.statistics->SetLong("levelsProgression", level);
        const FeatureType seen = FeatureType::DailyReward | FeatureType::Garage | FeatureType::BonusHint | FeatureType::BonusSiren |
                                 FeatureType::OfferNoAds | FeatureType::BoosterSpeed | FeatureType::PlayerProfile |
                                 FeatureType::FortuneWheel | FeatureType::DailyQuests | FeatureType::RaceChallenge |
                                 FeatureType::OfferStarter;
        document.statistics->SetFeatures("seenFeature", seen);
        document.statistics->SetFeatures("guidedFeature", seen);
        Store(document.ToJsonString());
    }
    // The saved coins set to `coins` between runs.
    void StoreCoins(int32_t coins) {
        MoneyTypeExtension::Currencies();
        DataTrevalo document;
        ASSERT_TRUE(document.TryJsonString(Stored()));
        SetCoins(document, coins);
        Store(document.ToJsonString());
    }
    // Six taps on level 4's lower left car, which stands behind the upper one: lost for moves.
    static constexpr const char* Lose = "0 3\n0 3\n0 3\n0 3\n0 3\n0 3\n";
    // How often `part` stands in the text.
    static int32_t Count(const std::string& text, const std::string& part) {
        int32_t count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
        return count;
    }
};

// Every button of the screen and the HUD in the first view drawn after `from` lies under the popup.
void EveryButtonBelowIsCovered(const std::string& text, std::size_t from) {
    std::size_t at = text.find("\nScreen ", from);
    ASSERT_NE(at, std::string::npos) << text.substr(from);
    std::size_t buttons = 0;
    for (++at; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (!line.starts_with("  ") && !line.starts_with("Screen ") && !line.starts_with("HUD ")) break;
        if (line.starts_with("  button ")) {
            EXPECT_NE(line.find(" covered"), std::string::npos) << line;
            ++buttons;
        }
        at = end == std::string::npos ? text.size() : end + 1;
    }
    EXPECT_GE(buttons, 7u) << text.substr(from);
}

// The settings popup over the shop tab: neither the tab bar nor the shop's items take a press,
// and the bank stays as it was; once the popup is closed the same buy goes through.
TEST_F(PlayCoverTest, TheSettingsPopupOverTheShopTabLetsNoPressThrough) {
    Prepare(2);
    const int32_t coins = Coins();
    ASSERT_GE(coins, 0);
    const std::string text = Play("press TabShop\npress ButtonSettings\npress TabShop\nbuy tv_coins_small\ngift\n"
                                  "convert coins_to_hints\nquit\n");
    const std::size_t shown = text.find("Pressed ButtonSettings\n");
    ASSERT_NE(shown, std::string::npos) << text;
    EveryButtonBelowIsCovered(text, shown);
    std::size_t at = After(text, "TabShop is covered by GUIPopupSettings\n", shown);
    // Buy, gift and convert name the item's button and its cover as press does.
    at = After(text, "Buy is covered by GUIPopupSettings\n", at);
    at = After(text, "Claim is covered by GUIPopupSettings\n", at);
    After(text, "Convert is covered by GUIPopupSettings\n", at);
    EXPECT_EQ(text.find("Purchase tv_coins_small"), std::string::npos) << text;
    EXPECT_EQ(text.find("Gift gift_coins"), std::string::npos) << text;
    EXPECT_EQ(text.find("Conversion coins_to_hints"), std::string::npos) << text;
    EXPECT_EQ(Coins(), coins);

    const std::string closed = Play("press TabShop\npress ButtonSettings\npress ButtonBack\nbuy tv_coins_small\nquit\n");
    EXPECT_NE(closed.find("Purchase tv_coins_small: granted 500 Coins\n"), std::string::npos) << closed;
    EXPECT_EQ(Coins(), coins + 500);
}

// The garage's information popup covers the cards: the vehicle is not bought.
TEST_F(PlayCoverTest, TheGarageInfoPopupCoversTheCards) {
    Prepare(4);
    Play("daily claim\nwait 3\npress ButtonBack\nquit\n");
    const int32_t coins = Coins();
    ASSERT_GE(coins, 100);
    const std::string text = Play("tab garage\npress ButtonInfo\ngarage buy YellowSedan\nquit\n");
    const std::size_t shown = text.find("Pressed ButtonInfo\n");
    ASSERT_NE(shown, std::string::npos) << text;
    EXPECT_NE(text.find("Popup GUIPopupInfoGarage\n", shown), std::string::npos) << text.substr(shown);
    After(text, "YellowSedan's card is covered by GUIPopupInfoGarage\n", shown);
    EXPECT_EQ(text.find("Opened YellowSedan"), std::string::npos) << text;
    EXPECT_EQ(Coins(), coins);
}

// The race popup covers the lobby's HUD: its offer buttons open nothing.
TEST_F(PlayCoverTest, TheRacePopupCoversTheLobbyHud) {
    Prepare(11);  // the starter offer opens at level 11
    const std::string text = Play("daily claim\nwait 3\npress ButtonBack\npress FeatureRace\npress ButtonOfferStarter\n"
                                  "press ButtonOfferNoAds\nui\nquit\n");
    const std::size_t shown = text.find("Pressed FeatureRace\n");
    ASSERT_NE(shown, std::string::npos) << text;
    EveryButtonBelowIsCovered(text, shown);
    std::size_t covered = After(text, "ButtonOfferStarter is covered by GUIPopupRace\n", shown);
    covered = After(text, "ButtonOfferNoAds is covered by GUIPopupRace\n", covered);
    EXPECT_NE(text.find("Popup GUIPopupRace\n", covered), std::string::npos) << text.substr(covered);
    EXPECT_EQ(text.find("GUIPopupBundleStarter"), std::string::npos) << text;
    EXPECT_EQ(text.find("GUIPopupBundleNoAds"), std::string::npos) << text;
}

// In a level the settings popup covers the game screen: the shop verbs open no shop layer over
// it and the garage verbs reach no garage; nothing is paid or granted. The popup's own Restart
// still restarts, and with no popup open a buy opens the layer as a top-up does.
TEST_F(PlayCoverTest, TheSettingsPopupInALevelLetsNoShopOrGarageThrough) {
    Prepare(4);
    const int32_t coins = Coins();
    ASSERT_GE(coins, 100);
    const std::string text = RunPlay("0 1\npress ButtonSettings\nbuy tv_coins_small\ngift\nconvert coins_to_hints\n"
                                     "garage buy YellowSedan\ngarage equip WhiteSedan\nui\nrestart\nquit\n",
                                     4)
                                 .out;
    std::size_t at = After(text, "Pressed ButtonSettings\n", 0);
    EXPECT_EQ(Count(text, "No shop to open here: covered by GUIPopupSettings\n"), 3) << text;
    at = After(text, "No garage to open here: covered by GUIPopupSettings\n", at);
    at = After(text, "No garage to open here: covered by GUIPopupSettings\n", at + 1);
    at = After(text, "Layers open: GUIAudioAdsLayer, GUILayerDev\n", at);
    at = After(text, "Popup GUIPopupSettings\n", at);
    // The popup's Restart brings the board back at its full moves.
    After(text, "level 4  moves 6  coins 10  Playable", at);
    for (const char* granted : {"Purchase ", "Gift gift_coins", "Conversion ", "Opened YellowSedan"})
        EXPECT_EQ(text.find(granted), std::string::npos) << granted << "\n" << text;
    EXPECT_EQ(Coins(), coins);

    const std::string open = RunPlay("buy tv_coins_small\nquit\n", 4).out;
    EXPECT_NE(open.find("Purchase tv_coins_small: granted 500 Coins\n"), std::string::npos) << open;
    EXPECT_NE(open.find("The shop layer closes 1.5 s after the purchase\n"), std::string::npos) << open;
    EXPECT_EQ(Coins(), coins + 500);
}

// The lobby's arrival shows the daily gift popup: the shop tab, the settings button and the
// garage under it are covered, so nothing is bought, granted, restored or shown in its place.
TEST_F(PlayCoverTest, TheDailyGiftPopupOfTheArrivalCoversTheShopTabAndTheSettings) {
    Prepare(4);
    const int32_t coins = Coins();
    const std::string text = Play("buy tv_coins_small\ngift\nconvert coins_to_hints\nrestore\ngarage unlock BlueSedan\nui\nquit\n");
    std::size_t at = After(text, "TabShop is covered by GUIPopupDailyGift\n", 0);
    at = After(text, "TabShop is covered by GUIPopupDailyGift\n", at + 1);
    at = After(text, "TabShop is covered by GUIPopupDailyGift\n", at + 1);
    at = After(text, "ButtonSettings is covered by GUIPopupDailyGift\n", at);
    at = After(text, "No vehicle unlock popup: covered by GUIPopupDailyGift\n", at);
    After(text, "Popup GUIPopupDailyGift\n", at);
    for (const char* shown : {"The shop tab does not open", "Restore:", "GUIPopupSettings", "GUIPopupVehicleUnlock"})
        EXPECT_EQ(text.find(shown), std::string::npos) << shown << "\n" << text;
    EXPECT_EQ(Coins(), coins);
}

// The meet popup of the arrival stays over the lobby: restore presses no settings button under
// it and no unlock popup replaces it.
TEST_F(PlayCoverTest, TheMeetPopupStaysThroughRestoreAndUnlock) {
    Prepare(4);
    const std::string text = Play("daily claim\nwait 3\nrestore\ngarage unlock BlueSedan\nui\nquit\n");
    std::size_t at = After(text, "Popup GUIPopupMeetVehicle\n", 0);
    at = After(text, "ButtonSettings is covered by GUIPopupMeetVehicle\n", at);
    at = After(text, "No vehicle unlock popup: covered by GUIPopupMeetVehicle\n", at);
    After(text, "Popup GUIPopupMeetVehicle\n", at);
    EXPECT_EQ(text.find("Vehicle unlock popup shows"), std::string::npos) << text;
    EXPECT_EQ(text.find("Restore:"), std::string::npos) << text;
}

// The shop layer opened by a garage buy short of coins covers the lobby under it while it is
// shown: the tab bar takes no press, but the layer's gift grants and is confirmed above it.
// Once closed, the tabs are reached again.
TEST_F(PlayCoverTest, TheOpenShopLayerCoversTheLobbyUntilClosed) {
    Prepare(4);
    const std::string arrival = Play("daily claim\nwait 3\npress ButtonBack\nquit\n");
    ASSERT_NE(arrival.find("Popup GUIPopupMeetVehicle\n"), std::string::npos) << arrival;
    StoreCoins(0);
    const std::string text = Play("tab garage\ngarage buy YellowSedan\npress TabMap\nui\ngift\npress ButtonClose\npress TabMap\nquit\n");
    std::size_t at = After(text, "YellowSedan costs 100 Coins: not enough in the bank; the shop opens\n", 0);
    at = After(text, "TabMap is covered by GUIShopLayer\n", at);
    at = After(text, "Layer GUIShopLayer\n", at);
    EveryButtonBelowIsCovered(text, at);
    at = After(text, "Gift gift_coins: granted 50 Coins\n", at);
    at = After(text, "Pressed ButtonClose\n", at);
    After(text, "Pressed TabMap\n", at);
    EXPECT_EQ(Coins(), 50);
}

// The shop layer opened over a popup does not offer its gift: its presentation would replace
// the popup. Over the lost level the revive it offered is still there once the layer is closed;
// over the lobby's meet popup the popup stays. Nothing is granted.
TEST_F(PlayCoverTest, TheShopLayerOverAPopupOffersNoGiftAndLeavesThePopup) {
    Prepare(4);
    const int32_t coins = Coins();
    ASSERT_GE(coins, 50);
    const std::string lost =
        RunPlay(std::string(Lose) + "press TopupCoins\ngift\nwait 3\nui\npress ButtonClose\nrevive coins\nquit\n", 4).out;
    std::size_t at = After(lost, "Pressed TopupCoins\n", 0);
    at = After(lost, "Gift gift_coins: not offered over GUIPopupDefeatMoves\n", at);
    at = After(lost, "Layer GUIShopLayer\n", at);
    at = After(lost, "Popup GUIPopupDefeatMoves\n", at);
    at = After(lost, "Pressed ButtonClose\n", at);
    After(lost, "Revived for coins", at);
    EXPECT_EQ(lost.find("Gift gift_coins: granted"), std::string::npos) << lost;
    EXPECT_EQ(lost.find("  gift gift_coins"), std::string::npos) << lost;
    EXPECT_EQ(Coins(), coins - 50);

    StoreCoins(0);
    const std::string meet = Play("daily claim\nwait 3\npress ButtonBuy\ngift\nwait 3\nui\nquit\n");
    at = After(meet, "Pressed ButtonBuy\n", 0);
    at = After(meet, "Layer GUIShopLayer\n", at);
    at = After(meet, "Gift gift_coins: not offered over GUIPopupMeetVehicle\n", at);
    After(meet, "Popup GUIPopupMeetVehicle\n", at);
    EXPECT_EQ(meet.find("Gift gift_coins: granted"), std::string::npos) << meet;
    EXPECT_EQ(Coins(), 50);  // the daily gift's coins alone
}

// The wait shown over a purchase covers the shop tab and the tab bar until the store answers:
// the second Buy, the tab and a context popup by code are refused, naming it, and the one
// purchase succeeds once.
TEST_F(PlayCoverTest, TheWaitOverAPurchaseCoversTheShopTabUntilTheStoreAnswers) {
    Prepare(4);
    Play("daily claim\nwait 3\npress ButtonBack\nquit\n");
    const int32_t coins = Coins();
    const std::string text = Play("tab shop\npress Buy\npress Buy\npress TabMap\ntasks context PassLevelMain\nwait 2\nanalytics\nquit\n");
    std::size_t at = After(text, "Pressed Buy\n", 0);
    at = After(text, "Layers open: GUIAudioAdsLayer, GUILayerDev, GUIServerLayer\n", at);
    EveryButtonBelowIsCovered(text, at);
    at = After(text, "Buy is covered by GUIServerLayer\n", at);
    at = After(text, "TabMap is covered by GUIServerLayer\n", at);
    at = After(text, "No context popup: covered by GUIServerLayer\n", at);
    After(text, "shop_purchase source=main_menu_button trigger=user_action product_key=tv_coins_small status=success", at);
    EXPECT_EQ(text.find("status=fail"), std::string::npos) << text;
    EXPECT_EQ(Count(text, "bus shop_purchase "), 1) << text;
    EXPECT_EQ(Coins(), coins + 500);
}

// In a lost level the wait stands over the shop layer the defeat popup's top-up opened: its Buy
// pressed again is covered, and the coins come once.
TEST_F(PlayCoverTest, TheWaitOverAPurchaseCoversTheShopLayerInALevel) {
    Prepare(4);
    const int32_t coins = Coins();
    const std::string text = RunPlay(std::string(Lose) + "press TopupCoins\npress Buy\npress Buy\nwait 3\nquit\n", 4).out;
    std::size_t at = After(text, "Pressed TopupCoins\n", 0);
    at = After(text, "Pressed Buy\n", at);
    at = After(text, "Layers open: GUIAudioAdsLayer, GUILayerDev, GUIShopLayer, GUIServerLayer\n", at);
    After(text, "Buy is covered by GUIServerLayer\n", at);
    EXPECT_EQ(Count(text, "Pressed Buy\n"), 1) << text;
    EXPECT_EQ(Coins(), coins + 500);
}

// The context popup, shown by code, is not shown over another view: over the shop layer and
// over the defeat popup it says what covers the screen, and the revive is still there after.
TEST_F(PlayCoverTest, TheContextPopupIsNotShownOverAnotherView) {
    Prepare(4);
    const std::string text = RunPlay(std::string(Lose) +
                                         "press TopupCoins\ntasks context PassLevelMain\npress ButtonClose\n"
                                         "tasks context PassLevelMain\nui\nrevive coins\nquit\n",
                                     4)
                                 .out;
    std::size_t at = After(text, "Pressed TopupCoins\n", 0);
    at = After(text, "No context popup: covered by GUIShopLayer\n", at);
    at = After(text, "Pressed ButtonClose\n", at);
    at = After(text, "No context popup: covered by GUIPopupDefeatMoves\n", at);
    at = After(text, "Popup GUIPopupDefeatMoves\n", at);
    After(text, "Revived for coins", at);
    EXPECT_EQ(text.find("Context tasks"), std::string::npos) << text;
    EXPECT_EQ(text.find("No defeat popup to revive from"), std::string::npos) << text;
}

}  // namespace
}  // namespace Trevalo
