#include "App/Trevalo/PlayDaily.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "App/Trevalo/PlayClock.h"
#include "App/Trevalo/PlayCommand.h"
#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Runtime/Engine/Date/DateUtils.h"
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

// Whole runs on a data folder prepared as a player at level 5 would leave it: the tutorial
// passed and every feature but the daily gift seen.
class PlayDailyTest : public OfflineRun {
protected:
    std::string Run(const std::string& script, const char* clock = Start) { return RunPlay(script, 0, clock).out; }
    // The prepared folder, with the calendar's record when given.
    void Prepare(const std::shared_ptr<DataDaily>& daily = nullptr) {
        Run("quit\n");
        std::string text = Stored();
        AtLevel(text, 5, FeaturesBut({FeatureType::DailyReward}));
        if (daily) {
            const std::size_t from = text.find("\"daily\":{");
            ASSERT_NE(from, std::string::npos);
            const std::size_t to = text.find("]}", from);
            text.replace(from, to + 2 - from, "\"daily\":" + daily->ToJsonString());
        }
        Store(text);
    }
    static DateTime At(const char* text) {
        DateTime at;
        PlayClock::TryParseTime(text, at);
        return at;
    }
};

}  // namespace

// The first day is claimed at once, the next one a calendar day later, on the shifted clock
// and in a later run alike; the record keeps the claim's time.
TEST_F(PlayDailyTest, ADayIsClaimedAndTheNextOneComesADayLater) {
    Prepare();
    // The claim's close brings the meet popup of the vehicle now reached; it covers the lobby
    // until closed.
    const std::string first = Run("daily\ndaily claim\nclock +1d\npress ButtonBack\ndaily\nrecord daily\nquit\n");
    std::size_t at = After(first, "Daily week 1 day 1 claimable\n", 0);
    at = After(first, "  Day 1  today  50 Coins\n", at);
    After(first, "  Day 4  coming  gift box\n", at);
    After(first, "  Day 7  coming  vehicle RoadsterCar\n", at);
    at = After(first, "Month 1/28\n", at);
    After(first, "  Gift 1  day 7  locked  100 Coins, 1 Hints\n", at);
    at = After(first, "Bank  coins 150 ", at);
    at = After(first, "Clock 2026-01-02T09:00:", at);
    at = After(first, "Daily week 1 day 2 claimable\n", at);
    at = After(first, "  Day 1  claimed  50 Coins\n", at);
    at = After(first, "Month 2/28\n", at);
    at = After(first, "{\"dayNumber\":2,", at);
    const std::string record = first.substr(at, first.find('\n', at) - at);
    EXPECT_NE(record.find("\"dayClaimed\":false"), std::string::npos) << record;
    EXPECT_NE(record.find("\"dateBegin\":\"MjAyNi0wMS0wMVQwOTow"), std::string::npos) << record;

    const std::string second = Run("daily\nquit\n", "2026-01-02T12:00:00Z");
    After(second, "Daily week 1 day 2 claimable\n", 0);
}

// A gift box day: the popup closes, the box opens, the money is banked once the cards are
// confirmed, and with nothing left the popup stays closed.
TEST_F(PlayDailyTest, ABoxDayBanksAfterItsBox) {
    Prepare(std::make_shared<DataDaily>(4, 4, false, At(Start) - std::chrono::hours(24), DataList<DataGiftMonth>()));
    const std::string text = Run("daily\ndaily claim\nskip\nnext\nrecord daily\nquit\n");
    std::size_t at = After(text, "  Day 4  today  gift box\n", 0);
    at = After(text, "Gift box (opens by itself", at);
    EXPECT_NE(text.find("Bank  coins 100 ", at), std::string::npos) << text;
    at = After(text, "Bank  coins 200 ", at);
    EXPECT_EQ(text.find("Popup GUIPopupDailyGift", at), std::string::npos) << text;
    After(text, "{\"dayNumber\":4,\"dayMonth\":4,\"dayClaimed\":true,", at);
}

// The day's plain money with a month gift still ready: the popup stays, counting down. The
// month gift is claimed through its box and, with nothing left, the popup stays closed; a
// locked gift is refused.
TEST_F(PlayDailyTest, AReadyMonthGiftKeepsThePopupUntilItIsClaimed) {
    Prepare(std::make_shared<DataDaily>(8, 8, false, At(Start) - std::chrono::hours(24), DataList<DataGiftMonth>()));
    const std::string text = Run("daily\ndaily gift 2\ndaily claim\ndaily gift 1\nskip\nnext\nrecord daily\nquit\n");
    std::size_t at = After(text, "  Gift 1  day 7  ready  100 Coins, 1 Hints\n", 0);
    at = After(text, "Month gift 2 is not ready\n", at);
    at = After(text, "Daily week 2 day 8 next day in ", at);
    EXPECT_TRUE(std::regex_match(LineFrom(text, at), std::regex(std::string("Daily week 2 day 8 next day in ") + Span)))
        << LineFrom(text, at);
    at = After(text, "  Gift 1  day 7  ready  100 Coins, 1 Hints\n", at);
    at = After(text, "Bank  coins 160 ", at);
    at = After(text, "Gift box (opens by itself", at);
    at = After(text, "Bank  coins 260  tickets 0  cups 0  hints 2 ", at);
    EXPECT_EQ(text.find("Popup GUIPopupDailyGift", at), std::string::npos) << text;
    at = After(text, "\"dayClaimed\":true,", at);
    After(text, "\"monthGifts\":[{\"number\":7,\"claimed\":true}", at);
}

// On the profile screen the lobby's top row is hidden: the open feature's button waits on the
// map, and the line says where to go.
TEST_F(PlayDailyTest, AwayFromTheMapTheButtonIsSoughtThere) {
    Prepare();
    const std::string text = Run("daily claim\nwait 3\npress ButtonNotNow\nwait 1\npress FeatureProfile\nwait 2\ndaily\nquit\n");
    const std::size_t at = After(text, "Screen GUIScreenProfile", 0);
    After(text, "The daily gift button is not on screen: tab map\n", at);
    EXPECT_EQ(text.find("opens later"), std::string::npos) << text;
}

TEST_F(PlayDailyTest, BadCommandsSaySo) {
    Prepare();
    const std::string text = Run("daily now\ndaily gift 0\ndaily gift 9\nquit\n");
    const std::string bad = "Bad daily command, use daily [claim|gift N]\n";
    After(text, bad, After(text, bad, 0) + bad.size());
    EXPECT_NE(text.find("No month gift 9\n"), std::string::npos) << text;
}

}  // namespace Trevalo

namespace Trevalo {
namespace {

// A returning player at level 40 who has seen every feature, with the day's gift due.
class PlayReturningTest : public PlayDailyTest {
protected:
    void SetUp() override {
        PlayDailyTest::SetUp();
        Run("quit\n");
        std::string text = Stored();
        AtLevel(text, 40, FeaturesBut());
        SeasonOpened(text);
        Store(text);
    }
};

}  // namespace

// The level is entered once the lobby's arrival has ended: the popups it showed are closed and
// named, and none is left over the level or its boosters.
TEST_F(PlayReturningTest, ALevelIsEnteredAfterTheLobbysArrival) {
    const std::string text = RunPlay("ui\nquit\n", 34, Start).out;
    std::size_t at = After(text, "Closed GUIPopupDailyGift of the lobby's arrival to play level 34\n", 0);
    at = After(text, "Popup none\nScreen GUIScreenGame\n", at);
    EXPECT_EQ(text.find("covered", at), std::string::npos) << text;
    After(text, "  button ButtonBonusHint\n  button ButtonBonusSiren\n", at);
}

// A tap meets the interface first: under an open popup it is refused with what covers it, and
// the board is as it was.
TEST_F(PlayReturningTest, ATapUnderAnOpenPopupIsCoveredAndLeavesTheBoard) {
    const std::string text = RunPlay("press ButtonSettings\n3 3\nui\nquit\n", 34, Start).out;
    const std::size_t at = After(text, "Tap 3 3 is covered by GUIPopupSettings\n", 0);
    After(text, "Popup GUIPopupSettings\n", at);
    // The state line at the start and at the end: no move was spent.
    const std::size_t first = text.find("level 34  moves ");
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_EQ(text.substr(first, text.find('\n', first) - first), LastLine(text)) << text;
}

}  // namespace Trevalo
