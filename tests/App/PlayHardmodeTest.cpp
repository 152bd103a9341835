#include "App/Trevalo/PlayHardmode.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "App/Trevalo/PlayClock.h"
#include "App/Trevalo/PlayCommand.h"
#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Network/StandaloneManager.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Prefs/Prefs.h"
#include "tests/App/OfflineRun.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::DateTime;
using Quorvik::Engine::StandaloneManager;

constexpr const char* Start = "2026-01-01T09:00:00Z";

// Whole runs on a data folder prepared as a player at level 41 would leave it: the tutorial
// passed, every feature seen, today's daily gift taken, and the coins given.
class PlayHardmodeTest : public OfflineRun {
protected:
    std::string Run(const std::string& script) { return RunPlay(script, 0, Start).out; }
    void Prepare(int32_t coins) {
        Run("quit\n");
        MoneyTypeExtension::Currencies();
        DataTrevalo document;
        ASSERT_TRUE(document.TryJsonString(Stored()));
        SetCoins(document, coins);
        DateTime now;
        PlayClock::TryParseTime(Start, now);
        document.daily = std::make_shared<DataDaily>(1, 1, true, now, DataList<DataGiftMonth>());
        std::string text = document.ToJsonString();
        AtLevel(text, 41, FeaturesBut());
        SeasonOpened(text);
        Store(text);
    }
};

// The arrival offers the vehicle newly reached; its back button closes it.
constexpr const char* Arrive = "press ButtonBack\n";

}  // namespace

// Bought with coins, played and won: back on the tab the level is done, the reward bar one on,
// and the record holds the pass.
TEST_F(PlayHardmodeTest, ALevelBoughtPlayedAndWonIsDoneBackOnTheTab) {
    Prepare(500);
    const std::string text =
        Run(std::string(Arrive) + "tab hardmode\nhard open 1\nhard play 1\n2 1\n2 4\n0 3\npress ButtonNext\nwait 3\nrecord hardmode\nquit\n");
    std::size_t at = After(text, "Screen GUIScreenHardmode\nHard basic: levels 1-15, 15 to pass; reward 0/3 150 Coins\n"
                                 "  1 closed: 100 Coins\n  2 closed: 100 Coins\n  3 closed: 100 Coins\n  4 locked: Reach level 45\n",
                           0);
    at = After(text, "Bank  coins 400 ", at);
    at = After(text, "  1 open: play\n  2 closed: 100 Coins\n", at);
    at = After(text, "level 1  moves 8  ", at);
    at = After(text, "Completed\n", at);
    at = After(text, "Screen GUIScreenHardmode\nHard basic: levels 1-15, 14 to pass; reward 1/3 150 Coins\n  1 done\n", at);
    at = After(text, "{\"numberBasic\":1,", at);
    const std::string record = text.substr(at, text.find('\n', at) - at);
    EXPECT_NE(record.find("{\"setup\":1,\"number\":1,\"open\":true,\"pass\":true}"), std::string::npos) << record;
    EXPECT_NE(record.find("\"basicRewardProgress\":1,"), std::string::npos) << record;
    EXPECT_NE(Stored().find("\"levelsHard\":1"), std::string::npos);
}

// Hard level 2 plays the board of level 20, whose shortest win is ten taps: the row gives it
// the ten moves, so the win needs no extra moves.
TEST_F(PlayHardmodeTest, TheSecondLevelIsWonWithItsOwnMoves) {
    Prepare(500);
    const std::string text = Run(std::string(Arrive) + "tab hardmode\nhard open 2\nhard play 2\n" +
                                 "2 2\n7 2\n6 1\n3 3\n0 5\n0 1\n6 5\n1 6\n5 6\n3 7\npress ButtonNext\nwait 3\nquit\n");
    std::size_t at = After(text, "level 2  moves 10  ", 0);
    at = After(text, "Completed\n", at);
    EXPECT_EQ(text.find("Defeat", at - 200), std::string::npos) << text;
    After(text, "Screen GUIScreenHardmode\n", at);
}

// Short of coins the open button refuses and leads to the shop; the super track waits for
// ten basic wins; bad or misplaced commands are one line each.
TEST_F(PlayHardmodeTest, ShortMoneyLeadsToTheShopAndTheSuperTrackWaits) {
    Prepare(50);
    const std::string text =
        Run(std::string("hard basic\n") + Arrive + "tab hardmode\nhard open 1\npress ButtonClose\nhard open 4\nhard play 2\n" +
            "hard open x\nhard super\nhard open 1\nquit\n");
    std::size_t at = After(text, "Not on the hard-mode tab: tab hardmode\n", 0);
    at = After(text, "  1 closed: 100 Coins (can't pay)\n", at);
    at = After(text, "Shop layer  (press ButtonClose to close)\n", at);
    at = After(text, "Pressed ButtonClose\n", at);
    at = After(text, "Level 4 cannot be opened\n", at);
    at = After(text, "Level 2 is not open\n", at);
    at = After(text, "Bad hard command, use hard basic|super|open N|play N\n", at);
    at = After(text, "Hard super: locked, basic wins 0/10\n", at);
    After(text, "No level 1 on the super track\n", at);
    EXPECT_NE(Stored().find("\"levelsBasic\":[{\"setup\":1,\"number\":1,\"open\":false,\"pass\":false}"), std::string::npos);
}

}  // namespace Trevalo
