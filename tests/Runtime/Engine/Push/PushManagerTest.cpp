/*
 * Runs a push manager against a fake notification centre. The fixture launches the PushGlobal
 * service with its Android back end in the app scene and awakes one manager on its own object; the
 * tests then schedule, remove, ask for permission or click the developer page, and read the
 * results from the centre's records and the captured log. The player, centre, preferences,
 * resources, clock and zone are shared by the whole process, so the fixture builds them in a set
 * order and undoes them after each test. Time stands still unless a test sets the clock again.
 */
#include "Runtime/Engine/Push/PushManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/App/Global/AppScene.h"
#include "Runtime/Engine/Async/Global/AsyncGlobal.h"
#include "Runtime/Engine/Database/AppDatabase.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Native/AppNative.h"
#include "Runtime/Engine/Native/INative.h"
#include "Runtime/Engine/Push/PushGlobalAndroid.h"
#include "Runtime/Engine/Push/PushUtils.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Prefs/Prefs.h"
#include "Vantor/Resources/Resources.h"
#include "Vantor/Services/Notifications/NotificationCentre.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/Dev/DevRecorder.h"

namespace Quorvik::Engine {
namespace {

namespace fs = std::filesystem;
using Centre = Vantor::NotificationCentre;
using Vantor::Player;

// The using declarations make the awake and destroy steps public, so that the fixture can call
// them directly and a test can awake the same manager twice.
class TestPushManager : public PushManager {
public:
    using PushManager::AwakeManager;
    using PushManager::DestroyManager;
};

// A local date on the UTC clock face (the device zone is UTC here).
DateTime At(int32_t hour, int32_t minute, int32_t day = 0) {
    using namespace std::chrono;
    // Days count from 10 December, so At(9, 0, 1) is 9:00 on the 11th. The sum must stay a day of
    // the month; a distance such as a year is added to the result instead.
    const sys_days date = year(2026) / December / (10 + day);
    return DateTime(duration_cast<TimeSpan>((date + hours(hour) + minutes(minute)).time_since_epoch()));
}

// The centre keeps fire times as system clock points. Both types count from the same epoch and the
// zone offset is zero, so only the tick length has to be converted.
std::chrono::system_clock::time_point Local(DateTime date) {
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(date.time_since_epoch()));
}

// The push service with its Android back end in the global scene, on a fake centre, and one
// push manager awoken on its own object; the clock reads 18:30 unless a test moves it.
class PushManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Reset();
        Centre::Reset();
        // The process id and the test name keep parallel runs from sharing a preferences file.
        dir = fs::temp_directory_path() / ("trevalo_push_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        // An output stream does not create folders, so this one must exist before the database
        // file is written.
        fs::create_directories(dir / "Resources");
        Vantor::Prefs::Open((dir / "prefs.db").string());
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before AppDatabase::Launch reads it.
        std::ofstream(dir / "Resources/Database.json") << R"({
  "$type": "Quorvik.Engine.AppDatabase",
  "recordsResource": [
    {"type": "Quorvik.Engine.PushGlobal", "assembly": "", "refers": ["Assets/Resources/Globals/PushGlobal.prefab"]}
  ]
})";
        Vantor::Resources::SetRoot((dir / "Resources").string());
        // Zone and clock are fixed before the launch, so the service and the manager see the
        // test's time from the start.
        DateGlobal::SetDeviceZone([](DateTime) { return TimeSpan::zero(); });
        SetClock(At(18, 30));
        // The database names the service by its type text, so the type is registered before the
        // database is launched, and the scene is built from the database after that.
        PushGlobal::RegisterTypes();
        App::SetDatabase(AppDatabase::Launch(App::Platform()));
        App::SetScene(App::AppScene::Launch(*App::Database()));
        ASSERT_TRUE(AppGlobal::TryInstance(global));
        // The service is not ready at once: it gets up to ten frames to report support. If it does
        // not, the assertion below ends SetUp and the test body is not run.
        for (int i = 0; i < 10 && !global->Support(); ++i) Player::Step();
        ASSERT_TRUE(global->Support());
        object = Vantor::SceneObject::Create("Push");
        manager = object->AddComponent<TestPushManager>();
        manager->AwakeManager();
    }
    void TearDown() override {
        // The manager is still null if SetUp stopped early. It may also have been destroyed by the
        // test already, as ThePushPage does, so DestroyManager has to bear a second call.
        if (Vantor::Object::IsAlive(manager)) manager->DestroyManager();
        Player::Reset();
        App::SetScene(nullptr);
        App::SetDatabase(nullptr);
        Vantor::Resources::SetRoot("");
        DateGlobal::SetDeviceClock(nullptr);
        DateGlobal::SetDeviceZone(nullptr);
        Centre::Reset();
        // The preferences file lies inside dir, so it is closed before the folder is removed.
        Vantor::Prefs::Close();
        fs::remove_all(dir);
    }

    static void SetClock(DateTime now) {
        // The time is captured by value because the clock function outlives this call; it returns
        // the same moment until SetClock is called again.
        DateGlobal::SetDeviceClock([now] { return DateGlobal::Clock::time_point(
                                               std::chrono::duration_cast<DateGlobal::Clock::duration>(
                                                   now.time_since_epoch())); });
    }

    // Matches keep the order in which they were logged, so back() is the newest. The capture grows
    // through the whole test, which is why several tests compare counts from before and after.
    std::vector<std::string> Lines(const std::string& part) {
        std::vector<std::string> found;
        for (const auto& text : capture.Texts())
            if (text.find(part) != std::string::npos) found.push_back(text);
        return found;
    }

    // As a plain member it exists before SetUp runs, so the lines logged during the launch are
    // captured too.
    DevCapture capture{true};
    fs::path dir;
    // This pointer and the two below are not owned by the fixture and are never deleted by it.
    PushGlobal* global = nullptr;
    Vantor::SceneObject* object = nullptr;
    TestPushManager* manager = nullptr;
};

TEST_F(PushManagerTest, QuietHoursSendOnTheSilentChannel) {
    // Three hours from 18:30 is 21:30, which falls in the quiet hours. The daily push is for 9:00,
    // which has passed today, so it fires tomorrow at the first loud minute.
    manager->ScheduleSafeNotification("Back", "Come", "id_interval", std::chrono::hours(3));
    manager->ScheduleSafeNotification("Back", "Come", "id_daily", PushDate(0, 9, 0));
    ASSERT_EQ(Centre::Scheduled().size(), 2u);
    // Identities are numbers counted from 1 in the order of scheduling; the pending list keeps
    // them as text.
    const auto& interval = Centre::Scheduled().at(1);
    EXPECT_EQ(interval.channel, "notification_silent");
    EXPECT_EQ(interval.fireTime, Local(At(21, 30)));
    EXPECT_EQ(interval.smallIcon, "notification_small");
    EXPECT_EQ(interval.largeIcon, "notification_large");
    EXPECT_EQ(interval.number, 1);
    EXPECT_TRUE(interval.shouldAutoCancel);
    const auto& daily = Centre::Scheduled().at(2);
    EXPECT_EQ(daily.channel, "notification");
    EXPECT_EQ(daily.fireTime, Local(At(9, 0, 1)));
    ASSERT_EQ(manager->pendingNotifications.size(), 2u);
    EXPECT_EQ(manager->pendingNotifications[0].Identity(), "1");
    EXPECT_EQ(manager->pendingNotifications[1].Source(), "id_daily");
    // Permission has not been granted, hence "allow: False", and the push is scheduled all the
    // same.
    EXPECT_EQ(Lines("Scheduled push - id_interval, allow: False, silent: True").size(), 1u);

    struct Case {
        int32_t hour, minute;
        bool silent;
    };
    // The loud hours include 9:00 and exclude 20:00, so the cases sit on both sides of each edge.
    for (const Case& c : {Case{8, 59, true}, Case{9, 0, false}, Case{19, 59, false}, Case{20, 0, true}})
        EXPECT_EQ(manager->IsSilent(At(c.hour, c.minute)), c.silent) << c.hour << ":" << c.minute;
}

// Hour and minute count together: at 18:10 a push for 18:30 is still ahead although the hours are
// equal.
TEST_F(PushManagerTest, DailyTimesCompareHourAndMinute) {
    struct Case {
        DateTime now;
        PushDate date;
        DateTime fires;
    };
    const Case cases[] = {
        {At(18, 10), PushDate(0, 18, 30), At(18, 30)},     // later within the hour: today
        {At(18, 40), PushDate(0, 18, 30), At(18, 30, 1)},  // passed: tomorrow
        {At(18, 30), PushDate(0, 18, 30), At(18, 30, 1)},  // now: tomorrow
        {At(20, 0), PushDate(0, 21, 30), At(21, 30)},
        {At(23, 0), PushDate(2, 10, 0), At(10, 0, 2)},  // days ahead count from today
    };
    // Only a push with zero days moves on when its time has passed. In the last case 10:00 is long
    // gone at 23:00, yet two days ahead stays two and does not become three.
    for (const Case& c : cases) EXPECT_EQ(c.date.ToScheduleDateTime(c.now), c.fires);
    EXPECT_EQ(PushDate(0, 21, 30).ToScheduleInterval(At(20, 0)), std::chrono::minutes(90));
}

TEST_F(PushManagerTest, DailyTimesFarOutsideTheDateRangeStopAtItsEnds) {
    // 20000000 days of 100 ns ticks do not fit a signed 64-bit count.
    const DateTime last(TimeSpan::max());
    const DateTime first(TimeSpan::min());
    // A day has 864000000000 such ticks, so 20000000 days make about 1.7e19, while the count ends
    // near 9.2e18. The result must stop at the end of the range and not wrap round to the past.
    EXPECT_EQ(PushDate(20000000, 10, 0).ToScheduleDateTime(At(20, 0)), last);
    // All three parts at their largest also must not overflow while they are being added up.
    EXPECT_EQ(PushDate(INT32_MAX, INT32_MAX, INT32_MAX).ToScheduleDateTime(At(20, 0)), last);
    EXPECT_EQ(PushDate(-20000000, 10, 0).ToScheduleDateTime(At(20, 0)), first);
    // The interval is the clamped date minus now. Now lies after the epoch, so the result is
    // shorter than the maximum by exactly that distance.
    EXPECT_EQ(PushDate(20000000, 10, 0).ToScheduleInterval(At(20, 0)), TimeSpan::max() - (At(20, 0) - DateTime()));
    // A year ahead is still exact.
    EXPECT_EQ(PushDate(365, 10, 0).ToScheduleDateTime(At(20, 0)), At(10, 0) + std::chrono::days(365));
}

TEST_F(PushManagerTest, PushTimeTexts) {
    struct Case {
        std::string line;
        bool parsed;
        PushDate date;
        // Tells whether an "Error parse time" line is expected, which is not the same as whether
        // parsing fails.
        bool logged;
    };
    // A line is a time with an optional day count after the bar, from 0 to 365. A bad time is
    // logged only if a bar follows it: "7-05" fails silently and "7-05|3" does not. A day count
    // that is no number, as in "7:05|x", also fails silently, while one out of range is logged.
    // Seconds are accepted and dropped.
    const Case cases[] = {
        {"7:05", true, PushDate(0, 7, 5), false},
        {"7:05|3", true, PushDate(3, 7, 5), false},
        {"21:30:59", true, PushDate(0, 21, 30), false},
        {"7-05", false, PushDate::Zero, false},
        {"7-05|3", false, PushDate::Zero, true},
        {"24:00", false, PushDate::Zero, false},
        {"7:60|1", false, PushDate::Zero, true},
        {"-1:00|1", false, PushDate::Zero, true},
        {"7:05|x", false, PushDate::Zero, false},
        {"", false, PushDate::Zero, false},
        {"10:00|365", true, PushDate(365, 10, 0), false},
        {"10:00|0", true, PushDate(0, 10, 0), false},
        {"10:00|366", false, PushDate::Zero, true},
        {"10:00|-1", false, PushDate::Zero, true},
        {"10:00|20000000", false, PushDate::Zero, true},
    };
    for (const Case& c : cases) {
        const size_t before = Lines("Error parse time").size();
        // The date starts with a value no case expects, so a failed parse has to overwrite it with
        // Zero to pass.
        PushDate date(9, 9, 9);
        EXPECT_EQ(PushUtils::ExtTryParsePushDate(c.line, date), c.parsed) << c.line;
        EXPECT_EQ(date, c.date) << c.line;
        EXPECT_EQ(PushUtils::ExtParsePushDate(c.line), c.date) << c.line;
        const auto after = Lines("Error parse time");
        // Both parse calls above may log, so the check asks for more lines than before and not for
        // exactly one.
        EXPECT_EQ(after.size() > before, c.logged) << c.line;
        if (c.logged) {
            // A bad time names the time; a day count out of range names the whole line.
            const bool timeBad = c.line.rfind("10:00|", 0) != 0;
            // For "7:60|1" the log names "7:60"; for "10:00|366" it names the full text, since the
            // time itself is good.
            const std::string named = timeBad ? c.line.substr(0, c.line.find('|')) : c.line;
            EXPECT_NE(after.back().find("Error parse time <" + named + ">"), std::string::npos) << after.back();
        }
    }
    // The starting 1:01 shows that a failed parse, with true as the last argument, writes noon
    // into the result.
    std::pair<int32_t, int32_t> time{1, 1};
    EXPECT_FALSE(PushUtils::ExtTryParse24Hours("x", time, true));
    EXPECT_EQ(time, (std::pair<int32_t, int32_t>{12, 0}));
}

TEST_F(PushManagerTest, TheSwitchOffSchedulesAndLogsNothing) {
    // One push goes out while the switch is still on, so the removals further down would have
    // something to cancel if they ignored the switch.
    manager->ScheduleSafeNotification("A", "B", "id_return", std::chrono::hours(1));
    ASSERT_EQ(Centre::Scheduled().size(), 1u);
    manager->debugValueEnable.Value(false);
    // Counted after the switch was turned, so a line logged by the change itself does not matter.
    const size_t lines = capture.Texts().size();
    manager->ScheduleSafeNotification("A", "B", "id_return", std::chrono::hours(1));
    manager->ScheduleSafeNotification("A", "B", "id_return", PushDate(0, 9, 0));
    manager->ScheduleNotification("A", "B", "id_return", At(22, 0), false);
    manager->RemoveNotification("id_return");
    manager->RemoveAllNotifications();
    EXPECT_EQ(Centre::Scheduled().size(), 1u);
    EXPECT_TRUE(Centre::Cancelled().empty());
    EXPECT_EQ(capture.Texts().size(), lines);
}

TEST_F(PushManagerTest, RemovalCancelsEveryIdentityOfTheTag) {
    manager->ScheduleSafeNotification("A", "B", "id_return", std::chrono::hours(1));
    manager->ScheduleSafeNotification("A", "B", "id_awayBack", std::chrono::hours(2));
    manager->ScheduleSafeNotification("A", "B", "id_return", PushDate(1, 10, 0));
    manager->ScheduleSafeNotification("A", "B", "id_short", std::chrono::milliseconds(900));  // under a second
    // The push of 900 milliseconds never reaches the centre, yet its log line is written as for
    // the others.
    EXPECT_EQ(Centre::Scheduled().size(), 3u);
    EXPECT_EQ(Lines("Scheduled push - id_short").size(), 1u);
    manager->RemoveNotification("id_return");
    // The tag "id_return" was used for the first and third push, so both identities go and the
    // second stays scheduled.
    EXPECT_EQ(Centre::Cancelled(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(Centre::Scheduled().count(2), 1u);
    EXPECT_EQ(manager->pendingNotifications.size(), 3u);  // kept until the next awake
    manager->RemoveAllNotifications();
    // The centre's record adds up over both calls. As the pending list was not shortened, removing
    // everything cancels 1 and 3 a second time.
    EXPECT_EQ(Centre::Cancelled(), (std::vector<int32_t>{1, 3, 1, 2, 3}));
}

TEST_F(PushManagerTest, AwakePurgesEveryEarlierNotification) {
    manager->ScheduleSafeNotification("A", "B", "id_return", std::chrono::hours(1));
    manager->ScheduleSafeNotification("A", "B", "id_return", std::chrono::hours(5));
    // At 20:00 the push of 19:30 has been shown and the one of 23:30 is still waiting, so the
    // awake has to clear both kinds.
    Centre::Deliver(Local(At(20, 0)));
    ASSERT_EQ(Centre::Displayed().size(), 1u);
    manager->AwakeManager();
    EXPECT_TRUE(Centre::Scheduled().empty());
    EXPECT_TRUE(Centre::Displayed().empty());
    EXPECT_TRUE(manager->pendingNotifications.empty());
    EXPECT_FALSE(Lines("Support notifications for platform = <LinuxPlayer>").empty());
}

TEST_F(PushManagerTest, PermissionStatesAndTheirRequests) {
    struct Case {
        Centre::PermissionStatus state;
        PushAuthorization status;
    };
    // Only the first two states have an answer of their own. The other four all read as Denied,
    // even a request whose dialogue is still open.
    for (const Case& c : {Case{Centre::PermissionStatus::NotRequested, PushAuthorization::NotDetermined},
                          Case{Centre::PermissionStatus::Allowed, PushAuthorization::Allowed},
                          Case{Centre::PermissionStatus::Denied, PushAuthorization::Denied},
                          Case{Centre::PermissionStatus::DeniedDontAskAgain, PushAuthorization::Denied},
                          Case{Centre::PermissionStatus::RequestPending, PushAuthorization::Denied},
                          Case{Centre::PermissionStatus::NotificationsBlockedForApp, PushAuthorization::Denied}}) {
        Centre::SetPermission(c.state);
        EXPECT_EQ(manager->StatusAuthorization(), c.status);
    }

    // A request asks once and completes when the test answers the dialogue.
    Centre::SetPermission(Centre::PermissionStatus::NotRequested);
    int completions = 0;
    manager->RequestAuthorization([&] { ++completions; });
    EXPECT_EQ(Centre::Requests(), 1);
    // A frame without an answer must not complete the request.
    Player::Step();
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(Centre::AnswerRequest(Centre::PermissionStatus::Allowed));
    // The completion arrives in a frame after the answer, not inside AnswerRequest, so a step is
    // needed before the count is checked.
    Player::Step();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(manager->AllowNotification());
    manager->RequestAuthorization([&] { ++completions; });  // already decided: no dialogue
    Player::Step();
    EXPECT_EQ(Centre::Requests(), 1);
    // The callback also runs when no dialogue was needed, so a caller may always wait for it.
    EXPECT_EQ(completions, 2);

    // Denied without asking again: the settings of the app, then of each channel switched off.
    Centre::SetPermission(Centre::PermissionStatus::DeniedDontAskAgain);
    // A null callback is accepted. The system would show no dialogue in this state, so the
    // settings page is opened and the request count stays at 1.
    manager->ForceAuthorization(nullptr);
    EXPECT_EQ(Centre::SettingsOpened(), std::vector<std::string>{"app"});
    EXPECT_EQ(Centre::Requests(), 1);

    Centre::SetChannelEnabled("notification_silent", false);
    // The channel copy belongs to the Android back end, so the platform pointer has to be cast to
    // that type first.
    auto* android = dynamic_cast<PushGlobalAndroid*>(global->platform.get());
    ASSERT_NE(android, nullptr);
    // The back end decides from its own copy of the channel, which does not follow the change made
    // in the centre above.
    Centre::TryChannel("notification_silent", android->channelSilent);  // as a fresh start reads it
    Centre::SetPermission(Centre::PermissionStatus::Denied);
    manager->ForceAuthorization(nullptr);
    // Plain Denied still allows a dialogue, so the request comes first; settings are opened only
    // after it has been turned down.
    EXPECT_EQ(Centre::Requests(), 2);
    Centre::AnswerRequest(Centre::PermissionStatus::Denied);
    Player::Step();
    // The loud channel is still enabled, so only the silent one has its page opened.
    EXPECT_EQ(Centre::SettingsOpened(), (std::vector<std::string>{"app", "notification_silent"}));
}

TEST_F(PushManagerTest, TheAndroidBackEndRegistersBothChannels) {
    Centre::Channel loud, quiet;
    ASSERT_TRUE(Centre::TryChannel("notification", loud));
    ASSERT_TRUE(Centre::TryChannel("notification_silent", quiet));
    EXPECT_EQ(loud.name, "Default notifications");
    EXPECT_EQ(loud.description, "Default notifications");
    EXPECT_EQ(loud.importance, Centre::Importance::Default);
    EXPECT_TRUE(loud.canShowBadge && loud.enableLights && loud.enableVibration);
    EXPECT_EQ(quiet.name, "Silent notifications");
    EXPECT_EQ(quiet.importance, Centre::Importance::Low);
    EXPECT_TRUE(quiet.canShowBadge);
    EXPECT_FALSE(quiet.enableLights || quiet.enableVibration);
    for (const auto& channel : {loud, quiet}) {
        EXPECT_EQ(channel.lockScreenVisibility, Centre::LockScreenVisibility::Public);
        EXPECT_FALSE(channel.canBypassDnd);
    }
    // The fixture launches a single back end, which logs this line once when it is created.
    EXPECT_EQ(Lines("Awake request <").size(), 1u);

    std::vector<std::string> opened;
    manager->HandleNotification([&](const std::string& title, const std::string& text, const std::string& data) {
        opened.push_back(title + "/" + text + "/" + data);
    });
    Centre::Notification note;
    note.title = "Gift";
    note.text = "Open";
    Centre::Open(note);
    // Null takes the handler away, so the second Open must add nothing. The list holds one entry,
    // with an empty last part because the note carries no data.
    manager->HandleNotification(nullptr);
    Centre::Open(note);
    EXPECT_EQ(opened, std::vector<std::string>{"Gift/Open/"});
}

// Answers the package value the back end reads at creation; records the keys asked.
class PackageValues : public INative {
public:
    explicit PackageValues(std::string answer) : answer(std::move(answer)) {}
    bool CanToNativeSend() override { return true; }
    // Each question is kept as "key=value", and any key other than "package_value" gets an empty
    // answer.
    std::string SharpToNativeSend(const std::string& key, const std::string& value) override {
        asked.push_back(key + "=" + value);
        return key == "package_value" ? answer : "";
    }
    std::string answer;
    std::vector<std::string> asked;
};

TEST_F(PushManagerTest, TheLaunchRequestValueAllowAsksAtOnce) {
    struct Case {
        const char* value;
        int requests;
    };
    // The engine's dispatcher the back end starts its request on.
    App::Scene()->sceneObject()->AddComponent<AsyncGlobal>();
    // Gives the dispatcher a frame of its own before any back end relies on it.
    Player::Step();
    // The value is compared exactly: "Allow" with a capital letter asks for nothing, just like an
    // empty or different value.
    for (const Case& c : {Case{"allow", 1}, Case{"Allow", 0}, Case{"", 0}, Case{"deny", 0}}) {
        SCOPED_TRACE(c.value);
        // The reset brings the request count back to zero for every case. The log is not reset, so
        // its lines are compared with the counts taken below.
        Centre::Reset();
        const std::string awake = std::string("Awake request <") + c.value + ">";
        const size_t awakeBefore = Lines(awake).size();
        const size_t asksBefore = Lines("Authorization <RequestAuthorization>").size();
        auto native = std::make_shared<PackageValues>(c.value);
        // The value is read in the constructor, so the native side is bound only around it and
        // released straight after.
        AppNative::Bind(native);
        auto android = std::make_unique<PushGlobalAndroid>();
        AppNative::Bind(nullptr);
        std::vector<std::string> values;
        // The back end may ask for other things as well; only the package value questions are
        // compared.
        for (const auto& asked : native->asked)
            if (asked.rfind("package_value=", 0) == 0) values.push_back(asked);
        EXPECT_EQ(values, std::vector<std::string>{"package_value=com.quorvik.notifications.request_launch"});
        EXPECT_EQ(Lines(awake).size(), awakeBefore + 1);
        Player::Step(3);  // the dispatcher starts the request
        EXPECT_EQ(Centre::Requests(), c.requests);
        EXPECT_EQ(Lines("Authorization <RequestAuthorization>").size(), asksBefore + c.requests);
        if (c.requests == 1) {
            // An open dialogue reads as Denied until it is answered.
            EXPECT_EQ(android->StatusAuthorization(), PushAuthorization::Denied);  // the dialogue is pending
            ASSERT_TRUE(Centre::AnswerRequest(Centre::PermissionStatus::Allowed));
            EXPECT_EQ(android->StatusAuthorization(), PushAuthorization::Allowed);
        }
    }
}

TEST_F(PushManagerTest, ThePushPage) {
    DevRecorder recorder;
    ASSERT_TRUE(recorder.Collect());
    // The first text carries the state of the switch, so its label changes from Setup<True> to
    // Setup<False> and a click has to name the current one.
    EXPECT_EQ(recorder.PageTexts("Push"), (std::vector<std::string>{"Setup<True>", "Status=NotDetermined", "Request",
                                                                     "Force", "Test", "Test Silent"}));
    manager->debugValueEnable.Value(false);  // the tests bypass the switch
    ASSERT_TRUE(recorder.Click("Push", "Test"));
    ASSERT_TRUE(recorder.Click("Push", "Test Silent"));
    ASSERT_EQ(Centre::Scheduled().size(), 2u);
    EXPECT_EQ(Centre::Scheduled().at(1).title, "Debug");
    EXPECT_EQ(Centre::Scheduled().at(1).channel, "notification");
    // Both test pushes fire one minute after the fixed 18:30. That is a loud hour, so the silent
    // one is on its channel by choice and not because of the time.
    EXPECT_EQ(Centre::Scheduled().at(1).fireTime, Local(At(18, 31)));
    EXPECT_EQ(Centre::Scheduled().at(2).title, "Debug silent");
    EXPECT_EQ(Centre::Scheduled().at(2).channel, "notification_silent");
    // Test pushes are not entered in the pending list, so removing by tag does not reach them.
    EXPECT_TRUE(manager->pendingNotifications.empty());
    EXPECT_EQ(Lines("Test notification with id = 1").size(), 1u);
    EXPECT_EQ(Lines("Test silent notification with id = 2").size(), 1u);
    EXPECT_EQ(recorder.PageTexts("Push")[0], "Setup<False>");
    ASSERT_TRUE(recorder.Click("Push", "Setup<False>"));
    EXPECT_TRUE(manager->debugValueEnable.Value());
    // Destroying the manager takes its page away, which the next collection has to show.
    manager->DestroyManager();
    recorder.Collect();  // false once no page is left
    EXPECT_TRUE(recorder.PageTexts("Push").empty());
}

}  // namespace
}  // namespace Quorvik::Engine
