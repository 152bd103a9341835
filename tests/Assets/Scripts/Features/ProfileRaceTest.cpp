#include "Assets/Scripts/Features/ProfileRace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "Assets/Scripts/Features/BotsSettings.h"
#include "Assets/Scripts/Features/RaceSettings.h"
#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppInfo.h"
#include "Runtime/Engine/App/AppPlatform.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Runtime/Engine/Sheet/SheetTable.h"
#include "Vantor/Device/Device.h"
#include "tests/Assets/Scripts/Profile/GameProfileManagerFixture.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

namespace {

using namespace Quorvik::Engine;
using namespace std::chrono_literals;

// The race fixtures: the first race of 4 (15 min, goal 3, 100 coins), then races of 5 (30 min,
// goal 10, 200 coins); rewards for places 1 to 3. Bot "1" steps 2 min + 30 s for 3 points, "2"
// 1 min for 1 point (held 60 s after a win), "3" never moves, "4" has no rows at all.
class ProfileRaceTest : public ProfileTests::GameProfileManagerFixture {
protected:
    ProfileRaceTest() { resources = "race/Resources"; }
    void SetUp() override {
        BotsSettings::ClearCache();
        GameProfileManagerFixture::SetUp();
        ASSERT_NE(Root(), nullptr);
        ASSERT_TRUE(Welcome());
        race = Root()->Segment<ProfileRace>();
        ASSERT_NE(race, nullptr);
        for (ProfileRace::RaceEvent* event : {&ProfileRace::OnBoardTimeBegin, &ProfileRace::OnBoardTimeEnd, &ProfileRace::OnBoardClose,
                                              &ProfileRace::OnUsersUpdate})
            handles.emplace_back(event, event->Add([this, event](ProfileRace*) { ++raised[event]; }));
    }
    void TearDown() override {
        for (auto& [event, handle] : handles) event->Remove(handle);
        BotsSettings::ClearCache();
        GameProfileManagerFixture::TearDown();
    }
    static void Pass(TimeSpan delta) { Root()->UpdateOnline(DateGlobal::UtcNow(), delta); }
    static TimeSpan Now() { return Root()->TimeSessions(); }
    std::string Uid() const { return Root()->UserId(); }
    int64_t Score(const std::string& uid) const {
        ScoreBoard::Leader leader;
        EXPECT_TRUE(race->raceBoard->User(uid, leader)) << uid;
        return std::get<2>(leader) ? std::get<2>(leader)->Score() : -1;
    }
    int32_t Raised(ProfileRace::RaceEvent& event) { return raised[&event]; }
    bool Logged(const std::string& text) {
        Vantor::MainThread::Drain();
        const auto lines = capture.Texts();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    static int32_t Coins(const CostValue& cost) { return cost["Coins"].Precision(); }

    ProfileRace* race = nullptr;
    DevCapture capture;
    std::map<ProfileRace::RaceEvent*, int32_t> raised;
    std::vector<std::pair<ProfileRace::RaceEvent*, Vantor::EventHandle>> handles;
};

// The first race is free; once joined it costs the first race's price until a claim, then the
// regular one. The board is the first race's: the player and bots "1" to "3" named from the bag.
TEST_F(ProfileRaceTest, TheFirstRaceIsFreeAndRunsOnItsOwnTables) {
    EXPECT_TRUE(race->ValueCost().IsEmpty());
    EXPECT_FALSE(race->IsOpen());
    ASSERT_TRUE(race->BeginRace());
    EXPECT_EQ(Statistics()->RacesJoined(), 1);
    EXPECT_EQ(Raised(ProfileRace::OnBoardTimeBegin), 1);
    EXPECT_EQ(Coins(race->ValueCost()), 100);
    const auto& board = *race->raceBoard;
    EXPECT_EQ(board.Type(), "RaceBoard");
    EXPECT_EQ(board.TimeActive(), 15min);
    EXPECT_EQ(race->TimeLeft(), 15min);
    std::vector<std::string> uids, names;
    for (const auto& user : board.Users()) {
        uids.push_back(user->Uid());
        if (user->Uid() != Uid()) names.push_back(user->Uname());
        EXPECT_EQ(user->Score(), 0);
    }
    EXPECT_EQ(uids, (std::vector<std::string>{Uid(), "1", "2", "3"}));
    for (const char* name : {"Nora", "Ivo"}) EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    ASSERT_EQ(board.Rewards().size(), 3u);
    EXPECT_EQ(Coins(board.Rewards()[0]->Reward()), 100);
    // A second entry while it is open changes nothing.
    EXPECT_FALSE(race->BeginRace());
    EXPECT_EQ(Statistics()->RacesJoined(), 1);

    Pass(15min);
    CostValue reward;
    ASSERT_TRUE(race->RewardClaim(Uid(), reward));
    EXPECT_TRUE(race->IsFirstRacePlayed());
    EXPECT_EQ(Coins(race->ValueCost()), 200);
    ASSERT_TRUE(race->BeginRace());
    EXPECT_EQ(race->raceBoard->Users().size(), 5u);
    EXPECT_EQ(race->TimeLeft(), 30min);
}

// Bot "1" after 7 minutes of race: step 2.5 min, n = 2, target 6. A score below is raised to
// it, one above is left. Bot "2" has 7 by then, bot "3" nothing, and "4" (no rows) is warned.
TEST_F(ProfileRaceTest, ABotClimbsToItsStepTargetOfTheRaceTimeRun) {
    race->TryMarkFirstRaceFinished();
    ASSERT_TRUE(race->BeginRace());
    race->UpdateScore("1", Now(), 4);
    Pass(7min);
    EXPECT_EQ(Score("1"), 6);
    EXPECT_EQ(Score("2"), 7);
    EXPECT_EQ(Score("3"), 0);
    EXPECT_EQ(Score("4"), 0);
    EXPECT_GE(Raised(ProfileRace::OnUsersUpdate), 1);
    EXPECT_TRUE(Logged("Cannot find progress settings for uid = 4"));
    race->UpdateScore("1", Now(), 3);
    Pass(1s);
    EXPECT_EQ(Score("1"), 9);
}

// A won level holds bot "2" 60 s of session time; then it jumps to its current target.
TEST_F(ProfileRaceTest, AWonLevelHoldsTheBotsForTheirPause) {
    race->TryMarkFirstRaceFinished();
    ASSERT_TRUE(race->BeginRace());
    Pass(3min);
    ASSERT_EQ(Score("2"), 3);
    Statistics()->LevelsProgression(Statistics()->LevelsProgression() + 1);
    Pass(1s);
    EXPECT_EQ(race->progressLevel, Statistics()->LevelsCount());
    Pass(59s);
    EXPECT_EQ(Score("2"), 3) << "held";
    Pass(2s);
    EXPECT_EQ(Score("2"), 4);
}

// The player's point that reaches the goal ends the race in that call, once; later points and
// updates add nothing. The place-1 reward is claimed once; a second claim is empty.
TEST_F(ProfileRaceTest, TheGoalEndsTheRaceAtOnceAndTheRewardIsClaimedOnce) {
    ASSERT_TRUE(race->BeginRace());
    CostValue reward;
    EXPECT_FALSE(race->RewardClaim(Uid(), reward)) << "still running";
    EXPECT_TRUE(reward.IsEmpty());
    race->UpdateScore(Uid(), Now(), 1);
    race->UpdateScore(Uid(), Now(), 1);
    EXPECT_GT(race->TimeLeft(), TimeSpan::zero());
    race->UpdateScore(Uid(), Now(), 1);
    EXPECT_EQ(race->TimeLeft(), TimeSpan::zero());
    EXPECT_TRUE(race->IsRewardAAvailable());
    EXPECT_EQ(Raised(ProfileRace::OnBoardTimeEnd), 1);
    race->UpdateScore(Uid(), Now(), 1);
    Pass(1s);
    EXPECT_EQ(Score(Uid()), 3);
    EXPECT_EQ(Raised(ProfileRace::OnBoardTimeEnd), 1);
    EXPECT_EQ(race->PlayerPlace(), 1);

    EXPECT_FALSE(race->RewardClaim("nobody", reward));
    ASSERT_TRUE(race->RewardClaim(Uid(), reward));
    EXPECT_EQ(Coins(reward), 100);
    EXPECT_EQ(reward["Tickets"].Precision(), 1);
    EXPECT_EQ(reward["Cups"].Precision(), 5);
    EXPECT_EQ(Raised(ProfileRace::OnBoardClose), 1);
    EXPECT_TRUE(race->usersTimesProgress.empty());
    EXPECT_FALSE(race->RewardClaim(Uid(), reward));
    EXPECT_TRUE(reward.IsEmpty());
    EXPECT_TRUE(race->NewRaceAvailable());
}

// A bot reaching the goal during an update ends the race at the end of that update. Place 4
// has no reward row (the views take it as lost), though the board's rule gives it place 3's.
TEST_F(ProfileRaceTest, ABotAtTheGoalEndsTheRaceAtTheEndOfThatUpdate) {
    ASSERT_TRUE(race->BeginRace());
    race->UpdateScore("3", Now(), 1);
    Pass(2min);
    EXPECT_TRUE(race->IsActive());
    Pass(1min);
    EXPECT_EQ(Score("2"), 3);
    EXPECT_FALSE(race->IsActive());
    EXPECT_EQ(Raised(ProfileRace::OnBoardTimeEnd), 1);
    EXPECT_EQ(race->PlayerPlace(), 4);
    EXPECT_FALSE(RaceSettings::HasRankReward(4));
    CostValue reward;
    ASSERT_TRUE(race->RewardClaim(Uid(), reward));
    EXPECT_EQ(Coins(reward), 25);
}

// A race of one member: the player alone; no bot ever moves, and the time runs out.
TEST_F(ProfileRaceTest, ARaceOfOneIsThePlayerAloneUntilTheTimeRunsOut) {
    auto* settings = [] {
        RaceSettings* asset = nullptr;
        SettingGlobal::Is<RaceSettings>(asset);
        return asset;
    }();
    ASSERT_NE(settings, nullptr);
    settings->ImportSheet(*SheetTable::New("Race", 11, std::nullopt,
                                           TableArray::New("RACE\nSETUP-FIRST-RACE\n1,15,3,Coins,0\nRACE\n", TableType::Separator::Comma,
                                                           TableType::Warp::Line, TableType::Version::PlusMinus)));
    ASSERT_EQ(RaceSettings::MemberAmount(), 1);
    ASSERT_TRUE(race->BeginRace());
    ASSERT_EQ(race->raceBoard->Users().size(), 1u);
    Pass(14min);
    EXPECT_TRUE(race->IsActive());
    Pass(1min);
    EXPECT_FALSE(race->IsActive());
    EXPECT_EQ(Raised(ProfileRace::OnUsersUpdate), 0);
    EXPECT_EQ(Raised(ProfileRace::OnBoardTimeEnd), 1);
    EXPECT_TRUE(race->IsRewardAAvailable());
    EXPECT_EQ(race->PlayerPlace(), 1);
}

// The race's time run in one update, as after an absence: the bots count the whole time run,
// also in the update in which it runs out. Over the shipped rows: bots stepping 3, 4, 5 and 6
// min for a point, shifted 0, 20, 40 and 60 s in a regular race and 300 to 420 s in a first.
TEST_F(ProfileRaceTest, TheBotsCountTheWholeTimeOfTheUpdateThatEndsTheRace) {
    const auto import = [](auto* asset, const std::string& text) {
        asset->ImportSheet(*SheetTable::New("Shipped", 11, std::nullopt,
                                            TableArray::New(text, TableType::Separator::Comma, TableType::Warp::Line,
                                                            TableType::Version::PlusMinus)));
    };
    RaceSettings* races = nullptr;
    BotsSettings* bots = nullptr;
    ASSERT_TRUE(SettingGlobal::Is<RaceSettings>(races));
    ASSERT_TRUE(SettingGlobal::Is<BotsSettings>(bots));
    import(races, "RACE\nSETUP\n5,30,10,Coins,200\nSETUP-FIRST-RACE\n4,15,3,Coins,200\n"
                  "SETUP-PROGRESS\n1,0,30\n2,20,30\n3,40,45\n4,60,45\n"
                  "SETUP-PROGRESS-FIRST-RACE\n1,300,60\n2,360,60\n3,420,60\n4,480,60\nRACE\n");
    import(bots, "BOTS\nUSERS\n1,0,0,0,0,0,0,3,1,0,0,0\n2,0,0,0,0,0,0,4,1,0,0,0\n3,0,0,0,0,0,0,5,1,0,0,0\n"
                 "4,0,0,0,0,0,0,6,1,0,0,0\nBOTS\n");
    struct Case {
        const char* name;
        bool first;
        TimeSpan run;
        std::vector<int64_t> scores;  // bots "1" up
        bool over;
    };
    for (const Case& c : {Case{"regular race, 30 min at once", false, 30min, {10, 6, 5, 4}, true},
                          Case{"first race, 900 s at once", true, 900s, {1, 1, 1}, true},
                          Case{"regular race, 10 min", false, 10min, {3, 2, 1, 1}, false}}) {
        SCOPED_TRACE(c.name);
        BotsSettings::ClearCache();
        race->isFirstRacePlayed = !c.first;
        race->raceBoard = std::make_shared<ScoreTournament>(ScoreBoard::Default);
        ASSERT_TRUE(race->BeginRace());
        Pass(c.run);
        std::vector<int64_t> scores;
        for (std::size_t uid = 1; uid <= c.scores.size(); ++uid) scores.push_back(Score(std::to_string(uid)));
        EXPECT_EQ(scores, c.scores);
        EXPECT_EQ(race->IsRewardAAvailable(), c.over);
        if (!c.first && c.over) {
            EXPECT_EQ(race->raceBoard->Users().front()->Uid(), "1");
            EXPECT_EQ(race->PlayerPlace(), 5);
        }
    }
}

// A clock gone back: a last shuffle past the session time and a bot's time past it by more
// than its pause are set back, with a warning; a pause in progress is kept.
TEST_F(ProfileRaceTest, TimesPastTheSessionClockAreSetBackButAPauseIsKept) {
    race->TryMarkFirstRaceFinished();
    ASSERT_TRUE(race->BeginRace());
    Pass(1s);
    race->lastShuffle = Now() + 1h;
    race->raceBoard->UpdateScore("1", Now() + 1h, 0);
    race->raceBoard->UpdateScore("2", Now() + 30s, 0);
    Pass(1s);
    EXPECT_TRUE(Logged("the last shuffle is past the session time"));
    EXPECT_TRUE(Logged("a bot's time is past the session time"));
    EXPECT_EQ(race->lastShuffle, Now());
    ScoreBoard::Leader one, two;
    ASSERT_TRUE(race->raceBoard->User("1", one));
    ASSERT_TRUE(race->raceBoard->User("2", two));
    EXPECT_LE(std::get<2>(one)->Time(), Now());
    EXPECT_GT(std::get<2>(two)->Time(), Now());
}

// The feature opens at level 8.
TEST_F(ProfileRaceTest, TheBoardIsAvailableFromItsUnlockLevel) {
    Statistics()->LevelsProgression(7);
    EXPECT_FALSE(race->AvailableBoard("", ""));
    Statistics()->LevelsProgression(8);
    EXPECT_TRUE(race->AvailableBoard("x", "y"));
    EXPECT_EQ(race->RaceBoard("", ""), race->raceBoard);
}

// The reader: the flag of a save from before 1.16.0 counts as played only when this app is at
// least 1.16.0; a save without a version starts unplayed; a record round-trips to the byte.
class ProfileRaceReaderTest : public ::testing::Test {
protected:
    void TearDown() override {
        Vantor::Device::SetProfile(Vantor::DeviceProfile::Defaults());
        App::SetInfo(info);
    }
    App::AppInfo info = App::Info();
    static void Running(const std::string& version) {
        auto profile = Vantor::DeviceProfile::Defaults();
        profile.version = version;
        Vantor::Device::SetProfile(profile);
        App::SetInfo(App::AppInfo(App::Platform()));
    }
};

TEST_F(ProfileRaceReaderTest, TheFirstRaceFlagFollowsTheSavedAndTheRunningVersions) {
    struct Case {
        const char* saved;
        const char* running;
        bool stored, read;
    };
    for (const Case& c : {Case{"1.15.2", "1.16.0", false, true}, Case{"1.15.2", "1.0.0", false, false},
                          Case{"1.0.0", "1.0.0", true, true}, Case{"1.0.0", "1.0.0", false, false},
                          Case{"", "1.16.0", true, false}, Case{"1.16.0", "1.16.0", false, false}}) {
        Running(c.running);
        StackLog log;
        auto data = std::make_shared<DataRace>(0s, nullptr, 0, c.stored);
        EXPECT_EQ(ProfileRace::New(log, data, c.saved)->IsFirstRacePlayed(), c.read) << c.saved << " under " << c.running;
    }
    StackLog log;
    auto fresh = ProfileRace::New(log, nullptr, "1.0.0");
    EXPECT_EQ(fresh->raceBoard->Type(), "Default");
    EXPECT_FALSE(fresh->IsOpen());
    EXPECT_FALSE(fresh->IsFirstRacePlayed());
}

// Bots drawn from an empty names list still have names, so a save keeps every racer.
TEST_F(ProfileRaceTest, RacersWithoutBotNamesAreKeptThroughASave) {
    // The loaded asset's list emptied in place; the next test loads the asset again.
    const_cast<std::vector<std::string>&>(BotsSettings::Names()).clear();
    ASSERT_TRUE(BotsSettings::Names().empty());
    DataTrevalo::RegisterTypes();
    ASSERT_TRUE(race->BeginRace());
    const auto uids = [](const ScoreBoard& board) {
        std::vector<std::string> list;
        for (const auto& user : board.Users()) list.push_back(user->Uid());
        return list;
    };
    const auto before = uids(*race->raceBoard);
    ASSERT_EQ(before.size(), 4u);
    DataRace read;
    ASSERT_TRUE(read.TryJsonString(race->ToData()->ToJsonString()));
    StackLog log;
    const auto again = ProfileRace::New(log, std::make_shared<DataRace>(read), "1.0.0");
    EXPECT_EQ(uids(*again->raceBoard), before);
    EXPECT_TRUE(again->IsOpen());
}

// Over the game's profile manager, which registers the money kinds a reward is written with.
TEST_F(ProfileRaceTest, ARecordRoundTripsByteForByte) {
    DataTrevalo::RegisterTypes();
    ScoreBoard::UserList users{ScoreBoardUser::New("RaceBoard", 61s, "me", "Me <b>", "", 2),
                               ScoreBoardUser::New("RaceBoard", 125s, "1", "Nora", "", 1)};
    ScoreBoard::RewardList rewards{ScoreBoardReward::New(1, CostValue::New({MoneyValue::New(MoneyType::Coins, 100)}))};
    ScoreTournament board("RaceBoard", 61s, TimeTable(0s, 15min, 2min), "me", users, rewards, true);
    const std::string text = DataRace(125500ms, board.ToData().get(), 7, true).ToJsonString();
    DataRace read;
    ASSERT_TRUE(read.TryJsonString(text));
    StackLog log;
    const auto section = ProfileRace::New(log, std::make_shared<DataRace>(read), "1.0.0");
    EXPECT_TRUE(section->IsOpen());
    EXPECT_EQ(section->ToData()->ToJsonString(), text);
}

}  // namespace
