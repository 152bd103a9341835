#include "App/Trevalo/PlayLeaderboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>
#include <string>

#include "App/Trevalo/PlayCommand.h"
#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Network/StandaloneManager.h"
#include "Runtime/Engine/Score/ScoreBoard.h"
#include "Vantor/Prefs/Prefs.h"
#include "tests/App/OfflineRun.h"

namespace Trevalo {
namespace {

using namespace Quorvik::Engine;

// `trevalo play` in the lobby at level 10, where the league opens: a first run wins level 1 and
// leaves a save, which the test then moves on.
class PlayLeaderboardTest : public OfflineRun {
protected:
    std::string Run(const std::string& script, int& status) {
        const PlayRun run = RunPlay(script);
        status = run.status;
        return run.out;
    }
    // A save at level 10; with `left`, a Bronze board of 30 with that much time left, the player
    // fourth with 100 cups and the bots from 200 down to 2.
    void Prepare(std::optional<std::chrono::seconds> left, int64_t level = 10) {
        int status = -1;
        const std::string first = PlayLevelOne("0 1\n2 1\npress ButtonNext\nquit\n");
        ASSERT_NE(first.find("Lobby  level 2"), std::string::npos) << first;
        MoneyTypeExtension::Currencies();
        DataTrevalo document;
        ASSERT_TRUE(document.TryJsonString(Stored()));
        document.statistics->SetLong("levelsProgression", level);
        // The races, open from level 8, the profile's welcome (its name popup), and the wheel's and
        // the tasks' welcomes have been presented.
        document.statistics->SetFeatures("seenFeature", document.statistics->Features("seenFeature") | FeatureType::RaceChallenge |
                                                            FeatureType::PlayerProfile | FeatureType::FortuneWheel |
                                                            FeatureType::DailyQuests);
        if (left) {
            const std::string uid = document.uid;
            ScoreBoard::UserList users;
            users.push_back(ScoreBoardUser::New("Bronze", std::chrono::seconds(0), uid, "Me", "", 100));
            for (int32_t i = 1; i <= 29; ++i) {
                const int64_t score = i <= 3 ? 210 - 10 * i : 60 - 2 * i;
                users.push_back(ScoreBoardUser::New("Bronze", std::chrono::seconds(0), std::to_string(i), "Bot" + std::to_string(i), "", score));
            }
            ScoreBoard::RewardList rewards;
            rewards.push_back(ScoreBoardReward::New(1, CostValue::New({MoneyValue::New(MoneyType::Coins, 500)})));
            rewards.push_back(ScoreBoardReward::New(4, CostValue::New({MoneyValue::New(MoneyType::Coins, 200)})));
            const TimeSpan interval = std::chrono::seconds(604800);
            const TimeTable active(TimeSpan::zero(), interval, interval - std::chrono::duration_cast<TimeSpan>(*left));
            ScoreTournament board("Bronze", TimeSpan::zero(), active, uid, users, rewards, true);
            document.leaderboard = std::make_shared<DataLeaderboard>(TimeSpan::zero(), "Bronze", board.ToData(), 10);
        }
        Store(document.ToJsonString());
        (void)status;
    }
};

// At level 10 the tab shows the new Bronze board: the header with its week, thirty rows with
// the player marked, and the up divider after place 5 (Bronze has no down divider).
TEST_F(PlayLeaderboardTest, TheTabShowsTheFirstBronzeBoardWithItsUpDivider) {
    Prepare(std::nullopt);
    int status = -1;
    // The arrival's gift box and then the calendar cover the tabs until they are done with.
    const std::string text = Run("skip\nnext\nwait 3\ndaily claim\nwait 3\npress ButtonBack\ntab leaderboard\nquit\n", status);
    const std::size_t at = text.find("Screen GUIScreenLeaderboard\nLeague Bronze  [Time] 06d 23h\n");
    ASSERT_NE(at, std::string::npos) << text;
    // The board's lines end where the lobby's commands or a popup the arrival brings begin.
    const std::size_t end = std::min(text.find("Lobby commands", at), text.find("\nPopup ", at));
    std::istringstream lines(text.substr(at, end - at));
    int32_t rows = 0, player = 0, ups = 0, downs = 0;
    std::string line;
    std::getline(lines, line);
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        if (line == "-- up --") ++ups;
        else if (line == "-- down --") ++downs;
        else if (line.rfind("  ", 0) == 0 || line.rfind("> ", 0) == 0) {
            ++rows;
            if (line.rfind("> ", 0) == 0) ++player;
            EXPECT_NE(line.find("[Cups] "), std::string::npos) << line;
        }
    }
    EXPECT_EQ(rows, 30) << text.substr(at, end - at);
    EXPECT_EQ(player, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(downs, 0);
    // The top three win the Bronze vehicle, not yet owned.
    EXPECT_NE(text.find("Vehicle RaceCarBronze\n", at), std::string::npos) << text;
    EXPECT_NE(text.find("\n-- up --\n  6  ", at), std::string::npos) << text;
}

// A board with a minute left runs out while the game is away; the tab then opens its reward
// popup: up a league, place 4's coins and the bank. The claim banks them and the next board is
// Silver with both dividers and a fresh week.
TEST_F(PlayLeaderboardTest, ABoardThatRunsOutAwayIsClaimedFromItsPopupAndTheSilverBoardFollows) {
    // Past level 10, whose gift box would come first; the daily gift's calendar, open on arrival,
    // is claimed first (+50 coins).
    Prepare(std::chrono::seconds(60), 11);
    int status = -1;
    // The garage's introduction comes up after the calendar and covers the tabs until closed.
    const std::string text =
        Run("daily claim\nwait 3\ntab map\npress ButtonBack\naway 120\ntab leaderboard\npress ButtonClaim\npress ButtonBack\ntab map\n"
            "tab leaderboard\nquit\n",
            status);
    const std::size_t away = text.find("Away 120 s");
    ASSERT_NE(away, std::string::npos) << text;
    const std::size_t popup = text.find("League up\n+200 [Coins]\nBank  coins 160  tickets 0\n", away);
    ASSERT_NE(popup, std::string::npos) << text.substr(away);
    EXPECT_NE(text.find("> 4  Player357  [Cups] 100  +200 [Coins]\n", popup), std::string::npos) << text;
    const std::size_t pressed = text.find("Pressed ButtonClaim", popup);
    ASSERT_NE(pressed, std::string::npos) << text;
    const std::size_t silver = text.find("League Silver  [Time] 06d 23h\n", pressed);
    ASSERT_NE(silver, std::string::npos) << text.substr(pressed);
    EXPECT_NE(text.find("-- up --\n", silver), std::string::npos);
    EXPECT_NE(text.find("-- down --\n", silver), std::string::npos);
    EXPECT_NE(text.find("Bank  coins 360  ", pressed), std::string::npos) << text.substr(pressed);
    EXPECT_NE(Stored().find("\"currentLeague\":\"Silver\""), std::string::npos);
}

}  // namespace
}  // namespace Trevalo
