#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Assets/Scripts/Features/BotsSettings.h"
#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "Assets/Scripts/Features/ProfileMonthly.h"
#include "Assets/Scripts/Features/ProfileRace.h"
#include "Assets/Scripts/Features/ProfileTasks.h"
#include "Assets/Scripts/Features/ProfileWheel.h"
#include "Assets/Scripts/Features/TasksSettings.h"
#include "Assets/Scripts/Features/WheelSettings.h"
#include "Assets/Scripts/Profile/Settings/GarageSettings.h"
#include "Assets/Scripts/Profile/Manager/ProfileTrevalo.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Json/JsonTimeSpan.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Sheet/SheetTable.h"
#include "tests/Assets/Scripts/Features/MonthlyFixture.h"
#include "tests/Assets/Scripts/GameScene.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

namespace {

using namespace Quorvik::Engine;
using std::chrono::hours;
using std::chrono::minutes;

constexpr int64_t Start = 1767258000;  // 2026-01-01 09:00 UTC

// A whole profile on a device clock the test sets: an hour's free spin, a day's tasks period and
// an hour's monthly refill of attempts (none to begin with).
class ProfileClockTest : public ::testing::Test {
protected:
    GameTests::GameScene scene{std::string(TREVALO_FIXTURES) + "/clock/Resources"};
    DateTime now = DateUtils::ExtUnixTimestamp(Start);

    void SetUp() override {
        // The bots are cached from the settings read first: these fixtures' own.
        BotsSettings::ClearCache();
        MoneyTypeExtension::Currencies();
        DateGlobal::SetDeviceClock([this] {
            return DateGlobal::Clock::time_point(std::chrono::duration_cast<DateGlobal::Clock::duration>(now.time_since_epoch()));
        });
        DateGlobal::SetDeviceZone([](DateTime) { return TimeSpan::zero(); });
        Import<WheelSettings>("Wheel", "WHEEL\nSETUP\n1,3600\nREWARDS\n1,Coins,50,\nSEQUENCE-FREE\n1,1\nSEQUENCE-ADS\n1,1\nWHEEL\n");
        Import<TasksSettings>("Tasks",
                              "TASKS\nREWARDS\nsmall\nCoins,50\nREWARDS\nTASKS-SETUP\none,86400,small,small,small,10,20,30,5\n"
                              "TASKS-ITEMS\none\nwin3,PassLevelMain,3,10,task_win\nTASKS-ITEMS\nTASKS\n");
        // The months' vehicles: a month without one is closed as the profile loads.
        Import<GarageSettings>("Garage", "GARAGE\nVEHICLES\nWhiteSedan,None,-,None,0,vehicle_white_sedan\n"
                                         "SnowCat,Monthly,2026|12,None,0,vehicle_snow_cat\n"
                                         "JeepCar,Monthly,endless,None,0,vehicle_jeep_car\nGARAGE\n");
        GameTests::Monthly::Import("SETUP\n10,0,0,60\n");
        GameTests::Monthly::Levels(10);
    }
    void TearDown() override {
        BotsSettings::ClearCache();
        DateGlobal::SetDeviceClock(nullptr);
        DateGlobal::SetDeviceZone(nullptr);
    }
    template <typename T>
    static void Import(const char* name, const std::string& text) {
        GameTests::GameScene::Asset<T>()->ImportSheet(*SheetTable::New(
            name, 11, std::nullopt,
            TableArray::New(text, TableType::Separator::Comma, TableType::Warp::Line, TableType::Version::PlusMinus)));
    }
    // A start of the game at `date` as the profile manager runs it: the launch, then its
    // offline update.
    static void Launch(ProfileTrevalo& profile, DateTime date) {
        profile.Launch(date);
        profile.Offline(date);
    }
    // The text saved, read back into a new process's profile, loaded.
    static std::shared_ptr<ProfileTrevalo> Reload(const ProfileTrevalo& profile) {
        const std::optional<std::string> text = profile.ToRaw();
        EXPECT_TRUE(text.has_value());
        auto again = std::make_shared<ProfileTrevalo>();
        again->FromRaw(text);
        again->Load(nullptr);
        return again;
    }
};

// A timer begun at 09:00, a run on a clock set back to 06:00 (a minute played there), and a run
// at 09:10: ten minutes have passed, not three hours and ten, and the saved profile carries what
// the set-back run owes to the next launch.
TEST_F(ProfileClockTest, AClockSetBackIsNotPaidAgainByTheNextLaunch) {
    const struct {
        const char* name;
        std::function<void(ProfileTrevalo&)> begin;
        std::function<TimeTable(const ProfileTrevalo&)> timer;
        TimeSpan left;
    } cases[] = {
        {"wheel",
         [](ProfileTrevalo& profile) {
             auto* wheel = profile.Segment<ProfileWheel>();
             while (wheel->AvailableFree()) wheel->UseFree();
         },
         [](const ProfileTrevalo& profile) { return profile.Segment<ProfileWheel>()->TimeFree(); }, minutes(50)},
        // A fresh section begins its period as it loads.
        {"tasks", [](ProfileTrevalo&) {},
         [](const ProfileTrevalo& profile) { return profile.Segment<ProfileTasks>()->Timer(); }, hours(23) + minutes(50)},
        {"monthly", [](ProfileTrevalo& profile) { ASSERT_TRUE(profile.Segment<ProfileMonthly>()->TryCreateNewMonth()); },
         [](const ProfileTrevalo& profile) { return profile.Segment<ProfileMonthly>()->TimerResetAttempts(); }, minutes(50)},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        now = DateUtils::ExtUnixTimestamp(Start);
        ProfileTrevalo first;
        first.Init("u", "n", "1.0.0", std::chrono::seconds(Start), 1);
        first.Load(nullptr);
        item.begin(first);
        ASSERT_FALSE(item.timer(first).Reach());
        ASSERT_EQ(item.timer(first).Pass(), TimeSpan::zero());

        now = DateUtils::ExtUnixTimestamp(Start) - hours(3);
        auto back = Reload(first);
        Launch(*back, now);
        EXPECT_EQ(item.timer(*back).Pass(), TimeSpan::zero());
        now += minutes(1);
        back->UpdateOnline(now, minutes(1));

        now = DateUtils::ExtUnixTimestamp(Start) + minutes(10);
        auto later = Reload(*back);
        EXPECT_EQ(later->ClockBehind(), hours(3));
        Launch(*later, now);
        const TimeTable timer = item.timer(*later);
        EXPECT_FALSE(timer.Reach());
        EXPECT_EQ(timer.Left(), item.left);
        EXPECT_EQ(later->ClockBehind(), TimeSpan::zero());
    }
}

// A timer begun at 09:00, then a start on a clock set back 3 h (it owes them) and one step inside
// that run. Of a step only the frame's own time is played: the rest, a return from the
// background or a clock moved on, pays the debt first, so 3 h 10 min leave 10 min on every timer
// (no refill, no new period, no ended board) and nothing owed, as a restart at 09:10 would;
// ordinary frames leave the debt as it is and a 10 s step of the clock pays 10 s of it.
TEST_F(ProfileClockTest, AStepInsideARunPaysTheDebtFirst) {
    using std::chrono::seconds;
    const TimeSpan frame = std::chrono::ceil<TimeSpan>(std::chrono::duration<double>(1.0 / 60.0));
    const struct {
        const char* name;
        std::function<void(ProfileTrevalo&)> begin;
        std::function<TimeSpan(const ProfileTrevalo&)> left;
        TimeSpan interval;
    } timers[] = {
        {"wheel",
         [](ProfileTrevalo& profile) {
             auto* wheel = profile.Segment<ProfileWheel>();
             while (wheel->AvailableFree()) wheel->UseFree();
         },
         [](const ProfileTrevalo& profile) { return profile.Segment<ProfileWheel>()->TimeFree().Left(); }, hours(1)},
        {"tasks", [](ProfileTrevalo&) {},
         [](const ProfileTrevalo& profile) { return profile.Segment<ProfileTasks>()->Timer().Left(); }, hours(24)},
        {"monthly", [](ProfileTrevalo& profile) { ASSERT_TRUE(profile.Segment<ProfileMonthly>()->TryCreateNewMonth()); },
         [](const ProfileTrevalo& profile) { return profile.Segment<ProfileMonthly>()->TimerResetAttempts().Left(); },
         hours(1)},
        // The league's board is made by the first update once the feature is open.
        {"league", [](ProfileTrevalo& profile) { profile.UpdateOnline(DateGlobal::UtcNow(), TimeSpan::zero()); },
         [](const ProfileTrevalo& profile) {
             TimeTable table;
             const auto& board = profile.Segment<ProfileLeaderboard>()->leaderBoard;
             return board && board->IsActive(table) ? table.Left() : TimeSpan::zero();
         },
         hours(1)},
        {"race", [](ProfileTrevalo& profile) { ASSERT_TRUE(profile.Segment<ProfileRace>()->BeginRace()); },
         [](const ProfileTrevalo& profile) { return profile.Segment<ProfileRace>()->TimeLeft(); }, minutes(15)},
    };
    const struct {
        const char* name;
        TimeSpan delta, frame;
        int frames;
        TimeSpan behind, played;
    } steps[] = {
        {"return from the background", hours(3) + minutes(10), TimeSpan::zero(), 1, TimeSpan::zero(), minutes(10)},
        {"clock jump", hours(3) + minutes(10) + frame, frame, 1, TimeSpan::zero(), minutes(10) + frame},
        {"600 frames", frame, frame, 600, hours(3), 600 * frame},
        {"one 10 s step", seconds(10), TimeSpan::zero(), 1, hours(3) - seconds(10), TimeSpan::zero()},
    };
    for (const auto& timer : timers)
        for (const auto& step : steps) {
            SCOPED_TRACE(std::string(timer.name) + ", " + step.name);
            now = DateUtils::ExtUnixTimestamp(Start);
            ProfileTrevalo first;
            first.Init("u", "n", "1.0.0", std::chrono::seconds(Start), 1);
            first.Load(nullptr);
            timer.begin(first);
            ASSERT_EQ(timer.left(first), timer.interval);

            now = DateUtils::ExtUnixTimestamp(Start) - hours(3);
            auto back = Reload(first);
            Launch(*back, now);
            ASSERT_EQ(back->ClockBehind(), hours(3));
            for (int i = 0; i < step.frames; ++i) {
                now += step.delta;
                back->UpdateFrame(now, step.delta, step.frame);
            }
            EXPECT_LE(std::chrono::abs(back->ClockBehind() - step.behind), std::chrono::milliseconds(1));
            EXPECT_LE(std::chrono::abs(timer.left(*back) - (timer.interval - step.played)), std::chrono::milliseconds(1));
            // Saved (to the millisecond) and read again, the same.
            auto again = Reload(*back);
            EXPECT_LE(std::chrono::abs(again->ClockBehind() - back->ClockBehind()), std::chrono::milliseconds(1));
            EXPECT_LE(std::chrono::abs(timer.left(*again) - timer.left(*back)), std::chrono::milliseconds(1));
        }
}

// Saved waits are outside input: the tasks timer is read as at most its set's time, the monthly
// refill timer as at most the configured refill time and the clock debt as at most the save's
// time since 2020-01-01, each with one warning once cut; a wait in range is read as saved.
TEST_F(ProfileClockTest, SavedWaitsAreReadWithinTheirBounds) {
    using std::chrono::seconds;
    const TimeSpan debtMost = DateUtils::ExtUnixTimestamp(Start) - DateGlobal::QkgEpoch;
    const struct {
        const char* name;
        TimeSpan tasks, monthly, debt;
        bool cut;
    } rows[] = {
        {"huge", hours(24) * 10675198, hours(24) * 10675198, hours(24) * 100000, true},
        {"twice the configured time", hours(48), hours(2), 2 * debtMost, true},
        {"in range", hours(20), minutes(40), hours(3), false},
    };
    ProfileTrevalo first;
    first.Init("u", "n", "1.0.0", std::chrono::seconds(Start), 1);
    first.Load(nullptr);
    ASSERT_TRUE(first.Segment<ProfileMonthly>()->TryCreateNewMonth());
    const std::optional<std::string> saved = first.ToRaw();
    ASSERT_TRUE(saved.has_value());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::shared_ptr<JsonObject> root = JsonUtils::ObjectDecode(*saved);
        ASSERT_NE(root, nullptr);
        const auto interval = [&](const char* section, const char* timer, TimeSpan value) {
            JsonValue* record = root->Find(section);
            ASSERT_TRUE(record && record->IsObject());
            // A timer is saved as the text of its own document.
            const JsonValue* table = record->AsObject()->Find(timer);
            ASSERT_TRUE(table && table->IsString());
            std::shared_ptr<JsonObject> fields = JsonUtils::ObjectDecode(*table->AsString());
            ASSERT_NE(fields, nullptr);
            fields->Set(TimeTable::JsonInterval, JsonValue(JsonTimeSpan::ToObject(value)));
            record->AsObject()->Set(timer, JsonValue(JsonUtils::ObjectEncode(*fields)));
        };
        interval("tasks", "timer", row.tasks);
        interval("monthly", "timerResetAttempts", row.monthly);
        root->Set("clockBehind", JsonValue(JsonTimeSpan::ToObject(row.debt)));
        DevCapture capture;
        ProfileTrevalo read;
        read.FromRaw(JsonUtils::ObjectEncode(*root));
        EXPECT_EQ(read.Segment<ProfileTasks>()->Timer().Interval(), std::min<TimeSpan>(row.tasks, hours(24)));
        EXPECT_EQ(read.Segment<ProfileMonthly>()->TimerResetAttempts().Interval(), std::min<TimeSpan>(row.monthly, hours(1)));
        EXPECT_EQ(read.ClockBehind(), std::min(row.debt, debtMost));
        Vantor::MainThread::Drain();
        const auto lines = capture.Texts();
        for (const char* text : {"Saved tasks timer out of range for the set's time of 86400 s, cut to it",
                                 "Saved refill timer out of range for the refill time of 3600 s, cut to it",
                                 "Saved clock debt of "}) {
            const auto found = std::count_if(lines.begin(), lines.end(),
                                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
            EXPECT_EQ(found, row.cut ? 1 : 0) << text;
        }
    }
}

}  // namespace
