#include "Assets/Scripts/Features/ProfileLeaderboard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Assets/Scripts/Features/BotsSettings.h"
#include "Assets/Scripts/Features/LeaderboardSettings.h"
#include "Assets/Scripts/Profile/Settings/GarageSettings.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppInfo.h"
#include "Runtime/Engine/App/AppPlatform.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Runtime/Engine/Sheet/SheetTable.h"
#include "Vantor/Device/Device.h"
#include "tests/Assets/Scripts/Features/LeagueBoards.h"
#include "tests/Assets/Scripts/Profile/GameProfileManagerFixture.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

namespace {

using namespace Quorvik::Engine;
using namespace std::chrono_literals;
using LeagueTests::Board;

// The league fixtures: 5 members (4 bots b1..b4 and 3 names), 600 s boards, up at place 2,
// down from place 4, the league unlocked at level 10; Bronze offers the red sedan.
class ProfileLeaderboardTest : public ProfileTests::GameProfileManagerFixture {
protected:
    ProfileLeaderboardTest() { resources = "league/Resources"; }
    void SetUp() override {
        BotsSettings::ClearCache();
        GameProfileManagerFixture::SetUp();
        ASSERT_NE(Root(), nullptr);
        ASSERT_TRUE(Welcome());
        league = Root()->Segment<ProfileLeaderboard>();
        ASSERT_NE(league, nullptr);
        handles = {ProfileLeaderboard::OnBoardOpen.Add([this](ProfileLeaderboard*, LeagueType l, int32_t p) { opened.emplace_back(l, p); }),
                   ProfileLeaderboard::OnBoardReach.Add([this](ProfileLeaderboard*, LeagueType l, int32_t p) { reached.emplace_back(l, p); }),
                   ProfileLeaderboard::OnBoardClose.Add([this](ProfileLeaderboard*, LeagueType l, int32_t p) { closed.emplace_back(l, p); })};
    }
    void TearDown() override {
        ProfileLeaderboard::OnBoardOpen.Remove(handles[0]);
        ProfileLeaderboard::OnBoardReach.Remove(handles[1]);
        ProfileLeaderboard::OnBoardClose.Remove(handles[2]);
        BotsSettings::ClearCache();
        GameProfileManagerFixture::TearDown();
    }
    // One profile update of `delta`, as the engine runs it: the session clock first.
    static void Pass(TimeSpan delta) {
        ASSERT_TRUE(Root()->IsLoad());
        Root()->UpdateOnline(DateGlobal::UtcNow(), delta);
    }
    static TimeSpan Now() { return Root()->TimeSessions(); }
    static int64_t Seconds() { return DateUtils::ExtRoundSeconds(Now()); }
    std::string Uid() const { return Root()->UserId(); }
    ScoreBoard::Leader Entry(const std::string& uid) const {
        ScoreBoard::Leader leader;
        EXPECT_TRUE(league->leaderBoard->User(uid, leader)) << uid;
        return leader;
    }
    int64_t Score(const std::string& uid) const { return std::get<2>(Entry(uid))->Score(); }
    static ProfileGarageVehicle* Vehicle(VehicleType type, bool opened) {
        GarageSettings::Vehicle setup;
        setup.type = type;
        setup.conditionType = AccessCondition::Leaderboard;
        auto vehicle = ProfileGarageVehicle::New(setup, opened, false);
        Root()->Segment<ProfileGarage>()->AppendItems<ProfileGarageVehicle>({vehicle});
        return vehicle.get();
    }

    ProfileLeaderboard* league = nullptr;
    std::vector<std::pair<LeagueType, int32_t>> opened, reached, closed;
    std::vector<Vantor::EventHandle> handles;
};

TEST_F(ProfileLeaderboardTest, AMissingOrStrangeRecordStartsFreshAndALeagueNameThatIsNoneGivesBronze) {
    StackLog log;
    auto fresh = ProfileLeaderboard::New(log, nullptr);
    EXPECT_EQ(fresh->leaderBoard->Type(), "Default");
    EXPECT_FALSE(fresh->leaderBoard->IsValid());
    EXPECT_EQ(fresh->currentLeague, LeagueType::Bronze);
    EXPECT_EQ(fresh->progressLevel, 0);
    for (const char* name : {"Golden", "Diamond", "7", ""}) {
        auto data = std::make_shared<DataLeaderboard>(5min, name, nullptr, 3);
        auto section = ProfileLeaderboard::New(log, data);
        EXPECT_EQ(section->currentLeague, std::string(name) == "Golden" ? LeagueType::Golden : LeagueType::Bronze) << name;
        EXPECT_EQ(section->lastShuffle, 5min);
        EXPECT_EQ(section->progressLevel, 3);
    }
}

// Below the unlock level no board comes; at it the first update makes the Bronze board of the
// player and the first bot rows, every name used once before any repeats.
TEST_F(ProfileLeaderboardTest, TheFirstBoardComesAtTheUnlockLevelWithTheBotsAndTheRanks) {
    Statistics()->LevelsProgression(9);
    Pass(1s);
    EXPECT_FALSE(league->leaderBoard->IsValid());
    EXPECT_FALSE(league->AvailableBoard("", ""));
    EXPECT_TRUE(opened.empty());

    Statistics()->LevelsProgression(10);
    Pass(1s);
    ASSERT_TRUE(league->IsActive());
    EXPECT_EQ(opened, (std::vector<std::pair<LeagueType, int32_t>>{{LeagueType::Bronze, 0}}));
    const auto& users = league->leaderBoard->Users();
    ASSERT_EQ(users.size(), 5u);
    EXPECT_EQ(league->leaderBoard->Type(), "Bronze");
    EXPECT_EQ(league->lastShuffle, Now());
    EXPECT_EQ(league->progressLevel, Statistics()->LevelsCount());
    // Sorted by the rows' initial scores: b1 30, b2 20, b3 10, b4 0 and the player 0 after it.
    std::vector<std::string> order;
    std::multiset<std::string> names;
    for (const auto& user : users) {
        order.push_back(user->Uid());
        if (user->Uid() != Uid()) names.insert(user->Uname());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"b1", "b2", "b3", Uid(), "b4"}));
    for (const char* name : {"Mia", "Leo", "Ava"}) EXPECT_GE(names.count(name), 1u) << name;
    EXPECT_EQ(Score("b1"), 30);
    EXPECT_EQ(league->PlayerPlace(), 4);
    EXPECT_EQ(league->leaderBoard->Rewards().size(), 4u);
    EXPECT_EQ(league->leaderBoard->TimeActive(), 600s);
}

// levelProgressRequired 10, levelProgressMax 20, levelTrophy 5: only the counted levels inside
// [10, 20] move the bot.
TEST_F(ProfileLeaderboardTest, LevelProgressMovesABotOnlyInsideItsRange) {
    struct Case {
        int32_t from, to;
        int64_t gain;
    };
    for (const Case& c : {Case{8, 12, 10}, Case{18, 25, 10}, Case{21, 30, 0}, Case{12, 12, 0}}) {
        league->leaderBoard = Board(Uid(), {{Uid(), 0, Seconds()}, {"b1", 100, Seconds()}}, {}, 300s);
        league->lastShuffle = Now();
        league->progressLevel = c.from;
        Statistics()->LevelsProgression(c.to);
        Pass(0s);
        EXPECT_EQ(Score("b1"), 100 + c.gain) << c.from << " to " << c.to;
        EXPECT_EQ(league->progressLevel, Statistics()->LevelsCount());
    }
}

// b1 gains 4 per 1.5 min, b2 never by time, b3 1 per minute; the player never.
TEST_F(ProfileLeaderboardTest, TimedGainsCountWholeStepsSinceEachBotsLastMove) {
    Statistics()->LevelsProgression(10);
    const int64_t start = Seconds();
    league->leaderBoard = Board(Uid(), {{Uid(), 0, start}, {"b1", 0, start}, {"b2", 0, start}, {"b3", 0, start}}, {}, 500s);
    league->lastShuffle = Now();
    league->progressLevel = Statistics()->LevelsCount();
    Pass(180s);
    EXPECT_EQ(Score("b1"), 8);
    EXPECT_EQ(std::get<2>(Entry("b1"))->Timestamp(), Seconds());
    EXPECT_EQ(Score("b2"), 0);
    EXPECT_EQ(std::get<2>(Entry("b2"))->Timestamp(), start);
    EXPECT_EQ(Score("b3"), 3);
    EXPECT_EQ(Score(Uid()), 0);
    EXPECT_EQ(league->lastShuffle, Now());
    // Within the same minute nothing moves and the shuffle time stays.
    const TimeSpan shuffle = league->lastShuffle;
    Pass(1s);
    EXPECT_EQ(league->lastShuffle, shuffle);
    EXPECT_EQ(Score("b3"), 3);
}

TEST_F(ProfileLeaderboardTest, ANegativeDeltaAdvancesNothingAndMovesNoBot) {
    Statistics()->LevelsProgression(10);
    league->leaderBoard = Board(Uid(), {{Uid(), 0, 0}, {"b3", 0, 0}}, {}, 100s);
    league->lastShuffle = 0s;
    league->progressLevel = 0;
    league->UpdateScore(Uid(), Now(), 0);
    const TimeSpan left = league->leaderBoard->Active().Left();
    league->Update(Root(), 0s, -50s, false);
    EXPECT_EQ(league->leaderBoard->Active().Left(), left);
    EXPECT_EQ(Score("b3"), 0);
    EXPECT_EQ(league->progressLevel, 0);
}

// The clock went back: the shuffle time and the bots' times come back to it (warned), so the
// bots move again; the player's time stays.
TEST_F(ProfileLeaderboardTest, TimesPastTheSessionClockAreSetBackToItExceptThePlayers) {
    DevCapture capture;
    Statistics()->LevelsProgression(10);
    const int64_t future = Seconds() + 100000;
    league->leaderBoard = Board(Uid(), {{Uid(), 0, future}, {"b3", 0, future}}, {}, 500s);
    league->lastShuffle = std::chrono::seconds(future);
    league->progressLevel = Statistics()->LevelsCount();
    Pass(0s);
    EXPECT_EQ(league->lastShuffle, Now());
    EXPECT_EQ(std::get<2>(Entry("b3"))->Timestamp(), Seconds());
    EXPECT_EQ(std::get<2>(Entry(Uid()))->Timestamp(), future);
    Pass(120s);
    EXPECT_EQ(Score("b3"), 2);
}

// The board's time runs out in an update: the badge and the reach event with the place; a claim
// before that fails yet is told with the league and the place.
TEST_F(ProfileLeaderboardTest, AFinishedBoardIsReachedOnceAndAClaimWhileRunningFailsButIsTold) {
    Statistics()->LevelsProgression(10);
    league->leaderBoard = Board(Uid(), {{"b1", 50, 0}, {Uid(), 40, 0}}, {{1, CostValue::New({MoneyValue::New(MoneyType::Coins, 9)})}}, 10s);
    CostValue reward;
    EXPECT_FALSE(league->RewardClaim(Uid(), reward));
    EXPECT_TRUE(reward.IsEmpty());
    EXPECT_EQ(closed, (std::vector<std::pair<LeagueType, int32_t>>{{LeagueType::Bronze, 2}}));
    EXPECT_EQ(league->currentLeague, LeagueType::Bronze);
    Pass(4s);
    EXPECT_TRUE(reached.empty());
    Pass(20s);
    EXPECT_EQ(reached, (std::vector<std::pair<LeagueType, int32_t>>{{LeagueType::Bronze, 2}}));
    EXPECT_TRUE(league->CanClaim());
    Pass(20s);
    EXPECT_EQ(reached.size(), 1u);
    // Cups after the end still count at the claim: first place, whose reward has no row below.
    league->UpdateScore(Uid(), Now(), 20);
    EXPECT_EQ(league->UserLeagueNext(), LeagueType::Silver);
    ASSERT_TRUE(league->RewardClaim(Uid(), reward));
    EXPECT_EQ(reward["Coins"].Precision(), 9);
    EXPECT_EQ(league->currentLeague, LeagueType::Silver);
    EXPECT_EQ(closed.back(), std::make_pair(LeagueType::Bronze, 1));
    // The next update opens the Silver board at once.
    Pass(0s);
    EXPECT_EQ(league->leaderBoard->Type(), "Silver");
    EXPECT_EQ(opened.back(), std::make_pair(LeagueType::Silver, 0));
}

TEST_F(ProfileLeaderboardTest, TheLeagueMovesByPlaceAndStopsAtBothEnds) {
    struct Case {
        LeagueType league;
        int32_t place;
        LeagueType next;
    };
    const std::vector<Case> cases = {{LeagueType::Legend, 2, LeagueType::Legend},  {LeagueType::Bronze, 4, LeagueType::Bronze},
                                     {LeagueType::Silver, 1, LeagueType::Golden},  {LeagueType::Silver, 3, LeagueType::Silver},
                                     {LeagueType::Crystal, 5, LeagueType::Golden}, {LeagueType::Golden, 2, LeagueType::Crystal}};
    for (const Case& c : cases) {
        std::vector<LeagueTests::Entry> entries;
        for (int32_t place = 1; place <= 5; ++place)
            entries.push_back({place == c.place ? Uid() : "b" + std::to_string(place), 100 - place});
        league->leaderBoard = Board(Uid(), entries);
        league->currentLeague = c.league;
        CostValue reward;
        EXPECT_TRUE(league->RewardClaim(Uid(), reward));
        EXPECT_EQ(league->currentLeague, c.next) << static_cast<int>(c.league) << " place " << c.place;
    }
    // Ranks from place 2 on: first place gets the empty reward, and its claim goes through.
    league->leaderBoard = Board(Uid(), {{Uid(), 90}, {"b1", 50}}, {{2, CostValue::New({MoneyValue::New(MoneyType::Coins, 5)})}});
    CostValue first;
    EXPECT_TRUE(league->RewardClaim(Uid(), first));
    EXPECT_TRUE(first.IsEmpty());
    // Not on the board: nothing to claim, the league stays.
    league->leaderBoard = Board(Uid(), {{"b1", 5}});
    EXPECT_EQ(league->LeagueNext(Uid()), league->currentLeague);
    EXPECT_FALSE(league->RewardClaim(Uid()));
    EXPECT_EQ(closed.back().second, 0);
}

// The top three win the league's vehicle while the garage has not opened it; Legend offers the
// highest league's vehicle not yet won; with every one won, or without a garage row, the money.
TEST_F(ProfileLeaderboardTest, TheTopThreeWinTheLeaguesVehicleOnlyWhileItIsToBeWon) {
    league->leaderBoard = Board(Uid(), {{"b1", 50}, {Uid(), 40}, {"b2", 30}, {"b3", 20}});
    VehicleType vehicle{};
    EXPECT_FALSE(league->CanClaimVehicle(vehicle)) << "no garage row for the red sedan";
    ProfileGarageVehicle* red = Vehicle(VehicleType::RedSedan, false);
    ASSERT_TRUE(league->CanClaimVehicle(vehicle));
    EXPECT_EQ(vehicle, VehicleType::RedSedan);
    // Fourth place never wins it.
    league->leaderBoard = Board(Uid(), {{"b1", 50}, {"b2", 40}, {"b3", 30}, {Uid(), 20}});
    EXPECT_FALSE(league->CanClaimVehicle(vehicle));
    league->leaderBoard = Board(Uid(), {{"b1", 50}, {Uid(), 40}, {"b2", 30}, {"b3", 20}});
    red->Open();
    EXPECT_FALSE(league->CanClaimVehicle(vehicle));

    league->currentLeague = LeagueType::Legend;
    Vehicle(VehicleType::YellowUniversal, true);
    Vehicle(VehicleType::BlueSedan, true);
    Vehicle(VehicleType::PinkSedan, false);
    ASSERT_TRUE(league->CanClaimVehicle(vehicle));
    EXPECT_EQ(vehicle, VehicleType::PinkSedan);
    Vehicle(VehicleType::GreenSedan, false);
    for (const auto& owned : Root()->Segment<ProfileGarage>()->Vehicles()) owned->Open();
    EXPECT_FALSE(league->CanClaimVehicle(vehicle));
}

// Bots drawn from an empty names list still have names, so a save keeps every member.
TEST_F(ProfileLeaderboardTest, MembersWithoutBotNamesAreKeptThroughASave) {
    // The loaded asset's list emptied in place; the next test loads the asset again.
    const_cast<std::vector<std::string>&>(BotsSettings::Names()).clear();
    ASSERT_TRUE(BotsSettings::Names().empty());
    Statistics()->LevelsProgression(10);
    Pass(1s);
    ASSERT_TRUE(league->IsActive());
    const auto uids = [](const ScoreBoard& board) {
        std::vector<std::string> list;
        for (const auto& user : board.Users()) list.push_back(user->Uid());
        return list;
    };
    const auto before = uids(*league->leaderBoard);
    ASSERT_EQ(before.size(), 5u);
    DataLeaderboard read;
    ASSERT_TRUE(read.TryJsonString(league->ToData()->ToJsonString()));
    StackLog log;
    const auto again = ProfileLeaderboard::New(log, std::make_shared<DataLeaderboard>(read));
    EXPECT_EQ(uids(*again->leaderBoard), before);
}

// The one-off league migration: with this app at least 1.15.0, a profile written before it
// starts in Legend and the preference is set, so a second load changes nothing; a profile of
// 1.15.0, or an app below it, keeps its league.
TEST_F(ProfileLeaderboardTest, AProfileFromBefore1_15StartsInLegendOnce) {
    const App::AppInfo info = App::Info();
    const auto running = [](const std::string& version) {
        auto profile = Vantor::DeviceProfile::Defaults();
        profile.version = version;
        Vantor::Device::SetProfile(profile);
        App::SetInfo(App::AppInfo(App::Platform()));
    };
    struct Case {
        const char* app;
        const char* saved;
        LeagueType read;
    };
    for (const Case& c : {Case{"1.15.0", "1.14.9", LeagueType::Legend}, Case{"1.15.0", "1.15.0", LeagueType::Golden},
                          Case{"1.0.0", "1.14.9", LeagueType::Golden}}) {
        SCOPED_TRACE(std::string(c.saved) + " under " + c.app);
        running(c.app);
        ProfileLeaderboard::PrefsShiftLeague().Delete();
        StackLog log;
        auto section = ProfileLeaderboard::New(log, std::make_shared<DataLeaderboard>(5min, "Golden", nullptr, 3));
        ProfileUser<void> owner;
        owner.Init(StackLog::Empty(), "uid-1", "Ana", c.saved, DateUtils::ExtUnixTimestamp(DateGlobal::UtcNow()), "", {section});
        section->Load(nullptr);
        EXPECT_EQ(section->currentLeague, c.read);
        EXPECT_EQ(ProfileLeaderboard::PrefsShiftLeague().Value(), c.read == LeagueType::Legend);
        section->currentLeague = LeagueType::Golden;
        section->Load(nullptr);
        EXPECT_EQ(section->currentLeague, LeagueType::Golden) << "once";
    }
    ProfileLeaderboard::PrefsShiftLeague().Delete();
    Vantor::Device::SetProfile(Vantor::DeviceProfile::Defaults());
    App::SetInfo(info);
}

// A kept record writes back byte for byte; a board kept under another uid is the player's after
// the load.
TEST_F(ProfileLeaderboardTest, AnUnmovedRecordRoundTripsAndALoadRekeysAnotherPlayersUid) {
    league->leaderBoard = Board("old-uid", {{"b1", 50, 3}, {"old-uid", 40, 2}}, {{1, CostValue::New({MoneyValue::New(MoneyType::Coins, 9)})}}, 30s, "Golden");
    league->currentLeague = LeagueType::Golden;
    league->lastShuffle = 90s;
    league->progressLevel = 12;
    const std::string text = league->ToData()->ToJsonString();
    EXPECT_NE(text.find("\"currentLeague\":\"Golden\""), std::string::npos) << text;
    DataLeaderboard read;
    ASSERT_TRUE(read.TryJsonString(text));
    StackLog log;
    auto again = ProfileLeaderboard::New(log, std::make_shared<DataLeaderboard>(read));
    EXPECT_EQ(again->ToData()->ToJsonString(), text);

    league->Load(nullptr);
    EXPECT_EQ(league->leaderBoard->Player(), Uid());
    EXPECT_EQ(league->PlayerPlace(), 2);
    EXPECT_EQ(Score(Uid()), 40);
}

}  // namespace
