#include "App/Trevalo/PlayRace.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "App/Trevalo/PlayClock.h"
#include "App/Trevalo/PlayCommand.h"
#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Score/ScoreBoard.h"
#include "tests/App/OfflineRun.h"

namespace Trevalo {
namespace {

using namespace Quorvik::Engine;
using namespace std::chrono_literals;

// `trevalo play` in the lobby at level 8, where races open, the features up to it seen: a first
// run wins level 1 and leaves a save, which the test then moves on.
class PlayRaceTest : public OfflineRun {
protected:
    std::string Run(const std::string& script, int32_t level = 0) { return RunPlay(script, level).out; }
    // The save at level 8; with `score`, a first race of 4 already joined, 15 minutes with
    // `left` to go, the player at that score and the bots at `bots`.
    void Prepare(std::optional<int64_t> score = std::nullopt, TimeSpan left = 10min, std::vector<int64_t> bots = {1, 0, 0},
                 bool raceSeen = true) {
        const std::string first = PlayLevelOne("0 1\n2 1\npress ButtonNext\nquit\n");
        ASSERT_NE(first.find("Lobby  level 2"), std::string::npos) << first;
        MoneyTypeExtension::Currencies();
        DataTrevalo document;
        ASSERT_TRUE(document.TryJsonString(Stored()));
        document.statistics->SetLong("levelsProgression", 8);
        const FeatureType seen = FeatureType::DailyReward | FeatureType::Garage | FeatureType::BonusHint |
                                 FeatureType::BonusSiren | FeatureType::OfferNoAds | FeatureType::BoosterSpeed |
                                 FeatureType::PlayerProfile | FeatureType::FortuneWheel | FeatureType::DailyQuests |
                                 (raceSeen ? FeatureType::RaceChallenge : FeatureType::None);
        document.statistics->SetFeatures("seenFeature", seen);
        document.statistics->SetFeatures("guidedFeature", seen);
        if (score) {
            document.statistics->SetLong("racesJoined", 1);
            const std::string uid = document.uid;
            ScoreBoard::UserList users{ScoreBoardUser::New("RaceBoard", 0s, uid, "Me", "", *score),
                                       ScoreBoardUser::New("RaceBoard", 0s, "1", "Nora", "", bots[0]),
                                       ScoreBoardUser::New("RaceBoard", 0s, "2", "Ivo", "", bots[1]),
                                       ScoreBoardUser::New("RaceBoard", 0s, "3", "Ada", "", bots[2])};
            const auto cost = [](int32_t coins, int32_t tickets, int32_t cups) {
                return CostValue::New({MoneyValue::New(MoneyType::Coins, coins), MoneyValue::New(MoneyType::Tickets, tickets),
                                       MoneyValue::New(MoneyType::Cups, cups)});
            };
            ScoreBoard::RewardList rewards{ScoreBoardReward::New(1, cost(100, 1, 5)), ScoreBoardReward::New(2, cost(50, 0, 3)),
                                           ScoreBoardReward::New(3, cost(25, 0, 1))};
            ScoreTournament board("RaceBoard", 0s, TimeTable(0s, 15min, 15min - left), uid, users, rewards, true);
            document.race = std::make_shared<DataRace>(0s, board.ToData().get(), 0, false);
        }
        // Saved as at the instant the test's run starts: the first run's seconds are not owed by it.
        DateTime start;
        ASSERT_TRUE(PlayClock::TryParseTime(PlayClockStart, start));
        document.timestamp = DateUtils::ExtUnixTimestamp(start);
        Store(document.ToJsonString());
    }
};

// The first race is free: the lobby button opens the join page, the join begins the race of
// four with the bank untouched, and the race page counts down with a row per racer.
TEST_F(PlayRaceTest, TheFirstRaceIsJoinedFreeFromTheLobbyButton) {
    Prepare();
    const std::string text = Run("daily claim\nwait 3\npress ButtonBack\npress FeatureRace\npress ButtonBuyBegin\nquit\n");
    const std::size_t lobby = text.find("Features  ");
    ASSERT_NE(lobby, std::string::npos) << text;
    EXPECT_NE(text.substr(lobby, text.find('\n', lobby) - lobby).find("FeatureRace"), std::string::npos) << text;
    const std::size_t join = text.find("Race  join\nJoin free\n");
    ASSERT_NE(join, std::string::npos) << text;
    const std::size_t pressed = text.find("Pressed ButtonBuyBegin", join);
    ASSERT_NE(pressed, std::string::npos) << text.substr(join);
    const std::size_t page = text.find("Race  [Time] 14m 5", pressed);
    ASSERT_NE(page, std::string::npos) << text.substr(pressed);
    EXPECT_NE(text.find("> 1  Player", page), std::string::npos) << text.substr(page);
    EXPECT_NE(text.find("  0/3\n", page), std::string::npos);
    EXPECT_NE(text.find("gift 1  +100 [Coins] +1 [Tickets] +5 [Cups]  live\n", page), std::string::npos) << text.substr(page);
    EXPECT_NE(text.find("gift 3  +25 [Coins] +1 [Cups]  live\n", page), std::string::npos);
    const std::string saved = Stored();
    EXPECT_NE(saved.find("\"racesJoined\":1"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"type\":\"RaceBoard\""), std::string::npos);
}

// The third win ends the race with the player first: the victory shows the race panel, the
// return to the lobby opens the won page with the place-1 gift glowing, and the claim banks the
// reward, presents it and reopens the join page, now with the race's price.
TEST_F(PlayRaceTest, TheThirdWinEndsTheRaceAndTheClaimBanksThePlaceReward) {
    Prepare(2);
    const std::string text = Run("daily claim\nwait 3\npress ButtonBack\npress FeatureRace\npress ButtonProgress\n1 2\n3 2\n2 4\n2 1\n1 5\n"
                                 "press ButtonNext\npress ButtonBack\npress ButtonReward\nskip\nnext\nwait 3\nnext\nquit\n");
    const std::size_t panel = text.find("Race panel\n");
    ASSERT_NE(panel, std::string::npos) << text;
    EXPECT_NE(text.find("> 1  Player", panel), std::string::npos) << text.substr(panel);
    const std::size_t won = text.find("Race over  won\n", panel);
    ASSERT_NE(won, std::string::npos) << text.substr(panel);
    EXPECT_NE(text.find("> 1  Player", won), std::string::npos) << text.substr(won);
    EXPECT_NE(text.find("  3/3\n", won), std::string::npos);
    EXPECT_NE(text.find("gift 1  +100 [Coins] +1 [Tickets] +5 [Cups]  glow\n", won), std::string::npos) << text.substr(won);
    EXPECT_NE(text.find("gift 2  +50 [Coins] +3 [Cups]  off\n", won), std::string::npos);
    const std::size_t claim = text.find("Pressed ButtonReward", won);
    ASSERT_NE(claim, std::string::npos) << text.substr(won);
    const auto coins = [&text](std::size_t from, bool last) {
        const std::size_t at = last ? text.rfind("Bank  coins ") : text.rfind("Bank  coins ", from);
        return at == std::string::npos ? -1 : std::stoi(text.substr(at + 12));
    };
    EXPECT_EQ(coins(claim, true), coins(claim, false) + 100) << text.substr(claim);
    EXPECT_NE(text.find("Race  join\nJoin 200 [Coins]\n", claim), std::string::npos) << text.substr(claim);
    const std::string saved = Stored();
    EXPECT_NE(saved.find("\"isFirstRacePlayed\":true"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"racesJoined\":1"), std::string::npos);
    EXPECT_NE(saved.find("\"open\":false"), std::string::npos);
}

// Away for the race's time: the race runs out while the game is away and the popup opens on the
// return with its result, lost for the player last; its claim grants nothing and opens the join page.
TEST_F(PlayRaceTest, AFirstRaceRunsOutWhileAway) {
    Prepare(0, 14min, {2, 1, 1});
    const std::string text = Run("daily claim\nwait 3\npress ButtonBack\naway 900\nwait 3\npress ButtonReward\nquit\n");
    const std::size_t away = text.find("Away 900 s");
    ASSERT_NE(away, std::string::npos) << text;
    const std::size_t lost = text.find("Race over  lost\n", away);
    ASSERT_NE(lost, std::string::npos) << text.substr(away);
    const std::size_t closed = text.find("Pressed ButtonReward", lost);
    ASSERT_NE(closed, std::string::npos);
    EXPECT_NE(text.find("Race  join\nJoin 200 [Coins]\n", closed), std::string::npos) << text.substr(closed);
    EXPECT_EQ(text.find("GUIPopupOpenGift", closed), std::string::npos) << "nothing to present";
    EXPECT_NE(Stored().find("\"isFirstRacePlayed\":true"), std::string::npos);
}

// A first race that runs out while away: back in front of the bare lobby the result opens by
// itself, with a bot ahead of the player who did nothing.
TEST_F(PlayRaceTest, TheResultOpensOnTheReturnFromAnAbsenceThatEndedTheRace) {
    Prepare(0, 15min, {0, 0, 0});
    const std::string text = Run("daily claim\nwait 3\npress ButtonNotNow\nwait 3\naway 900\nwait 3\nui\nquit\n");
    const std::size_t away = text.find("Away 900 s");
    ASSERT_NE(away, std::string::npos) << text;
    const std::size_t lost = text.find("Race over  lost\n", away);
    ASSERT_NE(lost, std::string::npos) << text;
    EXPECT_NE(text.find("  1  ", lost), std::string::npos) << text.substr(lost);
    EXPECT_NE(text.find("  1/3\n", lost), std::string::npos) << text.substr(lost);
    EXPECT_NE(text.find("Popup GUIPopupRace\n", away), std::string::npos) << text.substr(away);
    EXPECT_EQ(text.find("Pressed FeatureRace"), std::string::npos);
}

// A popup over the lobby as the race runs out away: the result opens once that popup has
// closed, and not again when another popup opens and closes after it.
TEST_F(PlayRaceTest, TheResultWaitsOutAPopupCoveringTheLobby) {
    Prepare(0, 15min, {0, 0, 0});
    const std::string text = Run(
        "daily claim\nwait 3\npress ButtonNotNow\nwait 3\nsettings\naway 1800\nwait 3\nui\npress ButtonBack\nwait 3\n"
        "press ButtonClose\nwait 3\nsettings\npress ButtonBack\nwait 3\nui\nquit\n");
    const std::size_t away = After(text, "Away 1800 s", 0);
    const std::size_t covered = After(text, "Popup GUIPopupSettings", away);
    const std::size_t closed = After(text, "Pressed ButtonBack", covered);
    EXPECT_EQ(text.find("Popup GUIPopupRace", away), text.find("Popup GUIPopupRace", closed)) << text.substr(away);
    const std::size_t shown = After(text, "Popup GUIPopupRace", closed);
    After(text, "Race over  lost\n", shown);
    const std::size_t again = After(text, "Popup GUIPopupSettings", After(text, "Pressed ButtonClose", shown));
    EXPECT_EQ(text.find("Popup GUIPopupRace", again), std::string::npos) << text.substr(again);
}

// The race popup open as the race runs out away shows the result itself: closed, no second one
// opens with the same result.
TEST_F(PlayRaceTest, TheRacePopupInFrontShowsTheResultOnce) {
    Prepare(0, 15min, {0, 0, 0});
    const std::string text = Run("daily claim\nwait 3\npress ButtonNotNow\nwait 3\npress FeatureRace\naway 1800\nwait 3\n"
                                 "press ButtonClose\nwait 3\nui\nquit\n");
    const std::size_t away = After(text, "Away 1800 s", 0);
    const std::size_t closed = After(text, "Pressed ButtonClose", After(text, "Race over  lost\n", away));
    EXPECT_EQ(text.find("Race over  lost\n", closed), std::string::npos) << text.substr(closed);
    EXPECT_EQ(text.find("Popup GUIPopupRace", closed), std::string::npos) << text.substr(closed);
    After(text, "Popup none", closed);
}

// Short of the price the paid join is refused and its tap opens the shop layer for the race;
// an ad closed before its reward begins nothing.
TEST_F(PlayRaceTest, ARefusedJoinOpensTheShopAndAnUnrewardedAdBeginsNothing) {
    Prepare();
    MoneyTypeExtension::Currencies();
    DataTrevalo document;
    ASSERT_TRUE(document.TryJsonString(Stored()));
    document.statistics->SetLong("racesJoined", 1);
    Store(document.ToJsonString());
    const std::string text = Run("daily claim\nwait 3\npress ButtonBack\npress FeatureRace\npress ButtonBuyBegin\npress ButtonClose\n"
                                 "ads script rew_main dismiss\nads script rew_reserve dismiss\nads script rew_postbid dismiss\n"
                                 "press ButtonAdBegin\nwait 3\nui\nquit\n");
    const std::size_t join = text.find("Race  join\nJoin 200 [Coins]\n");
    ASSERT_NE(join, std::string::npos) << text;
    const std::size_t refused = text.find("Pressed ButtonBuyBegin refused", join);
    ASSERT_NE(refused, std::string::npos) << text.substr(join);
    EXPECT_NE(text.find("Layer GUIShopLayer", refused), std::string::npos) << text.substr(refused);
    const std::size_t ad = text.find("Pressed ButtonAdBegin", refused);
    ASSERT_NE(ad, std::string::npos) << text.substr(refused);
    EXPECT_EQ(text.find("Race  [Time]", ad), std::string::npos) << text.substr(ad);
    EXPECT_NE(text.find("Race  join\n", ad), std::string::npos);
    EXPECT_NE(Stored().find("\"racesJoined\":1"), std::string::npos);
}

// A priced entry offers no free join: the page shows the price, a press of the free join finds
// no button, and nothing is paid or begun.
TEST_F(PlayRaceTest, APricedEntryOffersNoFreeJoin) {
    Prepare();
    MoneyTypeExtension::Currencies();
    DataTrevalo document;
    ASSERT_TRUE(document.TryJsonString(Stored()));
    document.statistics->SetLong("racesJoined", 1);
    Store(document.ToJsonString());
    const std::string text = Run("daily claim\nwait 3\npress ButtonBack\npress FeatureRace\npress ButtonFreeBegin\nquit\n");
    const std::size_t join = text.find("Race  join\nJoin 200 [Coins]\n");
    ASSERT_NE(join, std::string::npos) << text;
    EXPECT_EQ(text.find("Join free", join), std::string::npos) << text.substr(join);
    EXPECT_NE(text.find("No button \"ButtonFreeBegin\"", join), std::string::npos) << text.substr(join);
    const std::string saved = Stored();
    EXPECT_NE(saved.find("\"racesJoined\":1"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("\"type\":\"RaceBoard\""), std::string::npos) << "no race begun";
}

// At level 8 with races not yet seen, the arrival presents them: the rules first, then the
// popup on its join page.
TEST_F(PlayRaceTest, TheArrivalPresentsTheRulesThenTheRacePopup) {
    Prepare(std::nullopt, 10min, {1, 0, 0}, false);
    const std::string text = Run("daily claim\nwait 3\nui\npress ButtonBack\nui\nquit\n");
    const std::size_t info = text.find("Popup GUIPopupInfoRace\n");
    ASSERT_NE(info, std::string::npos) << text;
    const std::size_t popup = text.find("Popup GUIPopupRace\n", info);
    ASSERT_NE(popup, std::string::npos) << text.substr(info);
    EXPECT_NE(text.find("Race  join\nJoin free\n", popup), std::string::npos) << text.substr(popup);
}

}  // namespace
}  // namespace Trevalo
