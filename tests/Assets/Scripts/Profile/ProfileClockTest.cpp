#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Assets/Scripts/Features/ProfileMonthly.h"
#include "Assets/Scripts/Features/ProfileTasks.h"
#include "Assets/Scripts/Features/ProfileWheel.h"
#include "Assets/Scripts/Features/TasksSettings.h"
#include "Assets/Scripts/Features/WheelSettings.h"
#include "Assets/Scripts/Profile/Settings/GarageSettings.h"
#include "Assets/Scripts/Profile/Manager/ProfileTrevalo.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Sheet/SheetTable.h"
#include "tests/Assets/Scripts/Features/MonthlyFixture.h"
#include "tests/Assets/Scripts/GameScene.h"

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

}  // namespace
