/*
 * Drives the daily gift calendar by moving a fake device clock and updating the section. Import
 * fills the gift tables, Saved builds a record at a chosen day and Load makes a section from it; a
 * test then claims gifts, lets time pass and reads the day, the week shown and the month track.
 * Claiming ends a day's gift, but the day number moves only in an update after the interval has
 * run out. The clock hook and ProfileDaily::dailyGifts are static and shared between tests, so
 * TearDown resets both.
 */
#include "Assets/Scripts/Features/ProfileDaily.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Sheet/SheetTable.h"
#include "tests/Assets/Scripts/GameScene.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

namespace {

using namespace Quorvik::Engine;
using std::chrono::hours;
using std::chrono::seconds;

// The interval in seconds, the number of days on the month track, and the day to go on from after
// the last week.
constexpr const char* SetupDefault = "SETUP\n86400,28,8\n";
// The day comes first, then four amounts. A row of zeros parses but gives an empty reward.
constexpr const char* MonthDefault = "GIFTS-MONTH\n7,100,0,1,0\n14,150,1,0,1\n21,200,1,1,1\n28,300,2,2,2\n";
// Two weeks: plain money, a box on day 4, the roadster on day 7; week 2 all coins.
constexpr const char* WeeksDefault =
    "CUSTOM-GIFTS-DAILY\n1\n"
    "1,Currency,Coins,50,false,icon_coins\n2,Currency,Hints,1,false,icon_hints\n3,Currency,Coins,75,false,icon_coins\n"
    "4,Currency,Coins,100,true,icon_gift\n5,Currency,Tickets,1,false,icon_tickets\n6,Currency,Sirens,1,false,icon_sirens\n"
    "7,Vehicle,RoadsterCar\n"
    "2\n8,Currency,Coins,8,false,c\n9,Currency,Coins,9,false,c\n10,Currency,Coins,10,false,c\n11,Currency,Coins,11,false,c\n"
    "12,Currency,Coins,12,false,c\n13,Currency,Coins,13,false,c\n14,Currency,Coins,14,false,c\n"
    "CUSTOM-GIFTS-DAILY\n";

// The calendar on a device clock the test moves, over gift tables imported as a sheet.
class ProfileDailyTest : public ::testing::Test {
protected:
    DevCapture capture;
    GameTests::GameScene scene{std::string(TREVALO_FIXTURES) + "/flow/Resources"};
    // The clock hook reads this at each call, and saved begin dates are written relative to it, so
    // changing it is all a test needs to move time.
    DateTime now = DateUtils::ExtUnixTimestamp(int64_t{1767258000});

    void SetUp() override {
        // The lambda holds `this`, so the hook must be taken out before the fixture is destroyed;
        // TearDown does so by passing null.
        DateGlobal::SetDeviceClock([this] {
            return DateGlobal::Clock::time_point(std::chrono::duration_cast<DateGlobal::Clock::duration>(now.time_since_epoch()));
        });
        // Replaces the gift tables that came with the fixtures, so the numbers in the tests refer
        // to the constants above.
        Import(SetupDefault, MonthDefault, WeeksDefault);
    }
    void TearDown() override {
        DateGlobal::SetDeviceClock(nullptr);
        ProfileDaily::dailyGifts.clear();
    }

    // The three parts are joined without separators, so each must end with a line break.
    static void Import(const std::string& setup, const std::string& month, const std::string& weeks) {
        GameTests::GameScene::Asset<GiftsSettings>()->ImportSheet(*SheetTable::New(
            "Gifts", 11, std::nullopt,
            TableArray::New("GIFTS\n" + setup + month + weeks + "GIFTS\n", TableType::Separator::Comma,
                            TableType::Warp::Line, TableType::Version::PlusMinus)));
    }
    // A null record starts a new calendar; a given one is continued. The clock and the tables must
    // be set before the call, as loading already works with them.
    std::shared_ptr<ProfileDaily> Load(const std::shared_ptr<DataDaily>& data = nullptr) {
        StackLog log;
        auto daily = ProfileDaily::New(log, data);
        daily->Load(nullptr);
        return daily;
    }
    // Both spans are zero, so days pass by the device clock and not by time handed to Update.
    static void Tick(ProfileDaily& daily) { daily.Update(nullptr, TimeSpan{}, TimeSpan{}, false); }
    // Moves the clock in one jump and updates once, so a long absence reaches the calendar as a
    // single update.
    void Pass(ProfileDaily& daily, TimeSpan span) {
        now += span;
        Tick(daily);
    }
    // Claims today, then lets a day pass.
    void ClaimAndWait(ProfileDaily& daily) {
        ProfileDaily::GiftDaily* today = nullptr;
        // The ASSERT macros return from the current function only, so a failure here leaves this
        // helper while the calling test goes on to its own checks.
        ASSERT_TRUE(daily.CurrentDailyGift(today));
        ASSERT_TRUE(daily.CanClaimDailyGift(today));
        daily.ClaimGiftDaily();
        Pass(daily, hours(24));
    }
    static std::vector<int32_t> Week(const ProfileDaily& daily) {
        std::vector<int32_t> numbers;
        for (const auto& day : daily.GiftsDaily()) numbers.push_back(day->number);
        return numbers;
    }
    // `begin` is the start of the running wait: with now - hours(24) the interval is over and an
    // unclaimed day can be taken at once. The list of month gifts is empty, so none counts as
    // taken yet.
    static std::shared_ptr<DataDaily> Saved(int32_t day, int32_t month, bool claimed, DateTime begin) {
        return std::make_shared<DataDaily>(day, month, claimed, begin, DataList<DataGiftMonth>());
    }
    bool Logged(const std::string& text) {
        Vantor::MainThread::Drain();
        const auto lines = capture.Texts();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};

TEST_F(ProfileDailyTest, TheSheetGivesTheSetupTheMonthAndTheWeeksWithTheirRewards) {
    EXPECT_EQ(GiftsSettings::MaxGiftsDay(), 28);
    EXPECT_EQ(GiftsSettings::DailyBonusLoopStartDay(), 8);
    EXPECT_EQ(GiftsSettings::DailyInterval(), seconds(86400));
    const auto& weeks = GiftsSettings::GetDailyGifts();
    ASSERT_EQ(weeks.size(), 2u);
    EXPECT_EQ(weeks[1].identifier, 2);
    ASSERT_EQ(weeks[0].items.size(), 7u);
    // Items hold their reward through a base type; the cast gives null if the first day were a
    // vehicle.
    const auto* coins = dynamic_cast<const Settings::Gifts::DailyCurrencyReward*>(weeks[0].items[0].Reward.get());
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->moneyType, MoneyType::Coins);
    EXPECT_EQ(coins->rewardValue, 50);
    EXPECT_FALSE(coins->IsGift());
    EXPECT_EQ(coins->iconId, "icon_coins");
    EXPECT_TRUE(Settings::Rewards::RewardExtensions::ExtIsVehicle(weeks[0].items[6].Reward.get(), VehicleType::RoadsterCar));
    EXPECT_FALSE(Settings::Rewards::RewardExtensions::ExtIsVehicle(weeks[0].items[6].Reward.get(), VehicleType::RaceCar));
    EXPECT_FALSE(Settings::Rewards::RewardExtensions::ExtIsVehicle(weeks[0].items[0].Reward.get(), VehicleType::RoadsterCar));
    // A null reward is accepted and is simply no vehicle, just like the currency reward before it.
    EXPECT_FALSE(Settings::Rewards::RewardExtensions::ExtIsVehicle(nullptr, VehicleType::RoadsterCar));
    const auto month = GiftsSettings::GiftsMonth();
    ASSERT_EQ(month.size(), 4u);
    EXPECT_EQ(month[3]->Number(), 28);
    EXPECT_TRUE(month[3]->IsGift());
    // Day 28 has four amounts above zero, hence four kinds of money in one reward.
    EXPECT_EQ(month[3]->Reward().Count(), 4);
}

// A row that does not read is refused whole: a reward type other than the two, a negative amount,
// a missing cell.
TEST_F(ProfileDailyTest, BadRowsAreRefused) {
    MoneyTypeExtension::Currencies();
    const std::vector<std::vector<std::string>> bad = {
        {"1", "2", "Coins", "5", "false", "c"},  {"1", "Bonus", "Coins", "5", "false", "c"},
        {"1", "Currency", "Coins", "-5", "false", "c"}, {"1", "Currency", "Coins", "5", "false"},
        {"x", "Currency", "Coins", "5", "false", "c"}, {"1", "Vehicle"}};
    // The vehicle row has just two cells, so the message checks the size before it reads the
    // fourth.
    for (const auto& cells : bad) {
        Settings::Gifts::DailyGiftItem item;
        EXPECT_FALSE(item.TryParse(cells)) << cells[1] << " " << (cells.size() > 3 ? cells[3] : "");
    }
    Settings::Gifts::DailyGiftItem number;
    // The reward type can be given by number as well: 1 reads as Vehicle, while the 2 in the bad
    // rows matches neither type.
    EXPECT_TRUE(number.TryParse({"3", "1", "RoadsterCar"}));
    EXPECT_EQ(number.RewardType, Settings::Rewards::RewardType::Vehicle);
    Settings::Gifts::GiftMonth month;
    EXPECT_FALSE(month.TryParse({"7", "100", "-1", "0", "0"}, "", 0));
    Settings::Gifts::GiftMonth empty;
    ASSERT_TRUE(empty.TryParse({"7", "0", "0", "0", "0"}, "", 0));
    EXPECT_TRUE(empty.Reward().IsEmpty());
    Settings::Gifts::GiftDaily week;
    // The rows are the same in both calls; only the week's name differs, and it must be a number
    // because it becomes the identifier.
    EXPECT_FALSE(week.TryParse({{"1", "Currency", "Coins", "5", "false", "c"}}, "one"));
    EXPECT_TRUE(week.TryParse({{"1", "Currency", "Coins", "5", "false", "c"}}, "3"));
    EXPECT_EQ(week.identifier, 3);
}

TEST_F(ProfileDailyTest, ANewCalendarClaimsDayOneAtOnceAndWaitsADayAfterTheClaim) {
    auto daily = Load();
    EXPECT_TRUE(daily->IsDailyTimerReach());
    EXPECT_TRUE(daily->IsCurrentGiftAvailable());
    ProfileDaily::GiftDaily* today = nullptr;
    ASSERT_TRUE(daily->CurrentDailyGift(today));
    EXPECT_EQ(today->number, 1);
    EXPECT_TRUE(daily->CanClaimDailyGift(today));
    EXPECT_EQ(Week(*daily), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}));
    daily->ClaimGiftDaily();
    EXPECT_FALSE(daily->IsCurrentGiftAvailable());
    // The day number is still 1 after the claim, but there is no current gift until the wait is
    // over.
    EXPECT_FALSE(daily->CurrentDailyGift(today));
    EXPECT_EQ(daily->DailyTimeLeft(), seconds(86400));
    // 23 hours are one short of the 86400 seconds, so nothing moves; the next hour completes them
    // and advances the day and the month track together.
    Pass(*daily, hours(23));
    EXPECT_EQ(daily->DayNumber(), 1);
    Pass(*daily, hours(1));
    EXPECT_EQ(daily->DayNumber(), 2);
    EXPECT_EQ(daily->DayMonth(), 2);
    EXPECT_TRUE(daily->IsCurrentGiftAvailable());
    // Earlier days of the week count as claimed, later ones not.
    EXPECT_TRUE(daily->GiftsDaily()[0]->IsClaimed());
    EXPECT_FALSE(daily->GiftsDaily()[1]->IsClaimed());
    EXPECT_TRUE(daily->GiftsDaily()[1]->IsCurrent());
}

// The table of day advances: after day 7 week 2's rows, after day 14 (the last week) the loop
// day 8 with week 2 again.
TEST_F(ProfileDailyTest, WeeksChangeAfterTheSeventhDayAndLoopAfterTheLast) {
    // The two weeks cover days 1 to 14. Day 6 stays in its week, day 7 moves on to the week that
    // starts at 8, and day 14 would lead to 15, which has no week, so it goes to the loop day 8.
    const struct {
        int32_t from;
        int32_t to;
        int32_t first;
    } cases[] = {{6, 7, 1}, {7, 8, 8}, {13, 14, 8}, {14, 8, 8}};
    for (const auto& c : cases) {
        auto daily = Load(Saved(c.from, 1, false, now - hours(24)));
        ClaimAndWait(*daily);
        EXPECT_EQ(daily->DayNumber(), c.to) << c.from;
        ASSERT_FALSE(daily->GiftsDaily().empty()) << c.from;
        EXPECT_EQ(daily->GiftsDaily().front()->number, c.first) << c.from;
    }
}

// Ten intervals away without a claim: one advance (the one after the last claim), no day skipped.
TEST_F(ProfileDailyTest, MissedDaysAreNeverLost) {
    auto daily = Load();
    ClaimAndWait(*daily);
    ASSERT_EQ(daily->DayNumber(), 2);
    // Day 2 is left unclaimed, so there is no claim to advance from: 241 hours later it is still
    // day 2 and still on offer.
    Pass(*daily, hours(24 * 10));
    Pass(*daily, hours(1));
    EXPECT_EQ(daily->DayNumber(), 2);
    EXPECT_TRUE(daily->IsCurrentGiftAvailable());
}

// With a month gift left open the track stays at 29; the first advance after its claim resets it.
TEST_F(ProfileDailyTest, TheMonthTrackWaitsPastItsEndUntilEveryGiftIsTaken) {
    auto daily = Load(Saved(1, 28, false, now - hours(24)));
    // Leaves the gift of day 14 as the one that keeps the track from starting over.
    for (const auto& gift : daily->GiftsMonth())
        if (gift->Number() != 14) daily->ClaimGiftMonth(gift.get());
    ClaimAndWait(*daily);
    EXPECT_EQ(daily->DayMonth(), 29);
    // The first claim moved the track from 28 to 29; this one advances the day but finds a gift
    // still open, so 29 is held.
    ClaimAndWait(*daily);
    EXPECT_EQ(daily->DayMonth(), 29);
    const auto open = daily->GiftsMonth()[1];
    ASSERT_EQ(open->Number(), 14);
    EXPECT_TRUE(daily->CanGiftMonthClaim(*open));
    EXPECT_TRUE(open->IsAvailable());
    daily->ClaimGiftMonth(open.get());
    ClaimAndWait(*daily);
    EXPECT_EQ(daily->DayMonth(), 1);
    // The reset takes the claimed marks away too, so the gifts can be earned again in the new
    // round.
    for (const auto& gift : daily->GiftsMonth()) EXPECT_FALSE(gift->IsClaimed()) << gift->Number();
}

// A month gift opens once its day's gift is claimed, and stays open.
TEST_F(ProfileDailyTest, AMonthGiftOpensWithTheClaimOfItsDay) {
    auto daily = Load(Saved(7, 7, false, now - hours(24)));
    const auto seventh = daily->GiftsMonth()[0];
    // The track already stands on day 7, but that day's own gift is not claimed yet, so reaching
    // the day is not enough.
    EXPECT_FALSE(daily->CanGiftMonthClaim(*seventh));
    EXPECT_FALSE(daily->HasGiftMonthAvailable());
    daily->ClaimGiftDaily();
    EXPECT_TRUE(daily->CanGiftMonthClaim(*seventh));
    EXPECT_TRUE(daily->HasGiftMonthAvailable());
    Pass(*daily, hours(24));
    EXPECT_TRUE(daily->CanGiftMonthClaim(*seventh));
    // A null gift is refused with false and leaves the open one untouched.
    EXPECT_FALSE(daily->ClaimGiftMonth(nullptr));
    EXPECT_TRUE(daily->ClaimGiftMonth(seventh.get()));
    EXPECT_FALSE(daily->CanGiftMonthClaim(*seventh));
}

TEST_F(ProfileDailyTest, TheReachIsToldOncePerWaitAndOnceAfterALoad) {
    int reached = 0;
    // Added before Load, so a reach told during loading would be counted as well.
    const auto handle = ProfileDaily::OnTimerDailyReach.Add([&](ProfileDaily*) { ++reached; });
    auto daily = Load();
    Tick(*daily);
    Tick(*daily);
    EXPECT_EQ(reached, 1);
    daily->ClaimGiftDaily();
    // Half of the interval tells nothing. The second half brings the count to 2, and the extra
    // update after it adds no more.
    Pass(*daily, hours(12));
    EXPECT_EQ(reached, 1);
    Pass(*daily, hours(12));
    Tick(*daily);
    EXPECT_EQ(reached, 2);
    ProfileDaily::OnTimerDailyReach.Remove(handle);
}

// The saved record comes back as it was written, unknown month entries dropped.
TEST_F(ProfileDailyTest, TheRecordRoundTrips) {
    // One entry the table knows, one for a day it lacks, and a null one, which loading has to
    // tolerate.
    DataList<DataGiftMonth> gifts{std::make_shared<DataGiftMonth>(14, true), std::make_shared<DataGiftMonth>(99, true), nullptr};
    // Claimed three hours ago, so the wait is still running and loading does not move the day.
    auto daily = Load(std::make_shared<DataDaily>(9, 12, true, now - hours(3), gifts));
    const auto data = daily->ToData();
    EXPECT_EQ(data->dayNumber, 9);
    EXPECT_EQ(data->dayMonth, 12);
    EXPECT_TRUE(data->dayClaimed);
    EXPECT_EQ(data->dateBegin, now - hours(3));
    // The written list follows the month table, one entry for each of its four rows, with those
    // missing from the record as unclaimed.
    ASSERT_EQ(data->monthGifts.size(), 4u);
    EXPECT_EQ(data->monthGifts[1]->number, 14);
    EXPECT_TRUE(data->monthGifts[1]->claimed);
    EXPECT_FALSE(data->monthGifts[0]->claimed);
    EXPECT_EQ(Week(*daily).front(), 8);
}

// Damaged or outdated records: a day below 1 reads as 1, a month day beyond the track is kept
// on it, a day whose week the table no longer has goes on at the loop day (or day 1).
TEST_F(ProfileDailyTest, SavedValuesOutsideTheTablesAreBroughtBack) {
    auto zero = Load(Saved(0, 0, false, now));
    EXPECT_EQ(zero->DayNumber(), 1);
    EXPECT_EQ(zero->DayMonth(), 1);
    EXPECT_EQ(zero->GetWeekIndex(0), 0);
    EXPECT_TRUE(Logged("Invalid day number 0"));
    // The track ends one past its 28 days, so 99 becomes 29. Day 30 lies beyond the 14 days the
    // weeks cover and goes to the loop day 8.
    auto far = Load(Saved(30, 99, false, now));
    EXPECT_EQ(far->DayMonth(), 29);
    EXPECT_EQ(far->DayNumber(), 8);
    EXPECT_EQ(Week(*far).front(), 8);
    // Loop day 50 has no week either, so the fallback for day 30 is day 1.
    Import("SETUP\n86400,28,50\n", MonthDefault, WeeksDefault);
    auto lost = Load(Saved(30, 1, false, now));
    EXPECT_EQ(lost->DayNumber(), 1);
    // A loop day below 1 loops at day 1.
    Import("SETUP\n86400,28,-3\n", MonthDefault, WeeksDefault);
    auto looped = Load(Saved(14, 1, false, now - hours(24)));
    ClaimAndWait(*looped);
    EXPECT_EQ(looped->DayNumber(), 1);
}

// Without weeks there is no day gift and the calendar never moves; an empty month gift is never
// offered and counts as taken.
TEST_F(ProfileDailyTest, EmptyTablesOfferNothing) {
    Import(SetupDefault, "GIFTS-MONTH\n7,0,0,0,0\n", WeeksDefault);
    const auto weekless = [](const std::shared_ptr<DataDaily>& data) {
        StackLog log;
        auto daily = ProfileDaily::New(log, data);
        // The sheet does contain weeks; clearing the static list between New and Load is what
        // makes the section load without them.
        ProfileDaily::dailyGifts.clear();
        daily->Load(nullptr);
        return daily;
    };
    // Day 7 is claimed and its interval is over, so with weeks in the table the next update would
    // move to day 8.
    auto daily = weekless(Saved(7, 8, true, now - hours(24)));
    EXPECT_TRUE(daily->GiftsDaily().empty());
    EXPECT_FALSE(daily->IsCurrentGiftAvailable());
    Pass(*daily, hours(48));
    EXPECT_EQ(daily->DayNumber(), 7);
    const auto empty = daily->GiftsMonth().front();
    // Nobody claimed it: an empty reward reads as taken, so it does not show as a gift still
    // waiting.
    EXPECT_TRUE(empty->IsClaimed());
    EXPECT_FALSE(daily->CanGiftMonthClaim(*empty));
    EXPECT_FALSE(daily->HasGiftMonthAvailable());
    auto fresh = weekless(nullptr);
    ProfileDaily::GiftDaily* today = nullptr;
    EXPECT_FALSE(fresh->CurrentDailyGift(today));
    EXPECT_FALSE(fresh->IsCurrentGiftAvailable());
}

}  // namespace
