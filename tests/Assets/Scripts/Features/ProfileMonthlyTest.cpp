/*
 * Runs the monthly challenge over small imported sheets, from raw month, level and reward rows up
 * to a section that is created, played, saved, reloaded and archived inside a profile. The fixture
 * owns the device clock and zone, so dates depend on a field that a test may move, while the
 * attempts refill moves by the deltas handed to Update. The two are independent: moving the clock
 * expires a month without touching the refill, and ticking does the reverse. Tests mostly go
 * through the fixture's loading helpers, then open or win levels, claim rewards and compare the
 * state, the saved data or the captured log lines. Settings are shared by all sections, so a new
 * import changes what the next month lookup or load sees.
 */
#include "Assets/Scripts/Features/ProfileMonthly.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Profile/Settings/GarageSettings.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "tests/Assets/Scripts/Features/MonthlyFixture.h"
#include "tests/Assets/Scripts/GameScene.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

namespace {

using namespace Quorvik::Engine;
using std::chrono::hours;
using std::chrono::minutes;
namespace Monthly = GameTests::Monthly;

constexpr int64_t Start = 1767258000;  // 2026-01-01 09:00 UTC
constexpr int64_t Zone = 3 * 3600;     // the device's local time runs three hours ahead

// The monthly section on a device clock and zone the test sets, over imported settings, alone
// or in a profile with a statistics section and a garage.
class ProfileMonthlyTest : public ::testing::Test {
protected:
    // Declared ahead of the other members, so capturing begins before the scene, the statistics
    // and the garage are built and ends after they are destroyed.
    DevCapture capture;
    GameTests::GameScene scene{std::string(TREVALO_FIXTURES) + "/profile/Resources"};
    // The clock installed in SetUp reads this field at each call, so a test that adds to it moves
    // the time at once, for sections that already exist too.
    DateTime now = DateUtils::ExtUnixTimestamp(Start);
    StackLog errors;
    // One statistics section serves every Load of a test, so its seen features carry over from one
    // loaded profile to the next. It is built from errors, which therefore has to be declared
    // above it.
    std::shared_ptr<ProfileStatistics> statistics = ProfileStatistics::New(errors, int64_t{1700000000}, 1);
    // Stays null until Load is called with withGarage set.
    std::shared_ptr<ProfileGarage> garage;
    ProfileUser<void> root;
    // Counts of the two static events since SetUp. The handlers ignore which section raised them,
    // so a test that loads several sections adds them all up.
    int progress = 0, timerFinish = 0;
    Vantor::EventHandle progressHandle, finishHandle;

    void SetUp() override {
        // The clock is installed before any section is created, because month begins are taken
        // from it.
        DateGlobal::SetDeviceClock([this] {
            return DateGlobal::Clock::time_point(std::chrono::duration_cast<DateGlobal::Clock::duration>(now.time_since_epoch()));
        });
        DateGlobal::SetDeviceZone([](DateTime) { return std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(Zone)); });
        // Import brings the setup, months and rewards; the ten level rows, numbered 101 to 110,
        // come separately. Tests that import again replace these defaults.
        Monthly::Import();
        Monthly::Levels(10);
        progressHandle = ProfileMonthly::OnMonthProgress.Add([this](ProfileMonthly*) { ++progress; });
        finishHandle = ProfileMonthly::OnAttemptsTimerFinish.Add([this](ProfileMonthly*) { ++timerFinish; });
    }
    // The events and the clock are static and their handlers capture this fixture, so they must be
    // taken off before it is destroyed; otherwise the next test would call into a dead object.
    void TearDown() override {
        ProfileMonthly::OnMonthProgress.Remove(progressHandle);
        ProfileMonthly::OnAttemptsTimerFinish.Remove(finishHandle);
        DateGlobal::SetDeviceClock(nullptr);
        DateGlobal::SetDeviceZone(nullptr);
    }

    // Ties the SnowCat to month 2026|12 and the JeepCar to the endless month, while the WhiteSedan
    // belongs to none. Passing false leaves the SnowCat out, which stands for a vehicle that has
    // gone from the garage since the profile was saved.
    static void ImportGarage(bool withSnowCat = true) {
        std::string rows = "WhiteSedan,None,-,None,0,vehicle_white_sedan\n";
        if (withSnowCat) rows += "SnowCat,Monthly,2026|12,None,0,vehicle_snow_cat\n";
        rows += "JeepCar,Monthly,endless,None,0,vehicle_jeep_car\n";
        GameTests::GameScene::Asset<GarageSettings>()->ImportSheet(*SheetTable::New(
            "Garage", 11, std::nullopt,
            TableArray::New("GARAGE\nVEHICLES\n" + rows + "GARAGE\n", TableType::Separator::Comma, TableType::Warp::Line,
                            TableType::Version::PlusMinus)));
    }
    // A section in a profile (with a garage when asked), loaded.
    std::shared_ptr<ProfileMonthly> Load(const std::shared_ptr<DataMonthly>& data = nullptr, bool withGarage = false,
                                         const std::shared_ptr<DataGarage>& garageData = nullptr) {
        auto monthly = ProfileMonthly::New(errors, data);
        std::vector<std::shared_ptr<ProfileSegment>> sections{statistics, monthly};
        if (withGarage) {
            garage = ProfileGarage::New(errors, garageData);
            sections.push_back(garage);
        }
        // The sections are joined into one profile before monthly loads, because loading looks
        // beyond its own section: it changes the seen features in statistics and checks month
        // vehicles against the garage. A second Load in a test initialises the same root again
        // with the new sections.
        root.Init(errors, "u", "n", "1.0.0", 1700000000, "", sections);
        monthly->Load(nullptr);
        return monthly;
    }
    // The data passed in must not hold an active month, since creation is refused while one runs.
    // The check is an EXPECT because gtest's ASSERT macros return without a value and so don't
    // compile in a function that returns one.
    std::shared_ptr<ProfileMonthly> Started(const std::shared_ptr<DataMonthly>& data = nullptr) {
        auto monthly = Load(data);
        EXPECT_TRUE(monthly->TryCreateNewMonth());
        return monthly;
    }
    static void Tick(ProfileMonthly& monthly, TimeSpan delta) { monthly.Update(nullptr, TimeSpan{}, delta, false); }
    // Takes the level's number inside the month, counted from 1, not its number in the imported
    // list. A failed lookup records a test failure and returns null, which callers here
    // dereference directly.
    static ProfileMonthly::Level* Level(const ProfileMonthly& monthly, int32_t number) {
        ProfileMonthly::Level* level = nullptr;
        EXPECT_TRUE(monthly.TryLevel(number, level)) << number;
        return level;
    }
    // Null when the track stands on a level, so the result also tells whether a reward is next.
    static ProfileMonthly::Reward* Current(const ProfileMonthly& monthly) {
        return dynamic_cast<ProfileMonthly::Reward*>(monthly.CurrentMonthProgressItem());
    }
    // Passes every level up to `count` and claims the rewards between them.
    static void Pass(ProfileMonthly& monthly, int32_t count) {
        for (int32_t n = 1; n <= count; ++n) {
            monthly.VictoryLevel(n);
            // The reward that follows level count itself is left unclaimed: Pass(3) ends with the
            // gift after level 3 still waiting. Levels are won without being opened, so no
            // attempts are spent. A failed ASSERT leaves this helper but not the calling test.
            if (auto* reward = Current(monthly); reward && n < count) {
                ASSERT_TRUE(reward->ClaimReward());
            }
        }
    }
    // The saved maximum of 99 differs on purpose from the ten levels of the imported month, so a
    // test can tell whether the row or the save was used.
    static std::shared_ptr<DataMonthlyMonth> SavedMonth(const std::string& id, int64_t begin, int64_t finish) {
        return std::make_shared<DataMonthlyMonth>(id, begin, finish, 0, 99, false);
    }
    // Holds no levels, rewards or archive and a zero timer. It counts as migrated by default, so
    // loading it leaves the seen features alone.
    static std::shared_ptr<DataMonthly> Saved(std::shared_ptr<DataMonthlyMonth> month, int32_t free = 1, int32_t buy = 2,
                                              bool migrated = true) {
        return std::make_shared<DataMonthly>(std::move(month), DataList<DataMonthlyLevel>(), DataList<DataMonthlyReward>(),
                                             DataList<DataMonthlyMonth>(), TimeTable::Zero, free, buy, migrated);
    }
    bool Logged(const std::string& text) {
        // Work queued for the main thread is run first, so that messages still waiting there reach
        // the capture. The search covers the whole test so far, so an earlier message with the
        // same text also matches.
        Vantor::MainThread::Drain();
        const auto lines = capture.Texts();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};

// Keeps order and duplicates, which the wrapping cases depend on.
std::vector<int32_t> Numbers(const std::vector<MonthlySettings::LevelMonthly>& rows) {
    std::vector<int32_t> numbers;
    for (const auto& row : rows) numbers.push_back(row.number);
    return numbers;
}

// A month takes its rows from its begin, wrapping past the list's end; a begin below 1 counts as 1.
TEST_F(ProfileMonthlyTest, MonthLevelsWrapOverTheImportedList) {
    struct Case {
        int32_t rows, begin, amount;
        std::vector<int32_t> numbers;
    };
    // With ten rows, begin 9 and amount 4 read positions 9 and 10, then wrap to 1 and 2. Begin 0
    // reads positions 0, 1 and 2; position 0 falls back to the first row, so 101 comes twice. Five
    // rows with amount 12 go round twice and take two more.
    for (const Case& c : {Case{10, 9, 4, {109, 110, 101, 102}}, Case{10, 0, 3, {101, 101, 102}},
                          Case{5, 1, 12, {101, 102, 103, 104, 105, 101, 102, 103, 104, 105, 101, 102}},
                          Case{5, 1, 0, {}}}) {
        Monthly::Levels(c.rows);
        Monthly::Import(Monthly::SetupDefault,
                        "MONTHS\nm,30,Calendar," + std::to_string(c.begin) + "," + std::to_string(c.amount) + "\n");
        EXPECT_EQ(Numbers(MonthlySettings::MonthLevels("m")), c.numbers) << c.begin << " " << c.amount;
    }
    // An unknown month has no levels; every month has the same rewards.
    EXPECT_TRUE(MonthlySettings::MonthLevels("nope").empty());
    EXPECT_TRUE(Logged("Month nope does not exist"));
    EXPECT_EQ(MonthlySettings::MonthRewards("nope").size(), 3u);
    // A month far too long is cut, with a warning.
    Monthly::Import(Monthly::SetupDefault, "MONTHS\nm,5000,Calendar,1,1000000\n");
    // Five rows are still imported from the last case above, so the thousand levels come from
    // wrapping over them.
    EXPECT_EQ(MonthlySettings::MonthLevels("m").size(), 1000u);
    EXPECT_TRUE(Logged("Month m levelsAmount 1000000 cut to 1000"));
}

TEST_F(ProfileMonthlyTest, TheSheetAndTheDownloadGiveTheRows) {
    EXPECT_EQ(MonthlySettings::SetupAttemptsDailyFree(), 1);
    EXPECT_EQ(MonthlySettings::SetupAttemptsDailyAds(), 2);
    EXPECT_EQ(MonthlySettings::SetupLimitsResetTimeMin(), minutes(60));
    const auto& months = MonthlySettings::SetupMonths();
    ASSERT_EQ(months.size(), 2u);
    EXPECT_EQ(months[1].index, 1);
    EXPECT_EQ(months[1].challengeType, ChallengeType::Endless);
    const auto& levels = MonthlySettings::ValueLevelsMonthly();
    ASSERT_EQ(levels.size(), 10u);
    // Rows differ in their cost: the third is opened with one Ads, the second with coins.
    EXPECT_EQ(levels[2].Cost().Count(), 1);
    EXPECT_EQ(levels[2].Cost()["Ads"], MoneyValue::New(MoneyType::Ads, 1));
    EXPECT_EQ(levels[1].SetupBuilder(), (MonthlySettings::Builder{"b2", 20, 1, 0, 0}));
    EXPECT_EQ(MonthlySettings::FallbackBuilder().levelBuilder, "b1");
    // An empty download keeps the rows.
    Monthly::Asset()->ImportConfig(Monthly::Downloads("{\"monthlyLevels\":[]}"));
    EXPECT_EQ(MonthlySettings::ValueLevelsMonthly().size(), 10u);
    EXPECT_TRUE(Logged("Monthly is missing"));
}

// Before any download the level list is empty: a month has no levels and a build none.
TEST(ProfileMonthlyEmptyTest, WithoutLevelRowsMonthsAreEmptyAndTheFallbackIsTheEmptyBuild) {
    // A plain TEST, because the fixture's SetUp imports level rows and this case needs them
    // absent.
    DevCapture capture;
    GameTests::GameScene scene{std::string(TREVALO_FIXTURES) + "/profile/Resources"};
    // The months are imported, so 2026|12 is found and its empty result comes from the missing
    // levels, not from an unknown month.
    Monthly::Import();
    EXPECT_TRUE(MonthlySettings::MonthLevels("2026|12").empty());
    EXPECT_EQ(MonthlySettings::FallbackBuilder(), MonthlySettings::Builder{});
    Vantor::MainThread::Drain();
    const auto lines = capture.Texts();
    const auto has = [&](const std::string& text) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("Could not find monthly level setup for=0"));
    EXPECT_TRUE(has("Monthly has no levels"));
}

// A new month begins at the local time now and lasts its row's days.
TEST_F(ProfileMonthlyTest, ANewMonthBeginsNowInLocalTime) {
    auto monthly = Started();
    ProfileMonthlyMonth* month = nullptr;
    ASSERT_TRUE(monthly->ActiveMonth(month));
    EXPECT_EQ(month->Identifier(), "2026|12");
    const auto saved = monthly->ToData()->currentMonth;
    // Month dates are saved as local wall time written as seconds: 1767258000 + 10800 =
    // 1767268800, which reads as 12:00 on the first day. The finish adds 30 * 86400 to that.
    EXPECT_EQ(saved->dateBegin, Start + Zone);
    EXPECT_EQ(saved->dateFinish, Start + Zone + 30 * 86400);
    EXPECT_EQ(saved->progressMax, 10);
    EXPECT_EQ(monthly->MonthLevelsMax(), 10);
    // Creating a month raises the progress event once by itself, before any level is won.
    EXPECT_EQ(progress, 1);
    // Both ways of creating a month refuse while one is active, so the running month isn't
    // overwritten.
    EXPECT_FALSE(monthly->TryCreateNewMonth());
    EXPECT_FALSE(monthly->CreateNewMonth());
    EXPECT_TRUE(Logged("Can't create new month! Possible data loss for month=2026|12, check logic"));
}

// A saved month whose length no longer fits its row ends by the row, counted from its saved
// start; a date beyond the calendar makes a month begun now.
TEST_F(ProfileMonthlyTest, SavedMonthsFollowTheirRowsLength) {
    // Twenty-five days before the local now, so a 20-day month is over and a 30-day one still has
    // five days left.
    const int64_t begin = Start + Zone - 25 * 86400;
    struct Case {
        const char* rowDays;
        int64_t begin, finish;
        int64_t wantBegin, wantFinish;
        bool expired;
    };
    // In turn: a saved 30-day month is shortened to its row's 20 days and is thereby expired; a
    // finish five hours past the row's 30 days still fits and is kept as saved; a begin outside
    // the calendar restarts the month now; a saved length of zero is replaced by the row's 9999
    // days, cut to 3650.
    for (const Case& c : {Case{"20", begin, begin + 30 * 86400, begin, begin + 20 * 86400, true},
                          Case{"30", begin, begin + 30 * 86400 + 5 * 3600, begin, begin + 30 * 86400 + 5 * 3600, false},
                          Case{"30", int64_t{400000000000}, int64_t{400000000000}, Start + Zone, Start + Zone + 30 * 86400, false},
                          Case{"9999", begin, begin, begin, begin + 3650 * 86400LL, false}}) {
        Monthly::Import(Monthly::SetupDefault, std::string("MONTHS\n2026|12,") + c.rowDays + ",Calendar,1,10\n");
        // The section is only constructed here, not loaded in a profile: the dates are already
        // settled when New returns.
        const auto monthly = ProfileMonthly::New(errors, Saved(SavedMonth("2026|12", c.begin, c.finish)));
        ProfileMonthlyMonth* month = nullptr;
        ASSERT_TRUE(monthly->ActiveMonth(month));
        const auto saved = month->ToData();
        EXPECT_EQ(saved->dateBegin, c.wantBegin) << c.rowDays;
        EXPECT_EQ(saved->dateFinish, c.wantFinish) << c.rowDays;
        EXPECT_EQ(saved->progressMax, 10) << "the row's amount, not the saved one";
        EXPECT_EQ(month->IsExpired(), c.expired) << c.rowDays;
    }
    EXPECT_TRUE(Logged("Month 2026|12 intervalDays 9999 cut to 3650"));
}

TEST_F(ProfileMonthlyTest, ASavedMonthWithoutItsRowIsDroppedAndNegativeCountsReadAsNone) {
    auto data = Saved(SavedMonth("gone", Start, Start + 86400), -4, -1);
    // The archive is filtered like the current month: an entry whose identifier has no row is left
    // out and the known one stays.
    data->archivedMonths = {SavedMonth("gone", Start, Start), SavedMonth("2026|12", Start, Start)};
    const auto monthly = ProfileMonthly::New(errors, data);
    EXPECT_EQ(monthly->CurrentMonth(), nullptr);
    ASSERT_EQ(monthly->ArchivedMonths().size(), 1u);
    EXPECT_EQ(monthly->ArchivedMonths()[0]->Identifier(), "2026|12");
    EXPECT_EQ(monthly->PlayAttemptsFree(), 0);
    EXPECT_EQ(monthly->PlayAttemptsBuy(), 0);
}

// Levels in order, each followed by the reward of its number; a reward of no level never stands
// on the track.
TEST_F(ProfileMonthlyTest, TheTrackPutsRewardsAfterTheirLevels) {
    Monthly::Import(Monthly::SetupDefault, Monthly::MonthsDefault,
                    "MONTH-REWARDS\ngift_a,3,Coins,50\nnowhere,0,Coins,1\ngift_b,6,Hints,2\nvehicle,10,Vehicle,1\n");
    auto monthly = Started();
    std::vector<std::string> track;
    for (const auto& item : monthly->MonthProgressItems()) {
        const auto* reward = dynamic_cast<const ProfileMonthly::Reward*>(item.get());
        track.push_back((reward ? reward->Identifier() : "L" + std::to_string(item->Number())) + "@" +
                        std::to_string(item->ProgressNumber()));
    }
    // The number after @ is the place on the track, where rewards take a place too. Two gifts
    // stand before level 10, which puts it at 12, and the vehicle closes the track at 13. The
    // reward of level 0 takes no place.
    EXPECT_EQ(track, (std::vector<std::string>{"L1@1", "L2@2", "L3@3", "gift_a@4", "L4@5", "L5@6", "L6@7", "gift_b@8",
                                               "L7@9", "L8@10", "L9@11", "L10@12", "vehicle@13"}));
    // The window around the first item, offset 2.
    ProfileMonthlyMonth* month = nullptr;
    ASSERT_TRUE(monthly->ActiveMonth(month));
    std::vector<std::shared_ptr<ProfileMonthlyProgressItem>> window;
    // Offset 2 gives five slots with the current item in the middle. Nothing precedes the first
    // item, so the two slots before it are null instead of the window being shorter.
    month->ProgressItemsCurrentRange(2, window);
    ASSERT_EQ(window.size(), 5u);
    EXPECT_EQ(window[0], nullptr);
    EXPECT_EQ(window[1], nullptr);
    EXPECT_EQ(window[2]->ProgressNumber(), 1);
    EXPECT_EQ(window[4]->ProgressNumber(), 3);
    EXPECT_TRUE(window[2]->IsCurrent());
    EXPECT_FALSE(window[3]->IsCurrent());
}

// With one free attempt and two bought: a buy waits for the free one, the third opening starts
// the refill, and its end restores both once.
TEST_F(ProfileMonthlyTest, AttemptsAreSpentFreeFirstAndRefillTogether) {
    auto monthly = Started();
    auto* first = Level(*monthly, 1);
    EXPECT_TRUE(monthly->IsPlayAttemptsAvailable());
    // A bought attempt is refused as long as the free one is unspent.
    EXPECT_FALSE(first->CanOpenBuy());
    EXPECT_FALSE(first->OpenBuy());
    EXPECT_TRUE(first->CanOpenFree());
    ASSERT_TRUE(first->OpenFree());
    EXPECT_TRUE(first->CanPlay());
    EXPECT_FALSE(first->OpenFree()) << "an open level costs nothing more";
    monthly->VictoryLevel(1);
    auto* second = Level(*monthly, 2);
    EXPECT_FALSE(second->CanOpenFree());
    ASSERT_TRUE(second->OpenBuy());
    // Reach is true while no refill is running, so this shows that the second opening has not
    // started it.
    EXPECT_TRUE(monthly->TimerResetAttempts().Reach()) << "one bought attempt is left";
    monthly->VictoryLevel(2);
    ASSERT_TRUE(Level(*monthly, 3)->OpenBuy());
    EXPECT_EQ(monthly->PlayAttempts(), 0);
    EXPECT_FALSE(monthly->IsPlayAttemptsAvailable());
    // The third opening spends the last of 1 + 2 attempts, and the timer gets the 60 minutes of
    // the setup row.
    EXPECT_EQ(monthly->TimerResetAttempts().Interval(), minutes(60));
    EXPECT_FALSE(Level(*monthly, 4)->CanOpenBuy());

    Tick(*monthly, -minutes(30));
    EXPECT_EQ(monthly->TimerResetAttempts().Pass(), TimeSpan::zero()) << "a clock gone back moves nothing";
    Tick(*monthly, minutes(59));
    EXPECT_EQ(timerFinish, 0);
    // 59 + 5 minutes pass the 60 of the interval. Had the negative tick counted, the sum would be
    // 34 and the refill would still be running.
    Tick(*monthly, minutes(5));
    EXPECT_EQ(timerFinish, 1);
    EXPECT_EQ(monthly->PlayAttemptsFree(), 1);
    EXPECT_EQ(monthly->PlayAttemptsBuy(), 2);
    EXPECT_TRUE(monthly->TimerResetAttempts().Reach());
    // Another full interval raises no second event, since the timer stopped when the attempts came
    // back.
    Tick(*monthly, minutes(60));
    EXPECT_EQ(timerFinish, 1);
}

TEST_F(ProfileMonthlyTest, AMonthCreatedWithoutAttemptsStartsTheRefillAtOnce) {
    // The last three values give no free attempts, none to buy and a refill of five minutes. With
    // nothing to spend, no opening could start the timer, so creating the month has to.
    Monthly::Import("SETUP\n10,0,0,5\n");
    auto monthly = Started();
    EXPECT_FALSE(monthly->TimerResetAttempts().Reach());
    EXPECT_EQ(monthly->TimerResetAttempts().Interval(), minutes(5));
}

// An expired month with its reward waiting is archived only after the claim; the next month
// then begins. An endless month never expires.
TEST_F(ProfileMonthlyTest, AnExpiredMonthWaitsForItsRewardThenTheNextBegins) {
    auto monthly = Started();
    Pass(*monthly, 3);
    ASSERT_TRUE(monthly->HasAvailableReward());
    // One day past the month's 30. The clock alone expires it; no Update is called.
    now += hours(24 * 31);
    ProfileMonthlyMonth* month = nullptr;
    // Expiry doesn't end the month: it stays active until it is archived, and its time left stops
    // at zero rather than going negative.
    ASSERT_TRUE(monthly->ActiveMonth(month));
    EXPECT_TRUE(month->IsExpired());
    EXPECT_EQ(month->TimeLeft(), TimeSpan::zero());
    EXPECT_FALSE(month->ReadyToArchive());
    EXPECT_FALSE(monthly->TryArchiveCurrentMonth());
    ASSERT_TRUE(Current(*monthly)->ClaimReward());
    EXPECT_FALSE(Current(*monthly)) << "the track goes on to level 4";
    // Three of ten levels are passed. An expired month needn't be completed, it just may not have
    // a reward waiting.
    EXPECT_TRUE(month->ReadyToArchive());
    ASSERT_TRUE(monthly->TryArchiveCurrentMonth());
    EXPECT_FALSE(monthly->ActiveMonth(month));
    EXPECT_TRUE(monthly->CurrentMonthLevels().empty());
    // The attempts were not spent, since Pass opens no level, but without an active month they
    // can't be used.
    EXPECT_FALSE(monthly->IsPlayAttemptsAvailable());
    ASSERT_TRUE(monthly->TryCreateNewMonth());
    ASSERT_TRUE(monthly->ActiveMonth(month));
    EXPECT_EQ(month->Identifier(), "endless");
    EXPECT_EQ(monthly->ArchivedMonths().size(), 1u);

    now += hours(24 * 1000);
    EXPECT_FALSE(month->IsExpired());
    // Without an end date the month has to be completed before it can be archived, and none of its
    // levels is won yet.
    EXPECT_FALSE(month->ReadyToArchive());
    // Completed, with the last reward (the vehicle) claimed, it is ready; the chain then ends.
    Pass(*monthly, 10);
    EXPECT_TRUE(monthly->HasAvailableReward());
    ASSERT_TRUE(Current(*monthly)->ClaimReward());
    EXPECT_TRUE(monthly->IsCurrentProgressCompleted());
    EXPECT_FALSE(monthly->HasAvailableReward()) << "the last item is a claimed reward";
    EXPECT_TRUE(month->ReadyToArchive());
    ASSERT_TRUE(monthly->TryArchiveCurrentMonth());
    // Both imported months are now archived, so no row is left to follow.
    EXPECT_FALSE(monthly->IsNewMonthAvailable());
    EXPECT_FALSE(monthly->TryCreateNewMonth());
    // CurrentMonth still returns the archived month here, whereas ActiveMonth returned false after
    // the first archiving. Use ActiveMonth to ask whether a month is running.
    EXPECT_NE(monthly->CurrentMonth(), nullptr);
}

TEST_F(ProfileMonthlyTest, TheSaveKeepsTrackAttemptsAndArchive) {
    auto monthly = Started();
    // Spends the single free attempt, which the reloaded section must still show as spent.
    Level(*monthly, 1)->OpenFree();
    Pass(*monthly, 3);
    const auto data = monthly->ToData();
    ASSERT_EQ(data->currentLevels.size(), 10u);
    EXPECT_EQ(data->currentLevels[0]->number, 101) << "levels save the list number";
    EXPECT_TRUE(data->currentLevels[0]->open);
    // The saved progress counts levels, not places on the track, so the waiting reward doesn't add
    // to it.
    EXPECT_EQ(data->currentMonth->progressPass, 3);
    auto again = Load(data);
    EXPECT_EQ(again->MonthLevelsPassed(), 3);
    EXPECT_TRUE(again->HasAvailableReward());
    EXPECT_EQ(again->PlayAttemptsFree(), 0);
    EXPECT_EQ(again->PlayAttemptsBuy(), 2);
    EXPECT_TRUE(Level(*again, 1)->IsOpen());
    // Loading keeps the saved begin; a month restarted on load would gain time.
    EXPECT_EQ(again->ToData()->currentMonth->dateBegin, data->currentMonth->dateBegin);
}

// The one-off migration clears only the monthly bit of the seen features, once per profile.
TEST_F(ProfileMonthlyTest, TheMigrationClearsTheSeenMonthlyBitOnce) {
    statistics->SeenFeature(FeatureType::MonthlyChallenge | FeatureType::DailyReward | FeatureType::Garage);
    // No current month and the migrated flag off, so the load has just the migration to do.
    auto monthly = Load(Saved(nullptr, 1, 2, false));
    EXPECT_EQ(statistics->SeenFeature(), FeatureType::DailyReward | FeatureType::Garage);
    EXPECT_TRUE(monthly->ToData()->isMigrated);
    // The bit is set again by hand. The second load gets data already marked as migrated and must
    // leave it, or the player's seen state would be lost on each start.
    statistics->SeenFeature(statistics->SeenFeature() | FeatureType::MonthlyChallenge);
    Load(monthly->ToData());
    EXPECT_EQ(statistics->SeenFeature(), FeatureType::MonthlyChallenge | FeatureType::DailyReward | FeatureType::Garage);
}

TEST_F(ProfileMonthlyTest, WithAGarageAnOwnedMonthVehicleSkipsItsMonth) {
    ImportGarage();
    auto done = Saved(nullptr);
    done->archivedMonths = {SavedMonth("2026|12", Start, Start)};
    done->archivedMonths[0]->isPassed = true;
    // The archive's last month is the first row: the endless month is next while its jeep is not owned.
    auto monthly = Load(done, true);
    MonthlySettings::MonthSetup row;
    ASSERT_TRUE(monthly->FindNextMonthSetup(row));
    EXPECT_EQ(row.identifier, "endless");
    ProfileGarageVehicle* jeep = nullptr;
    ASSERT_TRUE(garage->TryGetVehicle(VehicleType::JeepCar, jeep));
    // Once the jeep is owned, the endless month is skipped as well, and with 2026|12 archived
    // nothing is left to offer.
    garage->OpenVehicle(jeep);
    EXPECT_FALSE(monthly->FindNextMonthSetup(row));
    EXPECT_FALSE(monthly->IsNewMonthAvailable());
}

// A month whose garage vehicle is gone is archived at load, unless a money reward waits: that is
// claimed first, and the month goes at the next load.
TEST_F(ProfileMonthlyTest, AMonthWhoseVehicleIsGoneIsArchivedAtLoadAfterAWaitingGift) {
    ImportGarage();
    auto monthly = Load(nullptr, true);
    ASSERT_TRUE(monthly->TryCreateNewMonth());
    VehicleType vehicle{};
    // The reward vehicle comes from the garage row that names the running month, here the SnowCat
    // for 2026|12.
    ASSERT_TRUE(monthly->CurrentMonthlyVehicleReward(vehicle));
    EXPECT_EQ(vehicle, VehicleType::SnowCat);
    Pass(*monthly, 3);
    ASSERT_TRUE(monthly->HasAvailableReward());
    // Saved while the gift after level 3 is unclaimed and the SnowCat still exists; the garage
    // changes afterwards, as it would between two sessions.
    const auto waiting = monthly->ToData();

    ImportGarage(false);
    auto again = Load(waiting, true);
    ProfileMonthlyMonth* month = nullptr;
    ASSERT_TRUE(again->ActiveMonth(month));
    EXPECT_EQ(month->Identifier(), "2026|12");
    ASSERT_TRUE(Current(*again)->ClaimReward());
    // This load archives 2026|12 and also begins the next month: the helper doesn't call
    // TryCreateNewMonth, yet the endless month is active afterwards.
    auto after = Load(again->ToData(), true);
    ASSERT_TRUE(after->ActiveMonth(month));
    EXPECT_EQ(month->Identifier(), "endless");
    ASSERT_EQ(after->ArchivedMonths().size(), 1u);
    EXPECT_EQ(after->ArchivedMonths()[0]->Identifier(), "2026|12");
}

TEST_F(ProfileMonthlyTest, ALevelBuildsFromItsRowOrTheFallback) {
    auto monthly = Started();
    // Takes the number inside the month: level 2 is list row 102, the second imported row. Number
    // 99 is outside the month's ten levels and gets the fallback build instead of failing.
    EXPECT_EQ(monthly->SetupBuilder(2), (MonthlySettings::Builder{"b2", 20, 1, 0, 0}));
    EXPECT_EQ(monthly->SetupBuilder(99).levelBuilder, "b1");
    auto* level = Level(*monthly, 2);
    EXPECT_EQ(level->CostOpen()["Coins"], MoneyValue::New(MoneyType::Coins, 30));
    EXPECT_EQ(level->ValueReward()["Coins"], MoneyValue::New(MoneyType::Coins, 5));
    // A win of a level outside the month changes nothing.
    monthly->VictoryLevel(42);
    EXPECT_EQ(monthly->MonthLevelsPassed(), 0);
    // The one event is from creating the month; the ignored win raised none.
    EXPECT_EQ(progress, 1);
}

}  // namespace
