#include "App/Trevalo/PlaySeason.h"

#include <gtest/gtest.h>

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

constexpr const char* Start = "2026-06-01T10:00:00Z";

// Whole runs on a data folder of a player at level 12, where the season opens: the tutorial
// passed and every earlier feature's welcome seen; the daily gift's calendar opens on arrival.
class PlaySeasonTest : public OfflineRun {
protected:
    std::string Run(const std::string& script, int32_t level = 0) { return RunPlay(script, level, Start).out; }
    // The season "christmas" opened with `points`, as the welcome leaves it, and seen.
    void PrepareOpen(int32_t points) {
        Prepare(FeatureType::SeasonEvent);
        std::string text = Stored();
        Replace(text, "{\"identifier\":\"christmas\",\"open\":false,\"progress\":0,",
                "{\"identifier\":\"christmas\",\"open\":true,\"progress\":" + std::to_string(points) + ",");
        // Today's gift taken: no calendar in the way of the level's result.
        Replace(text, "\"dayClaimed\":false", "\"dayClaimed\":true");
        Store(text);
    }
    void Prepare(FeatureType also = FeatureType::None) {
        Run("quit\n");
        std::string text = Stored();
        AtLevel(text, 12,
                also == FeatureType::SeasonEvent ? FeaturesBut({FeatureType::DailyReward})
                                                 : FeaturesBut({FeatureType::SeasonEvent, FeatureType::DailyReward}));
        Store(text);
    }
};

// The welcome at level 12 opens the season: its introduction, then the popup with the board of
// ten (the player first at 0 points) and the goals, none claimable yet; the open flag is saved.
TEST_F(PlaySeasonTest, TheWelcomeOpensTheSeasonWithItsBoardAndGoals) {
    Prepare();
    const std::string text = Run("daily claim\nwait 3\npress ButtonBack\nseason\npress TabGoals\nseason\nseason claim 1\nseason claim 9\nquit\n");
    std::size_t at = After(text, "Popup GUIPopupInfoSeasonEvent", 0);
    at = After(text, "Season popup  [Time] 1674d 13h  goals 0/3  bar 0/10\nTabs  [TabBoard]  TabGoals\n> 1  Player357  [Season] 0  +500 [Coins]\n", at);
    at = After(text, "  10  ", at);
    at = After(text, "Tabs  TabBoard  [TabGoals]\ngoal 1  next  100 Coins\ngoal 2  locked  2 Tickets\ngoal 3  locked  300 Coins + vehicle\n", at);
    at = After(text, "Goal 1 is not claimable\n", at);
    After(text, "No goal 9 on the season popup: press TabGoals\n", at);
    EXPECT_NE(Stored().find("{\"identifier\":\"christmas\",\"open\":true,\"progress\":0,"), std::string::npos) << Stored();
}

// With 10 points saved and goal 1 unclaimed, the lobby's arrival presents the goal's money; when
// the popup has hidden after Next the map claims it into the bank, and the claim is saved.
TEST_F(PlaySeasonTest, AReachedGoalIsPresentedThenClaimedIntoTheBank) {
    PrepareOpen(10);
    const std::string text = Run("season\npress ButtonNext\nwait 3\nseason\nquit\n");
    std::size_t at = After(text, "Season  [Time] 1674d 13h  goals 1/3  bar 10/10\nSeason reward  100 Coins\n", 0);
    at = After(text, "Pressed ButtonNext", at);
    at = After(text, "Bank  coins 200  ", at);
    EXPECT_EQ(text.find("Season reward", at), std::string::npos) << text.substr(at);
    // Goal 1 claimed: the bar empty, its reward now goal 2's.
    After(text, "Season  [Time] 1674d 13h  goals 1/3  bar 0/10\n", at);
    EXPECT_NE(Stored().find("\"progress\":10,\"leaderboardProgress\":12,\"goals\":[{\"identifier\":\"1\",\"claimed\":true}"),
              std::string::npos)
        << Stored();
}

// The last goal reached on a season with its board: the board ends and the lobby's arrival
// shows its result with the player's row and place.
TEST_F(PlaySeasonTest, TheSeasonResultShowsThePlayersPlace) {
    Prepare();
    Run("daily claim\nwait 3\npress ButtonBack\nquit\n");
    std::string saved = Stored();
    Replace(saved, "{\"identifier\":\"christmas\",\"open\":true,\"progress\":0,", "{\"identifier\":\"christmas\",\"open\":true,\"progress\":60,");
    Store(saved);
    // The goals' rewards first; the ended board's result at the next arrival.
    Run("press ButtonNext\nwait 3\npress ButtonNext\nwait 3\nquit\n");
    const std::string text = Run("season\nquit\n");
    After(text, "Season result  place 1  +", 0);
}

// A renamed player's board row shows the new name.
TEST_F(PlaySeasonTest, TheBoardShowsTheRenamedPlayer) {
    PrepareOpen(0);
    const std::string text = Run("daily claim\nwait 3\npress ButtonNotNow\nwait 3\npress FeatureProfile\npress ButtonEditName\ntype Ana\npress ButtonSave\ntab map\n"
                                 "press FeatureSeason\nseason\nquit\n");
    const std::size_t saved = After(text, "Pressed ButtonSave", 0);
    After(text, "> 1  Ana  [Season] 0", saved);
}

// A season closed with its board's result claimed stays closed: a start on a clock set back into
// its last hour offers no season and builds no board, and a start past its end pays nothing again.
TEST_F(PlaySeasonTest, AClaimedSeasonIsNotOpenedAgainByAClockSetBack) {
    Prepare();
    Run("daily claim\nwait 3\npress ButtonBack\nquit\n");
    std::string saved = Stored();
    // As the result's claim leaves it: the season closed, its board's open flag cleared.
    Replace(saved, "{\"identifier\":\"christmas\",\"open\":true", "{\"identifier\":\"christmas\",\"open\":false");
    const std::size_t board = After(saved, "\"board\":{", After(saved, "{\"identifier\":\"christmas\"", 0));
    const std::size_t open = After(saved, "\"open\":true}", board);
    saved.replace(open, 12, "\"open\":false}");
    const std::string claimed = saved.substr(board, open + 13 - board);
    Store(saved);
    const int32_t tickets = Saved(MoneyType::Tickets);
    // Past the gift, the league's result and the vehicle it brings.
    const std::string script = "daily claim\nwait 3\npress ButtonBack\nwait 3\npress ButtonClaim\nwait 3\npress ButtonNotNow\nwait 3\nui\nquit\n";
    const std::string back = RunPlay(script, 0, "2030-12-31T23:00:00Z").out;
    EXPECT_EQ(back.find("Season popup"), std::string::npos) << back;
    EXPECT_EQ(back.find("GUIPopupInfoSeasonEvent"), std::string::npos) << back;
    After(back, "Popup none", 0);
    const std::string later = RunPlay(script, 0, "2031-01-02T10:00:00Z").out;
    EXPECT_EQ(later.find("Season result"), std::string::npos) << later;
    EXPECT_EQ(Saved(MoneyType::Tickets), tickets);
    EXPECT_NE(Stored().find(claimed), std::string::npos) << Stored();
}

}  // namespace
}  // namespace Trevalo
