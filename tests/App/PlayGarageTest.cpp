#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "App/Trevalo/PlayCommand.h"
#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Runtime/Engine/Network/StandaloneManager.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Prefs/Prefs.h"
#include "tests/App/OfflineRun.h"

namespace Trevalo {
namespace {

// The garage tab and its popups in whole runs, from a data folder prepared at a level of the
// lobby with the tutorial passed and the garage's welcome seen.
class PlayGarageTest : public OfflineRun {
protected:
    std::string Play(const std::string& script) { return RunPlay(script).out; }
    // A new profile, then raised to the level with the welcomes of the lobby seen; the daily gift's
    // calendar still opens first while its day is to be claimed.
    void Prepare(int level) {
        Play("quit\n");
        std::string text = Stored();
        const std::string seen = Quorvik::Engine::EnumUtils::Name(FeatureType::Garage | FeatureType::DailyReward | FeatureType::RaceChallenge |
                                                                  FeatureType::PlayerProfile | FeatureType::FortuneWheel |
                                                                  FeatureType::DailyQuests);
        text = std::regex_replace(text, std::regex("\"levelsProgression\":1"),
                                  "\"tutorialPass\":true,\"seenFeature\":\"" + seen + "\",\"levelsProgression\":" + std::to_string(level));
        Store(text);
    }
};

TEST_F(PlayGarageTest, AVehicleBoughtAndEquippedOnItsCardIsWornByTheNextLevel) {
    Prepare(4);
    const std::string first = Play("daily claim\nwait 3\npress ButtonBack\ngarage buy YellowSedan\ngarage equip YellowSedan\ntab map\nplay\nquit\n");
    // The arrival presents the vehicle newly reached; closed, nothing is paid.
    const std::size_t meet =
        first.find("Popup GUIPopupMeetVehicle\n  mark vehicle YellowSedan shadow\n  model Mesh (2 materials)\n  button ButtonBuy \"Coins100\"\n");
    ASSERT_NE(meet, std::string::npos) << first;
    const std::size_t opened = first.find("Opened YellowSedan for 100 Coins\n", meet);
    ASSERT_NE(opened, std::string::npos) << first;
    EXPECT_NE(first.find("Garage  \"Equipped: 1\"\nSelected  \"Yellow sedan\"  model YellowSedan\nCollection\n"
                         "  WhiteSedan  \"White sedan\"  equipped  Unequip refused  Select\n"
                         "  YellowSedan  \"Yellow sedan\"  available selected  Equip  Select\n",
                         opened),
              std::string::npos)
        << first;
    EXPECT_NE(first.find("  BlueSedan  \"Locked\"  locked  Open \"Reach level 5\" InteractDisabled refused  Select refused\n", opened),
              std::string::npos);
    const std::size_t equipped = first.find("YellowSedan equipped; the cars wear it from the next level\n", opened);
    ASSERT_NE(equipped, std::string::npos) << first;
    EXPECT_NE(first.find("Garage  \"Equipped: 2\"\n", equipped), std::string::npos);
    const std::size_t wear = first.find("Cars wear ", equipped);
    ASSERT_NE(wear, std::string::npos) << first;
    EXPECT_NE(first.substr(wear, first.find('\n', wear) - wear).find("YellowSedan"), std::string::npos) << first;

    const std::string next = Play("garage\nquit\n");
    EXPECT_NE(next.find("  WhiteSedan (5)  equipped\n  YellowSedan (0)  equipped\n"), std::string::npos) << next;
    EXPECT_NE(next.find("coins 50"), std::string::npos);
}

TEST_F(PlayGarageTest, TheCardsRefuseWhatTheirVehiclesCannotDo) {
    Prepare(4);
    const std::string run = Play(
        "daily claim\nwait 3\npress ButtonBack\ngarage unequip WhiteSedan\ngarage buy BlueSedan\ngarage open InappSportCar\n"
        "ui\ngarage unlock RedSedan\npress ButtonClose\ngarage unlock RedSedan\nquit\n");
    const std::size_t refused = run.find("The garage needs at least one vehicle equipped\n");
    ASSERT_NE(refused, std::string::npos) << run;
    EXPECT_NE(run.find("Alert: Keep at least one vehicle equipped\n", refused), std::string::npos) << run;
    EXPECT_NE(run.find("BlueSedan is not open yet: after level 5\n"), std::string::npos) << run;
    // A bundle's vehicle sends the player to the shop.
    EXPECT_NE(run.find("InappSportCar is earned elsewhere: bundle Starter bought\n"), std::string::npos) << run;
    EXPECT_NE(run.find("Layers open: GUIAudioAdsLayer, GUILayerDev, GUIShopLayer"), std::string::npos);
    // The open shop layer would cover the popup: it shows once the layer is closed.
    const std::size_t covered = run.find("No vehicle unlock popup: covered by GUIShopLayer\n");
    ASSERT_NE(covered, std::string::npos) << run;
    EXPECT_NE(run.find("Vehicle unlock popup shows RedSedan\n", covered), std::string::npos) << run;
    EXPECT_NE(run.find("Popup GUIPopupVehicleUnlock\n  mark vehicle RedSedan shadow\n  button ButtonBack \"Back\"\n"),
              std::string::npos)
        << run;
}

// Three vehicles reached at once: the meet popup presents the last; short of its coins, its buy
// button opens the shop layer and the popup stays.
TEST_F(PlayGarageTest, TheMeetPopupSendsAShortPlayerToTheShop) {
    Prepare(9);
    const std::string run = Play("daily claim\nwait 3\nui\npress ButtonBuy\nui\nquit\n");
    const std::size_t meet =
        run.find("Popup GUIPopupMeetVehicle\n  mark vehicle RedSedan shadow\n  model Mesh (2 materials)\n  button ButtonBuy \"Coins200\"\n");
    ASSERT_NE(meet, std::string::npos) << run;
    const std::size_t pressed = run.find("Pressed ButtonBuy\n", meet);
    ASSERT_NE(pressed, std::string::npos) << run;
    // The shop layer draws above the popup, which stays.
    const std::size_t layer = run.find("Layers open: GUIAudioAdsLayer, GUILayerDev, GUIShopLayer\nLayer GUIShopLayer\n", pressed);
    ASSERT_NE(layer, std::string::npos) << run;
    EXPECT_NE(run.find("Popup GUIPopupMeetVehicle", layer), std::string::npos) << run;
    EXPECT_NE(run.find("coins 150"), std::string::npos);
}

}  // namespace
}  // namespace Trevalo
