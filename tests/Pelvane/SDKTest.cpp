/*
 * Covers SDK start-up and the services around it: log levels, start counts, retry waits, crash
 * metadata, pause tracking, session lengths and tasks built on engine waits. Tests prepare prefs,
 * resources, overrides or handlers first, then run SDK::Init or a single part of it, and read the
 * outcome from logs, events, prefs and the shared instances. Time is moved by StepFor, StepUntil
 * and Player::Step, so measured durations carry a tolerance. SDKStats objects built locally share
 * the stored prefs with SDK::Stats(), which lets them play the next start.
 */
#include "Pelvane/Core/AppLifecycleHelper.h"
#include "Pelvane/Analytics/AnalyticsSessionHelper.h"
#include "Pelvane/Core/PlayerPrefsEx.h"
#include "Pelvane/Core/SDKSettings.h"
#include "Pelvane/Core/SDKStats.h"
#include "Pelvane/GameServer/GameServer.h"
#include "Pelvane/RemoteConfig/RemoteConfig.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Core/Object.h"
#include "Vantor/Core/SceneObject.h"
#include "tests/Pelvane/PelvaneFixture.h"

namespace Pelvane::Tests {
namespace {

class SDKTest : public PelvaneFixture {};

// Makes a config read that reaches the defaults throw, which gives the init sequence a step that
// fails.
class ThrowingDefaults : public RemoteConfig::IDefaultValuesProvider {
public:
    JSON::Json LoadDefaultValues() override { throw std::runtime_error("defaults broken"); }
};

TEST_F(SDKTest, InitRunsOnceAndStartsTheInstancesReachedBefore) {
    Logger::SetLogLevel(LogLevel::Info);
    auto recorder = Record();
    // The server is reached before Init on purpose: Init must start this same instance and not
    // replace it, which the pointer comparison below checks.
    auto* server = &SDK::GameServer();
    int failed = 0;
    // The handler has to be attached before Init, because the failure is reported during Init
    // itself; no frame is stepped before failed is checked.
    server->InitCallFailed.Add([&](int64_t) { ++failed; });
    SDK::Init();
    // The second call logs an error and does not run the steps again, so the Init line is still
    // counted once.
    SDK::Init();
    EXPECT_TRUE(SDK::Initialized());
    EXPECT_EQ(Count("[PVSSDK] Init", Vantor::LogType::Log), 1);
    EXPECT_EQ(Count("[PVSSDK] Already initialized", Vantor::LogType::Error), 1);
    ASSERT_NE(SDK::SceneObject(), nullptr);
    EXPECT_EQ(SDK::SceneObject()->name(), "PelvaneSDK");
    EXPECT_NE(SDK::LifecycleHelper(), nullptr);
    EXPECT_EQ(&SDK::GameServer(), server);
    // No configuration resource: the client stays idle and says so once, as a warning (no
    // error, so no developer popup), and keeps it in its state.
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Count(GameServer::GameServer::NotConfiguredText, Vantor::LogType::Warning), 1);
    EXPECT_EQ(Count("[PVSSDK][GameServer]", Vantor::LogType::Error), 0);
    EXPECT_TRUE(server->NotConfigured());
    // The failure is announced through InitCallFailed only; the task stays open, so code waiting
    // on the task alone would not learn of it.
    EXPECT_FALSE(server->InitCallTask().IsCompleted());
    EXPECT_EQ(SDK::Analytics().ActiveTrackers().size(), 1u);
    EXPECT_FALSE(recorder->Named("App_First_Open").empty());
}

// A configuration that is there but wrong is a fault to fix: an error, as before.
TEST_F(SDKTest, AConfiguredServerThatCannotStartIsAnError) {
    WriteResource("GameServerConfig", R"({"$type": "GameServerConfig", "appId": "", "environment": 0})");
    int failed = 0;
    SDK::GameServer().InitCallFailed.Add([&](int64_t) { ++failed; });
    SDK::Init();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Count("[PVSSDK][GameServer] Failed to initialize. AppId is not set", Vantor::LogType::Error), 1);
    EXPECT_EQ(Count(GameServer::GameServer::NotConfiguredText), 0);
    // NotConfigured is kept for the case with no configuration at all; a configuration that is
    // present but unusable leaves it false.
    EXPECT_FALSE(SDK::GameServer().NotConfigured());
}

TEST_F(SDKTest, AFailingStepIsLoggedByNameAndTheLaterStepsRun) {
    // The provider must be in place before Init, since the log level step reads the remote config
    // and so reaches the throwing defaults.
    SDK::RemoteConfig().DefaultValuesProvider = std::make_shared<ThrowingDefaults>();
    auto recorder = Record();
    SDK::Init();
    EXPECT_EQ(Count("[PVSSDK] Init step SetLogLevelFromRemoteConfig failed", Vantor::LogType::Error), 1);
    // The scene object, the start count and the first-open event come from other steps, which
    // shows that the exception ended only the step that threw it.
    EXPECT_NE(SDK::SceneObject(), nullptr);
    EXPECT_EQ(SDK::Stats().AppStartCount(), 1);
    EXPECT_FALSE(recorder->Named("App_First_Open").empty());
}

TEST_F(SDKTest, RemoteLogLevelSetsTheOverrideExactly) {
    struct Case {
        std::string text;
        LogLevel expected;
    };
    // Names match by exact case: "verbose" is known, but "Verbose" gives None just as the unknown
    // "loud" does. An unknown name therefore changes the override and does not leave it at
    // Warning.
    const Case cases[] = {{"verbose", LogLevel::Verbose}, {"Verbose", LogLevel::None}, {"info", LogLevel::Info},
                          {"loud", LogLevel::None},       {"error", LogLevel::Error},  {"warning", LogLevel::Warning}};
    for (const auto& c : cases) {
        // Clears what the previous pass set, so a case cannot succeed on a leftover override.
        Logger::Reset();
        Logger::SetLogLevelOverride(LogLevel::Warning);
        SDK::RemoteConfig().SetLocalOverrides(R"({"debug": {"log_level": ")" + c.text + R"("}})");
        SDK::SetLogLevelFromRemoteConfig();
        EXPECT_EQ(Logger::LogLevelOverride(), c.expected) << c.text;
    }
    Logger::Reset();
    Logger::SetLogLevelOverride(LogLevel::Warning);
    SDK::RemoteConfig().SetLocalOverrides(R"({"debug": {"log_level": ""}})");
    SDK::SetLogLevelFromRemoteConfig();
    EXPECT_EQ(Logger::LogLevelOverride(), LogLevel::Warning);
    Logger::SetLogLevel(LogLevel::Info);
    // Counted as a difference, because the loop above also applied "verbose" and may already have
    // logged the same line.
    const int before = Count("[PVSSDK] Custom log level \"verbose\"");
    SDK::RemoteConfig().SetLocalOverrides(R"({"debug": {"log_level": "verbose"}})");
    SDK::SetLogLevelFromRemoteConfig();
    EXPECT_EQ(Count("[PVSSDK] Custom log level \"verbose\""), before + 1);
}

TEST_F(SDKTest, StatsCountStartsAndMoveTheOldVersionKey) {
    SDK::Stats().Init();
    EXPECT_EQ(SDK::Stats().AppStartCount(), 1);
    EXPECT_TRUE(SDK::Stats().FirstStartup());
    // With no earlier version stored, the previous version is the current one.
    EXPECT_EQ(SDK::Stats().PrevAppVersion, "1.0.0");
    // Exact equality holds only while the device clock stands still between Init and this read, so
    // no step may be put between them.
    EXPECT_EQ(SDK::Stats().InstallDate, Quorvik::Engine::DateGlobal::DeviceUtc());
    // A second object reads the prefs written by the first, which makes it the next start: the
    // count goes to 2 and the install date stays.
    SDKStats second;
    second.Init();
    EXPECT_EQ(second.AppStartCount(), 2);
    EXPECT_FALSE(second.FirstStartup());
    EXPECT_EQ(second.InstallDate, SDK::Stats().InstallDate);

    // An upgrade of an install that has only the old key, and counted 7 sessions.
    Vantor::Prefs::DeleteAll();
    Vantor::Prefs::SetString("AppVersion", "0.9.0");
    // The start count continues from the stored session number: 7 sessions plus this start give 8.
    Vantor::Prefs::SetInt("PVS_SessionNumber", 7);
    SDKStats upgraded;
    upgraded.Init();
    EXPECT_EQ(upgraded.PrevAppVersion, "0.9.0");
    EXPECT_FALSE(Vantor::Prefs::HasKey("AppVersion"));
    // The new key already holds the running version, while PrevAppVersion still reports the 0.9.0
    // taken from the old key.
    EXPECT_EQ(Vantor::Prefs::GetString("PVS_AppVersion"), "1.0.0");
    EXPECT_EQ(upgraded.AppStartCount(), 8);
}

TEST_F(SDKTest, RetryCooldownWaitsTheCappedTimeAndNeverFails) {
    struct Case {
        float seconds, max;
        double expected;
    };
    // The wait is the smaller of the two numbers: 10 stays 10, 300 is cut to 120, and 0 completes
    // almost at once.
    const Case cases[] = {{10, 120, 10}, {300, 120, 120}, {0, 120, 0}};
    for (const auto& c : cases) {
        const double start = Now();
        auto task = SDK::RetryCooldown(c.seconds, c.max);
        StepUntil([&] { return task.IsCompleted(); }, 400, 0.05);
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        // Time moves in steps of 0.05, so the end may be noticed up to one step late; the
        // tolerance of 0.06 covers that.
        EXPECT_NEAR(Now() - start, c.expected, 0.06) << c.seconds;
    }
    Vantor::CancellationTokenSource cts;
    auto cancelled = SDK::RetryCooldown(90, 120, &cts);
    StepFor(5);
    cts.Cancel();
    Vantor::Player::Step(1);
    // Cancelling ends the wait early but still as a success. The task's state does not tell a
    // caller whether the time ran out or the token was cancelled.
    EXPECT_TRUE(cancelled.IsCompletedSuccessfully());
    // After the test cleanup a cool-down lasts a tenth.
    SDKCore::UnitTestCleanup();
    const double start = Now();
    auto shortened = SDK::RetryCooldown(10, 120);
    // The finer step of 0.01 is needed for the tighter tolerance of 0.02 below.
    StepUntil([&] { return shortened.IsCompleted(); }, 20, 0.01);
    EXPECT_NEAR(Now() - start, 1.0, 0.02);
}

TEST_F(SDKTest, CrashMetadataReachesTheEngineAtOnceAndCrashlyticsOnlyAfterTheCheck) {
    Record();
    SDK::Init();
    Vantor::Player::Step(2);
    const auto& engine = Quorvik::Engine::App::AppInfo::CrashMetadata();
    EXPECT_EQ(engine.at("external_id"), SDK::GameServer().ExternalId());
    EXPECT_EQ(engine.at("idfv"), "device-1");
    EXPECT_EQ(engine.at("total_disk_space"), "0.00 b");
    EXPECT_EQ(engine.at("idfa"), IDFAPlugin::ZeroIDFA);
    // The publisher tracker alone: the Firebase check never runs.
    EXPECT_TRUE(SDKCore::CrashlyticsKeys().empty());
    // Initialising the Firebase tracker by hand lets the check run, and one frame later the crash
    // keys are there.
    Analytics::FirebaseAnalyticsTracker().Init();
    Vantor::Player::Step(1);
    EXPECT_EQ(SDKCore::CrashlyticsKeys().at("idfa"), IDFAPlugin::ZeroIDFA);
    // The disk space goes to the engine's metadata only, so the two sets of keys are not meant to
    // be equal.
    EXPECT_EQ(SDKCore::CrashlyticsKeys().count("total_disk_space"), 0u);
}

// The switch moves the base level between two values, Info when on and Error when off. It works on
// a plain SDKSettings object without SDK::Init.
TEST_F(SDKTest, DebugLogsSwitchTheBaseLevel) {
    SDKSettings settings;
    EXPECT_FALSE(settings.DebugLogsEnabled());
    settings.SetDebugLogsEnabled(true);
    EXPECT_EQ(Logger::LogLevel(), LogLevel::Info);
    EXPECT_TRUE(settings.DebugLogsEnabled());
    settings.SetDebugLogsEnabled(false);
    EXPECT_EQ(Logger::LogLevel(), LogLevel::Error);
}

TEST_F(SDKTest, LifecycleHelperCountsPausesOnTheDeviceClock) {
    // Only the scene object with its helper is needed here, so the full Init is left out.
    SDKCore::InitSceneObject();
    auto* helper = SDK::LifecycleHelper();
    std::vector<std::pair<bool, float>> pauses;
    helper->OnApplicationPauseEvent.Add([&](bool paused, float seconds) { pauses.emplace_back(paused, seconds); });
    // Without a recorded start the resume reports 0 seconds, not a span measured from some unset
    // time.
    helper->OnApplicationPause(false);  // a resume with no pause recorded
    helper->OnApplicationPause(true);
    StepFor(5);
    // This report carries the 5 seconds since the first pause and restarts the measurement, so the
    // resume further down reports 7 and not 12.
    helper->OnApplicationPause(true);  // a second pause report replaces the start
    StepFor(7);
    // Read while still paused: the total already includes the running pause, and the 5 seconds
    // before the repeated report are not part of it.
    EXPECT_NEAR(helper->TotalPauseTime(), 7.0f, 0.05f);
    helper->OnApplicationPause(false);
    ASSERT_EQ(pauses.size(), 4u);
    EXPECT_EQ(pauses[0], std::make_pair(false, 0.0f));
    EXPECT_EQ(pauses[1], std::make_pair(true, 0.0f));
    EXPECT_NEAR(pauses[2].second, 5.0f, 0.05f);
    EXPECT_NEAR(pauses[3].second, 7.0f, 0.05f);
    // The resume turns the running pause into a finished one without counting it twice, so the
    // total stays at 7.
    EXPECT_NEAR(helper->TotalPauseTime(), 7.0f, 0.05f);
    helper->OnApplicationFocus(false);
    StepFor(4);
    helper->OnApplicationFocus(true);
    // The time since focus was lost can still be read after focus has returned.
    EXPECT_NEAR(helper->TimeFromLastUnfocus(), 4.0f, 0.05f);
}

// The lengths read the stored session keys: nothing before a session began, then the time
// since its start, less the time away unless asked to include it.
TEST_F(SDKTest, SessionLengthsComeFromTheStoredSession) {
    using Helper = Analytics::AnalyticsSessionHelper;
    EXPECT_EQ(SDK::Stats().SessionLength(true), 0.0f);
    SDK::Analytics().Init();
    // Initialising analytics does not begin a session by itself, so the lengths remain 0.
    EXPECT_EQ(SDK::Stats().SessionLength(true), 0.0f);
    EXPECT_EQ(SDK::Stats().LifetimeSessionLength(false), 0.0f);

    // The session keys are written directly, as if a session had just begun: 5 seconds of break in
    // it, and an earlier lifetime of 100 seconds that includes 20 of breaks.
    PlayerPrefsEx::SetDateTime(Helper::SessionStartTimePrefsKey, Quorvik::Engine::DateGlobal::DeviceUtc());
    Vantor::Prefs::SetFloat(Helper::SessionTotalBreakLengthPrefsKey, 5.0f);
    Vantor::Prefs::SetFloat(Helper::LifetimeSessionLengthPrefsKey, 100.0f);
    Vantor::Prefs::SetFloat(Helper::LifetimeBreakLengthPrefsKey, 20.0f);
    StepFor(30);
    EXPECT_NEAR(SDK::Stats().SessionLength(true), 30.0f, 0.05f);
    // 30 seconds have passed since the start; less the 5 seconds of break that leaves 25.
    EXPECT_NEAR(SDK::Stats().SessionLength(false), 25.0f, 0.05f);
    EXPECT_NEAR(SDK::Stats().LifetimeSessionLength(true), 130.0f, 0.05f);
    // The lifetime adds the current session to the stored total: 100 + 30 = 130. Leaving out
    // breaks removes both the stored 20 and the current 5, which gives 105.
    EXPECT_NEAR(SDK::Stats().LifetimeSessionLength(false), 105.0f, 0.05f);
}

// Any routine wait is yielded once on the helper, then the task completes with true.
TEST_F(SDKTest, AsyncYieldInstructionCompletesAfterTheWait) {
    SDKCore::InitSceneObject();
    auto* helper = SDK::LifecycleHelper();

    // Asked for in a frame's update, the end of that frame ends it.
    struct Probe : Vantor::Behaviour {
        AppLifecycleHelper* helper = nullptr;
        Vantor::Task<bool> task;
        bool started = false, doneInLateUpdate = false;
        void Update() override {
            // The wait is requested once only; a later frame would otherwise replace the task
            // under test.
            if (started) return;
            started = true;
            task = helper->AsyncYieldInstruction(Vantor::WaitForEndOfFrame{});
        }
        // LateUpdate comes between the request and the end of the frame, so it catches a task that
        // completes too early. The result is accumulated, so a later frame cannot clear it.
        void LateUpdate() override { doneInLateUpdate = doneInLateUpdate || task.IsCompleted(); }
    };
    auto* probe = Vantor::SceneObject::Create("Probe")->AddComponent<Probe>();
    // Must be set before the first step, because Update uses the pointer without a check.
    probe->helper = helper;
    Vantor::Player::Step(1);
    ASSERT_TRUE(probe->started);
    EXPECT_FALSE(probe->doneInLateUpdate);
    ASSERT_TRUE(probe->task.IsCompleted());
    EXPECT_TRUE(probe->task.Get());

    auto seconds = helper->AsyncYieldInstruction(Vantor::WaitForSeconds{2.0f});
    auto real = helper->AsyncYieldInstruction(Vantor::WaitForSecondsRealtime{2.0f});
    // Both waits are looked at just before and just after their 2 seconds, at 1.9 and at 2.1, in
    // scaled and in real time.
    StepFor(1.9);
    EXPECT_FALSE(seconds.IsCompleted());
    EXPECT_FALSE(real.IsCompleted());
    StepFor(0.2);
    EXPECT_TRUE(seconds.IsCompleted() && seconds.Get());
    EXPECT_TRUE(real.IsCompleted() && real.Get());

    struct Flag : Vantor::CustomYield {
        bool wait = true;
        bool keepWaiting() override { return wait; }
    };
    auto flag = std::make_shared<Flag>();
    // The test keeps its own shared pointer to the flag, so it can change the answer of
    // keepWaiting while the routine is waiting on it.
    auto custom = helper->AsyncYieldInstruction(std::shared_ptr<Vantor::CustomYield>(flag));
    auto next = helper->AsyncYieldInstruction(Vantor::NextFrame{});
    Vantor::Player::Step(1);
    EXPECT_TRUE(next.IsCompleted());
    // The same frame that completes the next-frame wait leaves this one open, because keepWaiting
    // still returns true.
    EXPECT_FALSE(custom.IsCompleted());
    flag->wait = false;
    Vantor::Player::Step(1);
    EXPECT_TRUE(custom.IsCompleted());

    // The helper goes first: the wait never completes.
    auto orphan = helper->AsyncYieldInstruction(Vantor::WaitForSeconds{1.0f});
    // Destroying the scene object takes the helper with it, so the helper pointer must not be used
    // from here on.
    Vantor::Object::DestroyImmediate(SDK::SceneObject());
    StepFor(2);
    // Two seconds have passed for a wait of one, so the task is open because its routine is gone
    // and not because time was short.
    EXPECT_FALSE(orphan.IsCompleted());
}

}  // namespace
}  // namespace Pelvane::Tests
