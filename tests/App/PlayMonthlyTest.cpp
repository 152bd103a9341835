#include "App/Trevalo/PlayMonthly.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "App/Trevalo/PlayClock.h"
#include "App/Trevalo/PlayCommand.h"
#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Runtime/Engine/Network/StandaloneManager.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Prefs/Prefs.h"
#include "tests/App/OfflineRun.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::StandaloneManager;

constexpr const char* Start = "2026-12-01T09:00:00Z";
constexpr long long StartSeconds = 1796115600;  // the start in whole seconds, on the fixture's UTC device
// The first monthly level's board and the second's, won by these taps.
constexpr const char* WinFirst = "0 1\n2 1\npress ButtonNext\nwait 2\n";
constexpr const char* WinSecond = "2 1\n0 3\npress ButtonNext\nwait 2\n";

// Whole runs on a data folder prepared as a player at level 15 would leave it: the tutorial
// passed, every feature seen and the monthly migration done, the month "2026|12" begun at the
// start, today's daily gift waiting.
class PlayMonthlyTest : public OfflineRun {
protected:
    std::string Run(const std::string& script) { return RunPlay(script, 0, Start).out; }
    void Prepare(int free = 1, int bought = 2) {
        Run("quit\n");
        std::string text = Stored();
        AtLevel(text, 15, FeaturesBut(), ",\"claimedProgressGifts\":15");
        Replace(text, "\"monthly\":{\"currentMonth\":null,",
                "\"monthly\":{\"currentMonth\":{\"identifier\":\"2026|12\",\"dateBegin\":" + std::to_string(StartSeconds) +
                    ",\"dateFinish\":" + std::to_string(StartSeconds + 31 * 86400) +
                    ",\"progressPass\":0,\"progressMax\":10,\"isPassed\":false},");
        Replace(text, "\"playAttemptsFree\":1,\"playAttemptsBuy\":2,",
                "\"playAttemptsFree\":" + std::to_string(free) + ",\"playAttemptsBuy\":" + std::to_string(bought) + ",");
        SeasonOpened(text);
        Store(text);
    }
    // The daily gift and the progress-vehicle proposal that the arrival shows first.
    static std::string Arrive() { return "daily claim\nwait 3\npress ButtonBack\nwait 1\n"; }
};

}  // namespace

// A free level won moves the track one on; a bought one too, spending the last attempt, which
// starts the refill; an hour later play is back and both counts are refilled.
TEST_F(PlayMonthlyTest, PlayedAndBoughtLevelsMoveTheTrackAndTheRefillBringsPlayBack) {
    Prepare(1, 1);
    const std::string run = Run(Arrive() + "monthly\nmonthly play\n" + WinFirst + "monthly\nmonthly buy\n" + WinSecond +
                                "monthly\nclock +1h\nwait 1\nmonthly\nrecord monthly\nquit\n");
    std::size_t at = After(run, "Monthly 2026|12, 30d 23h left, levels 0/10, 1 free 1 bought\n", 0);
    at = After(run, "  > level 1 Coins10, Cups2, Monthly1\n", at);
    at = After(run, "bar 0.000  vehicle SnowCat\nbuttons play\n", at);
    at = After(run, "Completed\nReward ", at);
    at = After(run, "Monthly 2026|12, 30d 23h left, levels 1/10, 0 free 1 bought\n    -\n    level 1  done\n"
                    "  > level 2 Coins10, Cups2, Monthly1\n", at);
    at = After(run, "bar 0.033  vehicle SnowCat\nbuttons buy Coins30\n", at);
    at = After(run, "Completed\nReward ", at);
    at = After(run, "levels 2/10, 0 free 0 bought\n", at);
    at = After(run, "refill in ", at);
    EXPECT_TRUE(std::regex_match(LineFrom(run, at), std::regex(std::string("refill in ") + Span))) << LineFrom(run, at);
    at = After(run, "Clock 2026-12-01T10:", at);
    at = After(run, "levels 2/10, 1 free 2 bought\n", at);
    at = After(run, "  > level 3 Coins10, Cups2, Monthly1\n", at);
    at = After(run, "buttons play\n", at);
    at = After(run, "{\"currentMonth\":{\"identifier\":\"2026|12\"", at);
    const std::string record = run.substr(at, run.find('\n', at) - at);
    EXPECT_NE(record.find("\"playAttemptsFree\":1,\"playAttemptsBuy\":2"), std::string::npos) << record;
    EXPECT_NE(record.find("\"progressPass\":2"), std::string::npos) << record;
}

// The info popup comes back to the monthly popup; without a free attempt the level is offered
// for its price.
TEST_F(PlayMonthlyTest, TheInfoVisitComesBackAndWithoutAFreeAttemptTheLevelIsOfferedForItsPrice) {
    Prepare(0, 1);
    const std::string run = Run(Arrive() + "monthly\nmonthly info\nui\npress ButtonBack\nui\nmonthly\nquit\n");
    std::size_t at = After(run, "levels 0/10, 0 free 1 bought\n", 0);
    at = After(run, "Popup GUIPopupInfoMonthly\n", at);
    at = After(run, "Popup GUIPopupMonthly\n", at);
    After(run, "buttons buy Coins20\n", at);
}

// Away from the map the open challenge's button waits there: the line says where to go.
TEST_F(PlayMonthlyTest, AwayFromTheMapTheButtonIsSoughtThere) {
    Prepare();
    const std::string run = Run(Arrive() + "tab shop\nmonthly\nquit\n");
    const std::size_t at = After(run, "Screen GUIScreenShop", 0);
    After(run, "The monthly button is not on screen: tab map\n", at);
    EXPECT_EQ(run.find("opens later"), std::string::npos) << run;
}

TEST_F(PlayMonthlyTest, BadCommandsSaySo) {
    Prepare();
    const std::string run = Run("monthly bogus\nmonthly play now\nquit\n");
    EXPECT_NE(run.find("Bad monthly command, use monthly [play|buy|ads|claim|info]\n"), std::string::npos) << run;
}

}  // namespace Trevalo
