/*
 * Checks the fortune wheel's spins, its refill timer and how it copes with odd settings or saved
 * records. Import fills the shared WheelSettings asset from sheet text, New builds a wheel on top
 * of it, and Tick moves the timer without real waiting. Free and paid spins each walk their own
 * list of segments and keep their own position. Using the last free spin starts the wait, and the
 * ticks after it lead to the refill; the fixture counts the events raised on the way.
 */
#include "Assets/Scripts/Features/ProfileWheel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/Engine/Sheet/SheetTable.h"
#include "tests/Assets/Scripts/GameScene.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

namespace {

using namespace Quorvik::Engine;
using std::chrono::seconds;

// Columns are segment number, currency, amount and the name of a special, empty in all of these
// rows.
constexpr const char* RewardsDefault =
    "REWARDS\n1,Coins,50,\n2,Tickets,1,\n3,Coins,100,\n4,Hints,1,\n5,Coins,200,\n6,Sirens,1,\n7,Coins,150,\n8,Tickets,2,\n";
// Each row maps a position to the segment the spin lands on: the first free spin gives 5, then 2,
// then 8.
constexpr const char* FreeDefault = "SEQUENCE-FREE\n1,5\n2,2\n3,8\n";
constexpr const char* AdsDefault = "SEQUENCE-ADS\n1,3\n2,7\n";

// The wheel over settings imported as a sheet; the section's events counted.
class ProfileWheelTest : public ::testing::Test {
protected:
    DevCapture capture;
    GameTests::GameScene scene{std::string(TREVALO_FIXTURES) + "/flow/Resources"};
    int32_t waits = 0, updates = 0, readies = 0;
    Vantor::EventHandle waitHandle, updateHandle, readyHandle;

    void SetUp() override {
        MoneyTypeExtension::Currencies();
        // The events are static and outlive the fixture, so the handles are kept for TearDown.
        waitHandle = ProfileWheel::OnWaitFree.Add([this](ProfileWheel*) { ++waits; });
        updateHandle = ProfileWheel::OnUpdateFree.Add([this](ProfileWheel*) { ++updates; });
        readyHandle = ProfileWheel::OnReadyFree.Add([this](ProfileWheel*) { ++readies; });
    }
    // The handlers capture this fixture, and each test gets a new one; a handler left behind would
    // write into a destroyed object.
    void TearDown() override {
        ProfileWheel::OnWaitFree.Remove(waitHandle);
        ProfileWheel::OnUpdateFree.Remove(updateHandle);
        ProfileWheel::OnReadyFree.Remove(readyHandle);
    }
    // The setup has no default: every test states its number of free spins and the refill time in
    // seconds.
    static void Import(const std::string& setup, const std::string& rewards = RewardsDefault,
                       const std::string& free = FreeDefault, const std::string& ads = AdsDefault) {
        GameTests::GameScene::Asset<WheelSettings>()->ImportSheet(*SheetTable::New(
            "Wheel", 11, std::nullopt,
            TableArray::New("WHEEL\n" + setup + rewards + free + ads + "WHEEL\n", TableType::Separator::Comma, TableType::Warp::Line,
                            TableType::Version::PlusMinus)));
    }
    static std::shared_ptr<ProfileWheel> New(const std::shared_ptr<DataWheel>& data = nullptr) {
        StackLog log;
        return ProfileWheel::New(log, data);
    }
    static void Tick(ProfileWheel& wheel, TimeSpan delta) { wheel.Update(nullptr, TimeSpan{}, delta, false); }
};

TEST_F(ProfileWheelTest, FreeSpinsFollowTheirScriptAndPaidSpinsTheirOwn) {
    Import("SETUP\n10,3600\n");
    auto wheel = New();
    std::vector<int32_t> free, paid;
    // Looking ahead does not advance the position, since the first real spin below still lands on
    // 5.
    EXPECT_EQ(wheel->NextFree(), 5);
    EXPECT_EQ(wheel->NextAds(), 3);
    for (int i = 0; i < 5; ++i) free.push_back(wheel->UseFree());
    for (int i = 0; i < 3; ++i) paid.push_back(wheel->UseAds());
    // After the third row the script starts over, so spins four and five repeat 5 and 2.
    EXPECT_EQ(free, (std::vector<int32_t>{5, 2, 8, 5, 2}));
    EXPECT_EQ(paid, (std::vector<int32_t>{3, 7, 3}));
    EXPECT_EQ(wheel->CountFree(), 5);
    EXPECT_EQ(wheel->Segments(), 8);
    EXPECT_EQ(wheel->Reward(5).Format(false), "200");
    // Five of ten free spins remain; the wait begins only when the last one is used.
    EXPECT_EQ(waits, 0);
}

TEST_F(ProfileWheelTest, SavedPositionsPastTheLastRowWrapIntoTheRows) {
    Import("SETUP\n1,3600\n");
    // Rows 1 to 3: position 7 goes on at row 2 (8 wrapped), 3 at row 1.
    for (auto [saved, segment] : {std::pair{7, 2}, std::pair{3, 5}, std::pair{0, 5}, std::pair{-4, 5}}) {
        // The record holds the free position, the paid position, the free spins left and the
        // timer; one spin left is just enough for the UseFree below.
        auto wheel = New(std::make_shared<DataWheel>(saved, 0, 1, TimeTable::Zero));
        EXPECT_EQ(wheel->UseFree(), segment) << "saved at " << saved;
    }
    // The largest value has no next position in 32 bits, so both scripts go on at row 1. A plain
    // remainder would differ: 2147483647 mod 3 is 1, which would lead to row 2 and segment 2.
    auto last = New(std::make_shared<DataWheel>(INT32_MAX, INT32_MAX, 1, TimeTable::Zero));
    EXPECT_EQ(last->UseFree(), 5);
    EXPECT_EQ(last->UseAds(), 3);
}

TEST_F(ProfileWheelTest, ASavedWaitLongerThanTheRefillTimeIsCutToIt) {
    Import("SETUP\n1,3600\n");
    using days = std::chrono::duration<int64_t, std::ratio<86400>>;
    const TimeSpan hour = seconds(3600);
    struct Case {
        TimeTable saved;
        TimeTable read;
        bool warned;
    };
    TimeTable past;  // fields set as a record could hold them, not through the clamping constructor
    past.interval = seconds(600);
    past.pass = seconds(900);
    // Interval and elapsed time are cut separately. 3601 s with 1800 s elapsed becomes 3600 s with
    // 1800 s kept; 600 s with 900 s elapsed keeps its shorter interval, and only the elapsed part
    // drops to 600 s.
    const Case cases[] = {
        {TimeTable(TimeSpan{0}, days(10675199), TimeSpan{0}), TimeTable(TimeSpan{0}, hour, TimeSpan{0}), true},
        {TimeTable(seconds(5), days(400), days(399)), TimeTable(seconds(5), hour, hour), true},
        {TimeTable(TimeSpan{0}, hour + seconds(1), seconds(1800)), TimeTable(TimeSpan{0}, hour, seconds(1800)), true},
        {past, TimeTable(TimeSpan{0}, seconds(600), seconds(600)), true},
        {TimeTable(TimeSpan{0}, hour, seconds(1800)), TimeTable(TimeSpan{0}, hour, seconds(1800)), false},
        {TimeTable::Zero, TimeTable::Zero, false},
    };
    for (const auto& [saved, read, warned] : cases) {
        // The capture keeps the lines of earlier cases, so only those added after this mark may
        // count for the current one.
        const std::size_t before = capture.Texts().size();
        auto wheel = New(std::make_shared<DataWheel>(0, 0, 0, saved));
        EXPECT_EQ(wheel->TimeFree(), read) << "saved " << saved.Interval().count() << " / " << saved.Pass().count();
        // Holds for every case: no saved timer can make the player wait longer than one refill.
        EXPECT_LE(wheel->TimeFree().Left(), hour);
        const auto texts = capture.Texts();
        const bool line = std::any_of(texts.begin() + static_cast<std::ptrdiff_t>(before), texts.end(), [](const std::string& text) {
            return text.find("Saved free spin timer out of range for the refill time of 3600 s, cut to it") != std::string::npos;
        });
        EXPECT_EQ(line, warned) << "saved " << saved.Interval().count();
    }
}

TEST_F(ProfileWheelTest, AnHourOfPlayRefillsTheLastFreeSpinOnce) {
    Import("SETUP\n1,3600\n");
    auto wheel = New();
    ASSERT_TRUE(wheel->AvailableFree());
    // Reached and a spin left: nothing moves.
    Tick(*wheel, seconds(10));
    EXPECT_EQ(updates + readies, 0);
    EXPECT_EQ(wheel->UseFree(), 5);
    EXPECT_EQ(wheel->CountFree(), 0);
    EXPECT_EQ(waits, 1);
    // With no spin left the result is 0, which is no segment, and the script position stays at 1,
    // so the failed try skips no row.
    EXPECT_EQ(wheel->UseFree(), 0);
    EXPECT_EQ(wheel->SequenceFree(), 1);
    // A negative step does not wind the timer back.
    Tick(*wheel, seconds(-600));
    Tick(*wheel, seconds(1800));
    Tick(*wheel, seconds(1800));
    // 1800 + 1800 s use up the hour. The tick that reaches the end only reports an update; the
    // spin is granted on the next one.
    EXPECT_EQ(wheel->TimeFree().Left(), TimeSpan{0});
    EXPECT_EQ(readies, 0);
    // Three ticks since the wait began, the negative one included: it raises the event although it
    // moves no time.
    EXPECT_EQ(updates, 3);
    Tick(*wheel, seconds(1));
    // One tick more than needed, to show that the refill happens once and the count stays at 1.
    Tick(*wheel, seconds(1));
    EXPECT_EQ(wheel->CountFree(), 1);
    EXPECT_EQ(readies, 1);
    EXPECT_NE(wheel->ToData()->ToJsonString().find("\"countFree\":1"), std::string::npos);
}

TEST_F(ProfileWheelTest, BrokenSettingsAndRecordsGiveNeutralValues) {
    // No reward rows: no segments; a negative refill time is none.
    Import("SETUP\n2,-5\n", "REWARDS\n", "SEQUENCE-FREE\n", "SEQUENCE-ADS\n");
    EXPECT_EQ(WheelSettings::Segments(), 0);
    EXPECT_EQ(WheelSettings::FreeSpinTime(), TimeSpan{0});
    // A negative saved count is read as 0, and the 2 spins of the setup do not replace it.
    auto wheel = New(std::make_shared<DataWheel>(0, 0, -3, TimeTable::Zero));
    EXPECT_EQ(wheel->CountFree(), 0);
    EXPECT_FALSE(wheel->AvailableFree());
    // The corrected count is what gets saved, so the -3 does not return with the next record.
    EXPECT_EQ(wheel->ToData()->countFree, 0);
    // Without sequence rows a spin lands nowhere, which the popup learns before spending.
    EXPECT_EQ(wheel->NextAds(), 0);
    EXPECT_EQ(wheel->NextFree(), 0);
    EXPECT_EQ(wheel->UseAds(), 0);
    EXPECT_TRUE(wheel->Reward(3).IsEmpty());
}

TEST_F(ProfileWheelTest, ASegmentWithoutARowHasNoMoneyAndNoSpecial) {
    Import("SETUP\n1,60\n", "REWARDS\n1,Coins,50,car\n2,Tickets,1,\n4,Coins,400,\n");
    // The highest segment number counts, not the three rows, so the missing segment 3 still has
    // its place on the wheel.
    EXPECT_EQ(WheelSettings::Segments(), 4);
    EXPECT_TRUE(WheelSettings::RewardSegment(3).IsEmpty());
    // Clamped into the rows: 9 reads the last.
    EXPECT_EQ(WheelSettings::RewardSegment(9).Format(false), "400");
    WheelSettings::SetupSpecial special;
    EXPECT_FALSE(WheelSettings::SpecialSegment(1, special)) << "no special row named car";
    // Segment 2 has a row, but its special column is empty.
    EXPECT_FALSE(WheelSettings::SpecialSegment(2, special));
}

}  // namespace
