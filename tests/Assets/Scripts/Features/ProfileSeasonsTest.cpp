#include "Assets/Scripts/Features/ProfileSeasons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "Assets/Scripts/Board/Settings/BuilderSettings.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Features/BotsSettings.h"
#include "Assets/Scripts/Features/SeasonsSettings.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Sheet/SheetTable.h"
#include "tests/Assets/Scripts/GameScene.h"
#include "tests/Assets/Scripts/Profile/GameProfileManagerFixture.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

namespace {

using namespace Quorvik::Engine;
using namespace std::chrono_literals;

bool Seen(DevCapture& capture, const std::string& text) {
    Vantor::MainThread::Drain();
    const auto lines = capture.Texts();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

TEST(SeasonsSettingsTest, ADateCellNamesARealDayOrFailsAtZero) {
    struct Case {
        std::string cell;
        bool ok;
        int64_t seconds;
    };
    for (const Case& c : std::vector<Case>{{"1|12|2024", true, 1733011200},
                                           {"29|2|2024", true, 1709164800},
                                           {"1-12-2024", false, 0},
                                           {"1|12", false, 0},
                                           {"1|12|2024|0", false, 0},
                                           {"1|13|2024", false, 0},
                                           {"31|4|2024", false, 0},
                                           {"29|2|2023", false, 0},
                                           {"0|1|2024", false, 0},
                                           {"||", false, 0},
                                           {"", false, 0}}) {
        std::vector<std::string> cells{c.cell, "next"};
        int64_t seconds = -1;
        EXPECT_EQ(SeasonsSettings::SeasonsSetup::ParseToDateTime(&cells, seconds), c.ok) << c.cell;
        EXPECT_EQ(seconds, c.seconds) << c.cell;
        // The cell is taken whatever it held: the next column stays in its place.
        ASSERT_EQ(cells.size(), 1u) << c.cell;
    }
}

// A bad cell fails its row, yet the cells after it are still read into their own columns.
TEST(SeasonsSettingsTest, ARowReadsEveryColumnAndFailsOnABadCell) {
    SeasonsSettings::SeasonsSetup row;
    EXPECT_TRUE(row.TryParse({"xmas", "Christmas", "1|12|2024", "1|1|2025", "ChristmasCar", "2", "3", "10"}, "", 0));
    EXPECT_EQ(row.yearMonthEnd, 1735689600);
    EXPECT_EQ(row.typeVehicle, VehicleType::ChristmasCar);
    SeasonsSettings::SeasonsSetup bad;
    EXPECT_FALSE(bad.TryParse({"xmas", "Christmas", "1|13|2024", "1|1|2025", "ChristmasCar", "2", "3", "10"}, "", 0));
    EXPECT_EQ(bad.yearMonthBegin, 0);
    EXPECT_EQ(bad.yearMonthEnd, 1735689600);
    EXPECT_EQ(bad.leaderboardMembers, 10);
    SeasonsSettings::ProgressReward goal;
    EXPECT_TRUE(goal.TryParse({"3", "30", "Coins", "300", "1"}, "", 0));
    EXPECT_TRUE(goal.vehicleReward);
    EXPECT_FALSE(goal.TryParse({"3", "30", "Coins", "300"}, "", 0));
}

class SeasonsSheetTest : public ::testing::Test {
protected:
    DevCapture capture;
    GameTests::GameScene scene{std::string(TREVALO_FIXTURES) + "/seasons/Resources"};
    static void Import(const std::string& text) {
        GameTests::GameScene::Asset<SeasonsSettings>()->ImportSheet(*SheetTable::New(
            "Seasons", 11, std::nullopt,
            TableArray::New(text, TableType::Separator::Comma, TableType::Warp::Line, TableType::Version::PlusMinus)));
    }
};

// Targets add up in table order; a repeated goal number and an upside-down vehicle range are told
// at import; every season shares the one goal list.
TEST_F(SeasonsSheetTest, GoalsAddUpAndRepeatsAndRangesAreWarnedAtImport) {
    const auto before = SeasonsSettings::ValueProgress();
    ASSERT_EQ(before->size(), 3u);
    EXPECT_EQ(before, SeasonsSettings::ValueProgress());
    Import("SEASONS\nSEASONS-SETUP\na,Christmas,1|1|2025,1|1|2031,ChristmasCar,3,2,10\nb,Easter,1|1|2025,1|1|2031,EasterCar,1,1,1\n"
           "LEADERBOARD-REWARDS\n1,Coins,5\nPROGRESS-REWARDS\n1,10,Coins,1,0\n2,20,Coins,2,0\n2,0,Tickets,3,1\nSEASONS\n");
    const auto goals = SeasonsSettings::ValueProgress();
    ASSERT_EQ(goals->size(), 3u);
    std::vector<int32_t> targets;
    for (const auto& waypoint : *goals) targets.push_back(waypoint.progressPoints);
    EXPECT_EQ(targets, (std::vector<int32_t>{10, 30, 30}));
    const auto& setups = SeasonsSettings::SeasonsSetups();
    ASSERT_EQ(setups.size(), 2u);
    EXPECT_EQ(setups[0]->goals, setups[1]->goals);
    EXPECT_EQ(setups[0]->GoalsTarget(), 30);
    EXPECT_TRUE(setups[0]->HasLeaderboard());
    EXPECT_FALSE(setups[1]->HasLeaderboard());
    EXPECT_TRUE(Seen(capture, "Season goal number 2 repeats"));
    EXPECT_TRUE(Seen(capture, "Season a places at least 3"));
}

// The seasons fixture: "s1" (ChristmasCar, 2 to 2 a level, a board of 4 against bots "1" to
// "3") and "s2" (ValentineCar, 3 to 1, no board), both open from 2020 to 2040; goals at 10, 30
// and 60. Bot "1" gains 3 every 10 minutes and 2 a level, "2" 1 and 5, "3" never by time.
class ProfileSeasonsTest : public ProfileTests::GameProfileManagerFixture {
protected:
    ProfileSeasonsTest() { resources = "seasons/Resources"; }
    void SetUp() override {
        BotsSettings::ClearCache();
        GameProfileManagerFixture::SetUp();
        ASSERT_NE(Root(), nullptr);
        ASSERT_TRUE(Welcome());
        seasons = Root()->Segment<ProfileSeasons>();
        ASSERT_NE(seasons, nullptr);
        ASSERT_EQ(seasons->Seasons().size(), 2u);
        first = seasons->Seasons()[0].get();
        second = seasons->Seasons()[1].get();
    }
    void TearDown() override {
        BotsSettings::ClearCache();
        DateGlobal::SetDeviceZone(nullptr);
        DateGlobal::SetDeviceClock(nullptr);
        GameProfileManagerFixture::TearDown();
    }
    static void Pass(TimeSpan delta) { Root()->UpdateOnline(DateGlobal::UtcNow(), delta); }
    int64_t Score(const std::string& uid) const {
        ScoreBoard::Leader leader;
        EXPECT_TRUE(first->Leaderboard()->User(uid, leader)) << uid;
        return std::get<2>(leader) ? std::get<2>(leader)->Score() : -1;
    }
    ProfileSeasons* seasons = nullptr;
    ProfileSeason* first = nullptr;
    ProfileSeason* second = nullptr;
};

TEST_F(ProfileSeasonsTest, ReachedGoalsAreClaimableAndTheNextGoalIsTheFirstTargetAhead) {
    ASSERT_TRUE(seasons->OpenSeason(first));
    ASSERT_TRUE(first->UpdateProgress(30));
    auto& goals = first->Goals();
    EXPECT_EQ(first->RangeFromProgress(30), std::make_pair(10, 30));
    ProfileSeasonGoal* next = nullptr;
    ASSERT_TRUE(first->GoalNextGoal(next));
    EXPECT_EQ(next->Number(), 2);
    EXPECT_TRUE(first->CanClaimGoalReward(goals[0]));
    EXPECT_TRUE(first->CanClaimGoalReward(goals[1]));
    EXPECT_FALSE(first->CanClaimGoalReward(goals[2]));
    EXPECT_EQ(first->GoalsProgress().value, 2);
    EXPECT_EQ(first->AvailableMoneyRewards().Format(false), CostValue::New({MoneyValue::New(MoneyType::Coins, 100),
                                                                           MoneyValue::New(MoneyType::Tickets, 2)})
                                                                 .Format(false));
    ASSERT_TRUE(first->UpdateProgress(1));
    ASSERT_TRUE(first->GoalNextGoal(next));
    EXPECT_EQ(next->Number(), 3);
    // Claimed once, in any order.
    EXPECT_TRUE(first->ClaimGoalReward(goals[1]));
    EXPECT_FALSE(first->ClaimGoalReward(goals[1]));
    EXPECT_TRUE(first->ClaimGoalReward(goals[0]));
    EXPECT_EQ(first->RangeFromProgress(-1), std::make_pair(0, 0));
    EXPECT_EQ(first->RangeFromProgress(61), std::make_pair(0, 0));
    EXPECT_EQ(first->RangeFromProgress(0), std::make_pair(0, 10));
}

// 55 and 20 more: the target, won, the player's entry +20 and the board ended in the same call;
// its reward then claims once. Later points are ignored.
TEST_F(ProfileSeasonsTest, TheLastTargetWinsAndEndsTheBoardAtOnce) {
    ASSERT_TRUE(seasons->OpenSeason(first));
    ASSERT_TRUE(first->IsLeaderboardOpen());
    ASSERT_EQ(first->Leaderboard()->Users().size(), 4u);
    ASSERT_TRUE(first->UpdateProgress(55));
    EXPECT_FALSE(first->Leaderboard()->CanClaim());
    ASSERT_TRUE(first->UpdateProgress(20));
    EXPECT_EQ(first->Progress(), 60);
    EXPECT_TRUE(first->IsWin());
    EXPECT_EQ(Score(Root()->UserId()), 75);
    EXPECT_TRUE(first->Leaderboard()->CanClaim());
    EXPECT_FALSE(first->UpdateProgress(5));
    CostValue reward;
    EXPECT_TRUE(first->CloseBoard(reward));
    EXPECT_EQ(reward.Format(false), CostValue::New({MoneyValue::New(MoneyType::Coins, 500)}).Format(false));
    EXPECT_FALSE(first->CloseBoard(reward));
    EXPECT_TRUE(reward.IsEmpty());
    EXPECT_TRUE(seasons->AvailableCloseSeason(first));
}

TEST_F(ProfileSeasonsTest, AGainOfZeroStillTellsItsViews) {
    ASSERT_TRUE(seasons->OpenSeason(first));
    int told = 0;
    const auto handle = ProfileSeason::OnUpdateProgress.Add([&](ProfileSeason* season) { told += season == first; });
    EXPECT_TRUE(seasons->UpdateActiveProgress(0));
    ProfileSeason::OnUpdateProgress.Remove(handle);
    EXPECT_EQ(told, 1);
    // No open season keeps nothing.
    seasons->season = nullptr;
    first->open = false;
    EXPECT_FALSE(seasons->UpdateActiveProgress(5));
    EXPECT_EQ(first->Progress(), 0);
}

// Three levels between two ticks move each bot by its level reward once; 25 minutes at 10 a step
// give two steps, and the next comes 10 minutes later, not 5.
TEST_F(ProfileSeasonsTest, BotsGainOncePerTickForLevelsAndByWholeStepsOfTime) {
    ASSERT_TRUE(seasons->OpenSeason(first));
    Statistics()->LevelsProgression(Statistics()->LevelsProgression() + 3);
    Pass(1s);
    EXPECT_EQ(Score("1"), 2);
    EXPECT_EQ(Score("2"), 5);
    EXPECT_EQ(Score("3"), 1);
    Pass(25min);
    EXPECT_EQ(Score("1"), 2 + 2 * 3);
    EXPECT_EQ(Score("2"), 5 + 2 * 1);
    EXPECT_EQ(Score("3"), 1);
    Pass(5min);
    EXPECT_EQ(Score("1"), 8);
    Pass(5min);
    EXPECT_EQ(Score("1"), 11);
}

// A tick back (a restart at an earlier clock) keeps the board's time run and every score, even
// with a level won since; the next tick forward moves the bots as usual.
TEST_F(ProfileSeasonsTest, ATickBackAdvancesNothing) {
    ASSERT_TRUE(seasons->OpenSeason(first));
    Pass(25min);
    const TimeSpan pass = first->Leaderboard()->Active().Pass();
    const auto scores = [this] { return std::vector<int64_t>{Score("1"), Score("2"), Score("3"), Score(Root()->UserId())}; };
    const auto before = scores();
    ASSERT_EQ(before, (std::vector<int64_t>{6, 2, 0, 0}));
    Statistics()->LevelsProgression(Statistics()->LevelsProgression() + 1);
    first->Update(Root(), Root()->TimeSessions(), -50s);
    EXPECT_EQ(first->Leaderboard()->Active().Pass(), pass);
    EXPECT_EQ(scores(), before);
    Pass(10min);
    EXPECT_EQ(first->Leaderboard()->Active().Pass(), pass + 10min);
    EXPECT_EQ(scores(), (std::vector<int64_t>{8, 7, 1, 0}));
}

// An entry saved ahead of the session clock comes back to it, warned, and then moves again.
TEST_F(ProfileSeasonsTest, AnEntryTimePastTheSessionClockIsSetBackWithAWarning) {
    DevCapture capture;
    ASSERT_TRUE(seasons->OpenSeason(first));
    first->Leaderboard()->UpdateScore("1", Root()->TimeSessions() + std::chrono::hours(100), 0);
    Pass(1s);
    EXPECT_TRUE(Seen(capture, "a season board entry's time is past the session time"));
    ScoreBoard::Leader leader;
    ASSERT_TRUE(first->Leaderboard()->User("1", leader));
    EXPECT_EQ(std::get<2>(leader)->Timestamp(), DateUtils::ExtRoundSeconds(Root()->TimeSessions()));
    Pass(11min);
    EXPECT_EQ(Score("1"), 3);
}

// The first available season is offered; the event vehicle is the last open one's; a board of 1
// is none.
TEST_F(ProfileSeasonsTest, TheFirstSeasonIsOfferedAndTheLastOpenOneDecidesTheVehicle) {
    ProfileSeason* offered = nullptr;
    ASSERT_TRUE(seasons->TryAvailableOpenSeason(offered));
    EXPECT_EQ(offered, first);
    EXPECT_FALSE(seasons->IsVehicleSeasonActive(VehicleType::ChristmasCar));
    ASSERT_TRUE(seasons->OpenSeason(first));
    EXPECT_FALSE(seasons->OpenSeason(first));
    ASSERT_TRUE(seasons->OpenSeason(second));
    EXPECT_FALSE(second->IsLeaderboardOpen());
    EXPECT_TRUE(seasons->IsVehicleSeasonActive(VehicleType::ValentineCar));
    EXPECT_FALSE(seasons->IsVehicleSeasonActive(VehicleType::ChristmasCar));
}

// Saved: the legacy monthly list is written empty, an entry of a row no longer shipped comes
// back unchanged after the known seasons, and a known season keeps its points and claims.
TEST_F(ProfileSeasonsTest, ASaveKeepsUnknownSeasonsAndDropsTheLegacyList) {
    DataSeasons data;
    ASSERT_TRUE(data.TryJsonString(
        "{\"monthlyChallenges\":[{\"year\":2024,\"month\":5,\"pass\":true,\"progress\":0.5}],\"passedEvents\":["
        "{\"identifier\":\"old\",\"open\":true,\"progress\":7,\"leaderboardProgress\":1,\"goals\":[{\"identifier\":\"9\",\"claimed\":true}]},"
        "{\"identifier\":\"s1\",\"open\":true,\"progress\":12,\"leaderboardProgress\":0,\"goals\":[{\"identifier\":\"1\",\"claimed\":true}]}]}"));
    StackLog log;
    auto section = ProfileSeasons::New(log, std::make_shared<DataSeasons>(data));
    ASSERT_EQ(section->Seasons().size(), 2u);
    EXPECT_EQ(section->Seasons()[0]->Progress(), 12);
    EXPECT_TRUE(section->Seasons()[0]->Goals()[0].Claimed());
    const std::string text = section->ToData()->ToJsonString();
    EXPECT_NE(text.find("\"monthlyChallenges\":[]"), std::string::npos) << text;
    const std::size_t s2 = text.find("\"identifier\":\"s2\"");
    const std::size_t old = text.find("{\"identifier\":\"old\",\"open\":true,\"progress\":7,\"leaderboardProgress\":1,\"goals\":[{\"identifier\":\"9\",\"claimed\":true}]");
    ASSERT_NE(old, std::string::npos) << text;
    EXPECT_LT(s2, old);
}

// A window of local days: in a zone 13 hours ahead of UTC the season opens at local midnight,
// that is 11:00 UTC the day before.
TEST_F(ProfileSeasonsTest, TheWindowOpensAtLocalMidnight) {
    DateGlobal::SetDeviceZone([](DateTime) { return std::chrono::duration_cast<TimeSpan>(13h); });
    auto setup = std::make_shared<SeasonsSettings::Setup>(*SeasonsSettings::SeasonsSetups()[0]);
    setup->setup.yearMonthBegin = 1893456000;  // 2030-01-01
    setup->setup.yearMonthEnd = 1896134400;    // 2030-02-01
    ProfileSeason season(setup, nullptr);
    const auto at = [](int64_t seconds) {
        DateGlobal::SetDeviceClock([seconds] { return DateGlobal::Clock::time_point(std::chrono::seconds(seconds)); });
    };
    at(1893456000 - 13 * 3600 - 1);
    EXPECT_FALSE(season.IsAvailable());
    EXPECT_FALSE(season.IsPass());
    at(1893456000 - 13 * 3600);
    EXPECT_TRUE(season.IsAvailable());
    at(1896134400 - 13 * 3600);
    EXPECT_FALSE(season.IsAvailable());
    EXPECT_TRUE(season.IsPass());
}

BuilderSettings::Builder Cars(int32_t count) {
    BuilderSettings::Builder builder;
    for (int32_t i = 0; i < count; ++i) {
        BuilderSettings::Element element;
        element.uid = i + 1;
        element.element = ElementType::Vehicle;
        builder.elements.push_back(element);
    }
    return builder;
}

int32_t Looks(const ProfileElement::List& list, VehicleType type) {
    return static_cast<int32_t>(std::count_if(list.begin(), list.end(), [&](const auto& item) { return item->Vehicle() == type; }));
}

// A range of 2 to 2 gives exactly two of five cars the event look; 3 to 1 places 3; none without
// an open season.
TEST_F(ProfileSeasonsTest, TheOpenSeasonsEventVehicleTakesItsCountOfLooks) {
    EXPECT_EQ(Looks(ProfileElement::New(Cars(5), Root(), {}, LevelType::Progress), VehicleType::ChristmasCar), 0);
    ASSERT_TRUE(seasons->OpenSeason(first));
    for (int run = 0; run < 5; ++run) EXPECT_EQ(Looks(ProfileElement::New(Cars(5), Root(), {}, LevelType::Progress), VehicleType::ChristmasCar), 2);
    EXPECT_EQ(Looks(ProfileElement::New(Cars(1), Root(), {}, LevelType::Progress), VehicleType::ChristmasCar), 1);
    seasons->season = nullptr;
    first->open = false;
    ASSERT_TRUE(seasons->OpenSeason(second));
    EXPECT_EQ(Looks(ProfileElement::New(Cars(5), Root(), {}, LevelType::Progress), VehicleType::ValentineCar), 3);
}

TEST_F(ProfileSeasonsTest, DebugClearSeasonStartsTheSeasonOver) {
    ASSERT_TRUE(seasons->OpenSeason(first));
    ASSERT_TRUE(first->UpdateProgress(35));
    ASSERT_TRUE(first->ClaimGoalReward(first->Goals()[0]));
    first->DebugClearSeason();
    EXPECT_EQ(first->Progress(), 0);
    EXPECT_FALSE(first->Goals()[0].Claimed());
    EXPECT_FALSE(first->HasAvailableRewards());
}

}  // namespace

namespace {

// Each cleared event car of the running season adds one season point to the level's reward;
// plain cars add none, and without the running season the same look adds none.
TEST_F(ProfileSeasonsTest, ClearingAnEventCarAddsASeasonPoint) {
    auto* level = Root()->Segment<ProfileLevel>();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(seasons->OpenSeason(first));
    level->RestartLevelWithBuilder(std::make_shared<BuilderSettings::Builder>(Cars(3)), true, false, nullptr);
    const auto items = level->Items<ProfileElement>();
    ASSERT_EQ(Looks(items, VehicleType::ChristmasCar), 2);
    int32_t points = 0;
    for (const auto& item : items) {
        level->PlayerTouch(item.get(), true, false);
        if (item->Vehicle() == VehicleType::ChristmasCar) ++points;
        EXPECT_EQ(level->season.Precision(), points);
    }
    ASSERT_TRUE(first->UpdateProgress(60));
    level->PlayerTouch(items[0].get(), true, false);
    EXPECT_EQ(level->season.Precision(), 2) << "a won season credits nothing";
}

}  // namespace

namespace {

// A season whose board's result was claimed is over for good: a start on a clock set back into
// its window (2030) does not offer or open it, nor give it a new board, and one past its end
// (2041) pays nothing again; a season left open with a goal reward pending keeps its claimed board.
TEST_F(ProfileSeasonsTest, AClaimedSeasonStaysClosedWhateverTheClock) {
    DateGlobal::SetDeviceZone([](DateTime) { return TimeSpan::zero(); });
    const auto at = [](int64_t seconds) {
        DateGlobal::SetDeviceClock([seconds] { return DateGlobal::Clock::time_point(std::chrono::seconds(seconds)); });
    };
    constexpr int64_t Within = 1893456000;  // 2030-01-01
    constexpr int64_t Past = 2240611200;    // 2041-01-01
    const std::optional<std::string> baseline = Root()->ToRaw();
    ASSERT_TRUE(baseline.has_value());
    const auto load = [](const std::string& text) {
        auto profile = std::make_shared<ProfileTrevalo>();
        profile->FromRaw(text);
        profile->Load(nullptr);
        return profile;
    };
    const struct {
        const char* name;
        int32_t points;
        bool won, close;
    } rows[] = {
        {"won, claimed and closed", 60, true, true},
        {"passed, claimed and closed", 5, false, true},
        {"passed, claimed, left open with a goal reward pending", 15, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        at(Within);
        auto profile = load(*baseline);
        auto* sections = profile->Segment<ProfileSeasons>();
        ProfileSeason* season = sections->Seasons()[0].get();
        ASSERT_TRUE(sections->OpenSeason(season));
        ASSERT_TRUE(season->UpdateProgress(row.points));
        ASSERT_EQ(season->IsWin(), row.won);
        if (!row.won) at(Past);
        season->CheckBoardFinish();
        CostValue reward;
        ASSERT_TRUE(season->CloseBoard(reward));
        ASSERT_FALSE(reward.IsEmpty());
        if (row.close) {
            ASSERT_TRUE(sections->AvailableCloseSeason(season));
            sections->CloseSeason(season);
        }
        ASSERT_EQ(season->IsOpen(), !row.close);
        const std::string board = season->Leaderboard()->ToData()->ToJsonString();
        std::string text = *profile->ToRaw();
        for (const int64_t when : {Within, Past}) {
            SCOPED_TRACE(when == Within ? "set back into the window" : "past the end");
            at(when);
            auto again = load(text);
            auto* seasonsAgain = again->Segment<ProfileSeasons>();
            ProfileSeason* kept = seasonsAgain->Seasons()[0].get();
            ProfileSeason* offered = nullptr;
            seasonsAgain->TryAvailableOpenSeason(offered);
            EXPECT_NE(offered, kept);
            EXPECT_FALSE(seasonsAgain->AvailableOpenSeason(kept));
            EXPECT_FALSE(seasonsAgain->OpenSeason(kept));
            EXPECT_FALSE(seasonsAgain->IsVehicleSeasonActive(kept->TypeVehicle()));
            EXPECT_EQ(kept->IsOpen(), !row.close);
            again->UpdateOnline(DateGlobal::UtcNow(), std::chrono::minutes(1));
            ASSERT_NE(kept->Leaderboard(), nullptr);
            EXPECT_EQ(kept->Leaderboard()->ToData()->ToJsonString(), board);
            kept->CheckBoardFinish();
            EXPECT_FALSE(kept->CloseBoard(reward));
            text = *again->ToRaw();
        }
    }
}

}  // namespace
