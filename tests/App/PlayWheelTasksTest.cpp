#include "App/Trevalo/PlayTasks.h"
#include "App/Trevalo/PlayWheel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "App/Trevalo/PlayClock.h"
#include "App/Trevalo/PlayCommand.h"
#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Runtime/Engine/Network/StandaloneManager.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Prefs/Prefs.h"
#include "tests/App/OfflineRun.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::StandaloneManager;

constexpr const char* Start = "2026-01-01T09:00:00Z";

// Whole runs on a data folder prepared as a player at level 10 would leave it: the tutorial
// passed and every feature seen.
class PlayWheelTasksTest : public OfflineRun {
protected:
    std::string Run(const std::string& script) { return RunPlay(script, 0, Start).out; }
    // With `tickets` in the bank and the tasks' record when given.
    void Prepare(int32_t tickets = 0, const std::shared_ptr<DataTasks>& tasks = nullptr) {
        Run("quit\n");
        std::string text = Stored();
        AtLevel(text, 10, FeaturesBut());
        if (tickets > 0) {
            const std::size_t currency = text.find("Tickets", text.find("valuesMoney"));
            const std::size_t precision = text.find("precision", currency);
            ASSERT_NE(precision, std::string::npos) << text;
            const std::size_t digits = text.find_first_of("0123456789", precision);
            text.replace(digits, text.find_first_not_of("0123456789", digits) - digits, std::to_string(tickets));
        }
        if (tasks) {
            const std::size_t from = text.find("\"tasks\":{");
            const std::size_t last = text.find("\"watchedTasksBonuses\":", from);
            ASSERT_NE(last, std::string::npos) << text;
            text.replace(from, text.find('}', last) + 1 - from, "\"tasks\":" + tasks->ToJsonString());
        }
        Store(text);
    }
};

}  // namespace

// A free spin banks its segment and counts the spin task; an hour of play later the wheel has
// a free spin again, and the record keeps the count and the sequence position.
TEST_F(PlayWheelTasksTest, AFreeSpinBanksItsSegmentAndRefillsAfterAnHour) {
    Prepare();
    const std::string text = Run("skip\nnext\nwait 3\ndaily claim\nwait 3\npress ButtonBack\nwheel\nwheel spin\npress ButtonBack\ntasks\npress ButtonBack\n"
                                 "clock +1h\nwait 1\nwheel\nrecord wheel\nquit\n");
    std::size_t at = After(text, "Wheel: 1 free\n", 0);
    at = After(text, "  Segment 5: 200 Coins\n", at);
    at = After(text, "Won segment 5: 200 Coins\n", at);
    at = After(text, "Wheel: next free in ", at);
    EXPECT_TRUE(std::regex_match(LineFrom(text, at), std::regex(std::string("Wheel: next free in ") + Span))) << LineFrom(text, at);
    at = After(text, "Tasks set 2, ends in ", at);
    EXPECT_TRUE(std::regex_search(LineFrom(text, at), std::regex(std::string("^Tasks set 2, ends in ") + Span + ", points ")))
        << LineFrom(text, at);
    at = After(text, "Spin the fortune wheel  1/1", at);
    at = After(text, "Wheel: 1 free\n", at);
    at = After(text, "\"countFree\":1", at);
    EXPECT_NE(text.find("\"sequenceFree\":1", at - 60), std::string::npos) << text;
}

// A free spin at 18:00, a run on a clock set back to 15:00, then a run at 18:10: the wheel has
// waited ten minutes, not three hours and ten, and has no free spin yet.
TEST_F(PlayWheelTasksTest, AClockSetBackAndForwardAgainDoesNotRefillTheWheel) {
    Prepare();
    const std::string spun = RunPlay("skip\nnext\nwait 3\ndaily claim\nwait 3\npress ButtonBack\nwheel\nwheel spin\n"
                                     "press ButtonBack\nquit\n", 0, "2026-01-01T18:00:00Z").out;
    After(spun, "Won segment ", 0);
    RunPlay("wait 3\nquit\n", 0, "2026-01-01T15:00:00Z");
    const std::string text = RunPlay("wheel\nquit\n", 0, "2026-01-01T18:10:00Z").out;
    EXPECT_EQ(text.find("Wheel: 1 free"), std::string::npos) << text;
    const std::size_t at = After(text, "Wheel: next free in ", 0);
    EXPECT_TRUE(std::regex_match(LineFrom(text, at), std::regex("Wheel: next free in (49|50)m \\d\\ds"))) << LineFrom(text, at);
}

// A free spin at 18:00, then a run on a clock set back to 15:00 that moves on 3 h 10 min inside
// the run, as an absence or as a clock step: the debt is paid first, so the wheel has waited ten
// minutes, as after a restart at 18:10, and nothing stays owed.
TEST_F(PlayWheelTasksTest, AClockSetBackAndForwardInsideARunDoesNotRefillTheWheel) {
    Prepare();
    RunPlay("skip\nnext\nwait 3\ndaily claim\nwait 3\npress ButtonBack\nwheel\nwheel spin\npress ButtonBack\nquit\n", 0,
            "2026-01-01T18:00:00Z");
    const std::string spun = Stored();
    ASSERT_NE(spun.find("\"countFree\":0"), std::string::npos) << spun;
    for (const char* step : {"away 3h10m", "clock +3h10m"}) {
        SCOPED_TRACE(step);
        Store(spun);
        const std::string text = RunPlay(std::string("wait 3\n") + step + "\nwheel\nquit\n", 0, "2026-01-01T15:00:00Z").out;
        EXPECT_EQ(text.find("Wheel: 1 free"), std::string::npos) << text;
        const std::size_t at = After(text, "Wheel: next free in ", 0);
        EXPECT_TRUE(std::regex_match(LineFrom(text, at), std::regex("Wheel: next free in (49|50)m \\d\\ds"))) << LineFrom(text, at);
        EXPECT_NE(Stored().find("\"clockBehind\":\"0:00:00:00.000\""), std::string::npos) << Stored();
    }
}

// A paid spin follows the paid script and is paid in tickets here; without them, and with no
// rewarded ad ready, the paid spin stays off and nothing is spent.
TEST_F(PlayWheelTasksTest, APaidSpinFollowsThePaidScript) {
    Prepare(5);
    const std::string text = Run("skip\nnext\nwait 3\ndaily claim\nwait 3\npress ButtonBack\nwheel\nwheel ad\nwheel ad\nrecord wheel\nquit\n");
    std::size_t at = After(text, "  Free spin ready, paid spin ready (tickets)\n", 0);
    at = After(text, "Won segment 3: 100 Coins\n", at);
    at = After(text, "Won segment 5: 200 Coins\n", at);
    After(text, "\"sequenceAds\":2", at);
}

// A paid spin by an ad closed before its reward spins nothing: the paid script stays where it
// was and the bank keeps its tickets and coins.
TEST_F(PlayWheelTasksTest, AnUnrewardedAdSpinsNothing) {
    Prepare();
    const std::string text = Run("skip\nnext\nwait 3\ndaily claim\nwait 3\npress ButtonBack\nads script rew_main dismiss\nads script rew_reserve dismiss\n"
                                 "ads script rew_postbid dismiss\nwait 5\nwheel\nrecord wheel\nwheel ad\nwait 3\nwheel\nrecord wheel\nquit\n");
    std::size_t at = After(text, "  Free spin ready, paid spin ready (ad)\n", 0);
    at = After(text, "{\"sequenceFree\":0,\"sequenceAds\":0,", at);
    at = After(text, "No spin\n", at);
    at = After(text, "Alert: Watch the whole video to get the reward\n", at);
    at = After(text, "Bank  coins 150  tickets 0 ", at);
    After(text, "{\"sequenceFree\":0,\"sequenceAds\":0,", at);
    EXPECT_EQ(text.find("Won segment"), std::string::npos) << text;
}

// Passed tasks are claimed for points on the bar, ready first; a chest that the points reach
// banks its money through its presentation and the popup comes back; the context popup lists
// the first task of each type asked for.
TEST_F(PlayWheelTasksTest, TasksAreClaimedForPointsAndChestsOpenAtTheirThreshold) {
    using Item = std::shared_ptr<DataTaskItem>;
    Prepare(0, std::make_shared<DataTasks>(
                   2, Quorvik::Engine::TimeTable::New(std::chrono::hours(24)), 0,
                   DataList<DataTaskItem>{Item(new DataTaskItem("d2_levels", 0, false)), Item(new DataTaskItem("d2_wheel", 1, false)),
                                          Item(new DataTaskItem("d2_cars", 0, false)), Item(new DataTaskItem("d2_earn_coins", 150, false))},
                   DataList<DataTaskGift>{}, 0));
    const std::string text = Run("skip\nnext\nwait 3\ndaily claim\nwait 3\npress ButtonBack\ntasks\ntasks claim 3\ntasks claim 1\ntasks claim 1\n"
                                 "tasks gift 1\nskip\nnext\nwait 3\ntasks\n"
                                 // The context popup is not shown over the tasks popup.
                                 "press ButtonBack\ntasks context EnterRace PassCar Nothing\ntasks context PassCar SpinFortuneWheel\nrecord tasks\nquit\n");
    std::size_t at = After(text, "Tasks set 2, ends in ", 0);
    at = After(text, "points 0/60\n  1. Spin the fortune wheel  1/1  +Points 15  claim\n  2. Earn coins  150/150  +Points 15  claim\n", at);
    at = After(text, "  Chest 1: 20 points, locked, 50 Coins\n", at);
    at = After(text, "Task 3 is not ready to claim\n", at);
    at = After(text, "points 15/60\n  1. Earn coins  150/150  +Points 15  claim\n", at);
    at = After(text, "  4. Spin the fortune wheel  1/1  +Points 15  claimed\n", at);
    at = After(text, "points 30/60\n", at);
    at = After(text, "  Chest 1: 20 points, ready, 50 Coins\n", at);
    at = After(text, "Bank  coins 200 ", at);
    at = After(text, "  Chest 1: 20 points, claimed, 50 Coins\n", at);
    at = After(text, "No task type \"Nothing\"\n", at);
    at = After(text, "Context tasks, ends in ", at);
    at = After(text, "  1. Drive cars off the board  0/40  +Points 15  open\n  2. Spin the fortune wheel  1/1", at);
    After(text, "\"tasksGifts\":[{\"number\":1,\"claimed\":true}", at);
}

// The bonus adds its points (paid in tickets here); the claim that completes the goal fills the
// bar and withdraws the bonus; the period's end refills the open popup with the next set.
TEST_F(PlayWheelTasksTest, TheLastClaimCompletesTheGoalAndThePeriodsEndBringsTheNextSet) {
    using Item = std::shared_ptr<DataTaskItem>;
    Prepare(5, std::make_shared<DataTasks>(
                   2, Quorvik::Engine::TimeTable::New(std::chrono::hours(24)), 45,
                   DataList<DataTaskItem>{Item(new DataTaskItem("d2_levels", 3, true)), Item(new DataTaskItem("d2_wheel", 1, true)),
                                          Item(new DataTaskItem("d2_cars", 40, false)), Item(new DataTaskItem("d2_earn_coins", 150, true))},
                   DataList<DataTaskGift>{}, 0));
    const std::string text = Run("skip\nnext\nwait 3\ndaily claim\nwait 3\npress ButtonBack\ntasks\ntasks bonus\ntasks claim 1\nclock +1d\nwait 1\n"
                                 "tasks\nquit\n");
    std::size_t at = After(text, "points 45/60\n", 0);
    at = After(text, "  Bonus: +Points 10 for an ad, ready\n", at);
    at = After(text, "points 55/60\n", at);
    at = After(text, "points 60/60\n  1. Win levels  3/3  +Points 15  claimed\n", at);
    const std::size_t next = After(text, "Tasks set 3, ends in ", at);
    EXPECT_EQ(text.substr(at, next - at).find("  Bonus:"), std::string::npos) << text;
    After(text, "points 0/60\n", next);
}

TEST_F(PlayWheelTasksTest, BadCommandsSaySo) {
    Prepare();
    const std::string text = Run("wheel now\ntasks claim 0\ntasks gift x\nquit\n");
    EXPECT_NE(text.find("Bad wheel command, use wheel [spin|ad]\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Bad tasks command, use tasks [claim N|gift N|bonus|context TYPE...]\n"), std::string::npos) << text;
}

}  // namespace Trevalo
