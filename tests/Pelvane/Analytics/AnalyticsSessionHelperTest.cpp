/*
 * Drives the SDK's session helper through a first start, pause and resume, reopening, damaged
 * times and a kill, and checks the resulting events and totals. Start sets up the SDK again with a
 * new recorder while saved prefs and the virtual clock carry over, so a second call acts as the
 * next process of the same install. Away and Closed let time pass with and without the pause
 * callbacks; some tests instead write the saved times themselves and call CheckForSessionRestart.
 * A gap of up to 300 seconds resumes the session, and a longer one ends it and starts the next.
 */
#include "Pelvane/Analytics/AnalyticsSessionHelper.h"

#include <gtest/gtest.h>

#include "Pelvane/Core/PlayerPrefsEx.h"
#include "Pelvane/Core/Storage.h"
#include "Pelvane/Core/StorageContainer.h"
#include "tests/Pelvane/PelvaneFixture.h"

namespace Pelvane::Tests {
namespace {

using Helper = Analytics::AnalyticsSessionHelper;

// Keeps the creation time each event was given as well.
class StampingTracker : public RecordingTracker {
public:
    // Runs parallel to events. A test that clears events and then indexes stamps has to clear
    // both, or the positions no longer match.
    std::vector<std::optional<Quorvik::Engine::DateTime>> stamps;
    void LogEventImplementation(const Analytics::Event& e, std::optional<Quorvik::Engine::DateTime> at) override {
        RecordingTracker::LogEventImplementation(e, at);
        stamps.push_back(at);
    }
};

// The SDK's sessions over its own start and the application's pause and resume callbacks, on
// the virtual clock (which is also the device's UTC clock).
class AnalyticsSessionHelperTest : public PelvaneFixture {
protected:
    void SetUp() override {
        PelvaneFixture::SetUp();
        Logger::SetLogLevel(LogLevel::Error);
    }
    // One process's start of the SDK.
    void Start() {
        // The recorder is handed over before Init because Init itself logs the session events.
        // Being new for each start, it holds only what the latest process logged.
        SDKCore::ResetAll();
        recorder = std::make_shared<StampingTracker>();
        SDK::Analytics().SetTrackers({recorder});
        SDK::Init();
    }
    void Away(double seconds) {
        Vantor::Player::Pause(true);
        Vantor::Player::virtualClock()->Advance(seconds);
        Vantor::Player::Pause(false);
    }
    // Lets time pass with the app shut: prefs are written and no pause or resume callback runs, so
    // the gap is first noticed by the next Start.
    void Closed(double seconds) {
        Vantor::Prefs::Save();
        Vantor::Player::virtualClock()->Advance(seconds);
    }
    std::vector<std::string> SessionNames() const {
        std::vector<std::string> names;
        for (const auto& logged : recorder->events) {
            const std::string name = logged.event.Name.value_or("");
            if (name.rfind("Session", 0) == 0) names.push_back(name);
        }
        return names;
    }
    const JSON::Json& Payload(const std::string& name, size_t index = 0) const {
        return *recorder->Named(name).at(index).event.Payload;
    }
    static Quorvik::Engine::DateTime Utc() { return Quorvik::Engine::DateGlobal::DeviceUtc(); }
    static Helper& Sessions() { return *SDK::Analytics().SessionHelper(); }

    std::shared_ptr<StampingTracker> recorder;
};

TEST_F(AnalyticsSessionHelperTest, TheFirstRunStartsSessionOneWithItsMilestone) {
    Start();
    EXPECT_EQ(SessionNames(), (std::vector<std::string>{"Session_Start", "SessionStart_1"}));
    const JSON::Json& start = Payload("Session_Start");
    EXPECT_EQ(start["state"], "fresh");
    EXPECT_EQ(start["count"], 1);
    EXPECT_EQ(start["memory_total"], Vantor::Device::Profile().systemMemorySize);
    EXPECT_TRUE(start.contains("memory_available") && start["memory_is_low"] == false);
    const auto event = recorder->Named("Session_Start")[0].event;
    EXPECT_EQ(event.ArgumentType, "count");
    EXPECT_EQ(event.ArgumentValue, "1");
    EXPECT_EQ(event.ScreenName, "App_Start");
    EXPECT_FALSE(recorder->Named("SessionStart_1")[0].event.Payload);
    EXPECT_EQ(Sessions().SessionNumber(), 1);
    EXPECT_TRUE(Sessions().SessionEndTimeExists());
}

TEST_F(AnalyticsSessionHelperTest, AwayAtMost300SecondsResumesAndLongerStartsTheNext) {
    Start();
    StepFor(5);
    SDK::Analytics().LogScreenShown("Lobby");
    Away(299);
    ASSERT_EQ(recorder->Named("Session_Resume").size(), 1u);
    EXPECT_EQ(Payload("Session_Resume")["state"], "background");
    EXPECT_NEAR(Payload("Session_Resume")["break_length"].get<double>(), 299.0, 1.1);
    EXPECT_EQ(recorder->Named("Session_Resume")[0].event.ScreenName, "Lobby");
    EXPECT_EQ(Sessions().SessionNumber(), 1);
    EXPECT_NEAR(Sessions().SessionTotalBreakLength(), 299.0f, 1.1f);

    StepFor(3);
    // Read before leaving, since the next session replaces the stored end. Session_End is logged
    // after the 301 seconds away but must be stamped with this earlier moment.
    const auto lastAlive = Sessions().SessionEndTime();
    recorder->events.clear();
    recorder->stamps.clear();
    Away(301);
    EXPECT_EQ(SessionNames(), (std::vector<std::string>{"Session_End", "Session_Start", "SessionStart_2"}));
    EXPECT_EQ(Payload("Session_End")["count"], 1);
    EXPECT_EQ(recorder->stamps[0], std::optional<Quorvik::Engine::DateTime>(lastAlive));
    EXPECT_EQ(Payload("Session_Start")["state"], "background");
    EXPECT_EQ(Payload("Session_Start")["count"], 2);
    EXPECT_EQ(Sessions().SessionTotalBreakLength(), 0.0f);
    EXPECT_NEAR(Sessions().LifetimeBreakLength(), 299.0f, 1.1f);
    // The ended session's wall time is 5 + 299 + 3 = 307 seconds: the break it resumed from
    // counts, the 301 seconds that ended it do not.
    EXPECT_NEAR(Sessions().LifetimeSessionLength(), 307.0f, 1.1f);
}

TEST_F(AnalyticsSessionHelperTest, AReopenedAppResumesFreshOrStartsTheNextFresh) {
    Start();
    StepFor(2);
    // A gap of 60 seconds is within the limit, so session 1 goes on; its state is fresh because a
    // new process picked it up, not a resume callback.
    Closed(60);
    Start();
    EXPECT_EQ(SessionNames(), (std::vector<std::string>{"Session_Resume"}));
    EXPECT_EQ(Payload("Session_Resume")["state"], "fresh");
    Closed(600);
    Start();
    EXPECT_EQ(SessionNames(), (std::vector<std::string>{"Session_End", "Session_Start", "SessionStart_2"}));
    EXPECT_EQ(Payload("Session_Start")["state"], "fresh");
}

TEST_F(AnalyticsSessionHelperTest, AnEndedSessionCountsItsWallTimeLessItsBreaks) {
    Start();
    // The saved end lies 1000 - 600 = 400 seconds back, past the limit, so the check ends the
    // session. Its wall time of 600 seconds is reported in milliseconds as time, and
    // session_length is 600 - 200 = 400 seconds. The lifetime totals take wall time and breaks
    // separately: 50 + 600 = 650 and 5 + 200 = 205.
    const auto start = Utc() - std::chrono::seconds(1000);
    PlayerPrefsEx::SetDateTime(Helper::SessionStartTimePrefsKey, start);
    PlayerPrefsEx::SetDateTime(Helper::SessionEndTimePrefsKey, start + std::chrono::seconds(600));
    Vantor::Prefs::SetFloat(Helper::SessionTotalBreakLengthPrefsKey, 200.0f);
    Vantor::Prefs::SetFloat(Helper::LifetimeSessionLengthPrefsKey, 50.0f);
    Vantor::Prefs::SetFloat(Helper::LifetimeBreakLengthPrefsKey, 5.0f);
    recorder->events.clear();
    Sessions().CheckForSessionRestart(false);
    const JSON::Json& end = Payload("Session_End");
    EXPECT_EQ(end["time"], 600000.0);
    EXPECT_EQ(end["session_length"], 400.0);
    EXPECT_EQ(Sessions().LifetimeSessionLength(), 650.0f);
    EXPECT_EQ(Sessions().LifetimeBreakLength(), 205.0f);
}

TEST_F(AnalyticsSessionHelperTest, UnreadableOrBackwardTimesCountAsNoLength) {
    Start();
    Vantor::Prefs::SetFloat(Helper::LifetimeSessionLengthPrefsKey, 50.0f);
    Vantor::Prefs::SetFloat(Helper::LifetimeBreakLengthPrefsKey, 5.0f);
    Vantor::Prefs::SetFloat(Helper::SessionTotalBreakLengthPrefsKey, 30.0f);
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    const std::vector<Case> ends = {
        {"an end time that does not read", [] { Vantor::Prefs::SetString(Helper::SessionEndTimePrefsKey, "yesterday"); }},
        {"an end before the start",
         [] {
             // The end is 500 seconds back, so the session is over, yet it lies 100 seconds before
             // the start; a length of -100 counts as 0.
             PlayerPrefsEx::SetDateTime(Helper::SessionStartTimePrefsKey, Utc() - std::chrono::seconds(400));
             PlayerPrefsEx::SetDateTime(Helper::SessionEndTimePrefsKey, Utc() - std::chrono::seconds(500));
         }},
    };
    for (const Case& c : ends) {
        SCOPED_TRACE(c.what);
        c.arrange();
        // Set again for each case because starting a session puts this total back to 0. With no
        // usable session length, these 30 seconds must not reach the lifetime breaks, which stay
        // at 5.
        Vantor::Prefs::SetFloat(Helper::SessionTotalBreakLengthPrefsKey, 30.0f);
        recorder->events.clear();
        Sessions().CheckForSessionRestart(false);
        ASSERT_EQ(recorder->Named("Session_End").size(), 1u);
        EXPECT_EQ(Payload("Session_End")["time"], 0.0);
        EXPECT_EQ(Payload("Session_End")["session_length"], 0.0);
        EXPECT_EQ(Sessions().LifetimeSessionLength(), 50.0f);
        EXPECT_EQ(Sessions().LifetimeBreakLength(), 5.0f);
        EXPECT_EQ(recorder->Named("Session_Start").size(), 1u);
    }
    // The clock moved back: a break of 0 s resumes the session.
    PlayerPrefsEx::SetDateTime(Helper::SessionEndTimePrefsKey, Utc() + std::chrono::seconds(90));
    recorder->events.clear();
    const float breaks = Sessions().SessionTotalBreakLength();
    Sessions().CheckForSessionRestart(false);
    ASSERT_EQ(recorder->Named("Session_Resume").size(), 1u);
    EXPECT_EQ(Payload("Session_Resume")["break_length"], 0.0);
    EXPECT_EQ(Sessions().SessionTotalBreakLength(), breaks);
    // A start that does not read gives no session length.
    Vantor::Prefs::SetString(Helper::SessionStartTimePrefsKey, "soon");
    EXPECT_EQ(Sessions().GetSessionLength(true), 0.0f);
}

TEST_F(AnalyticsSessionHelperTest, AKilledAppNeverRepeatsASessionNumberAndTheFifthHasNoMilestone) {
    Start();
    // Killed: nothing saved after the start itself.
    Vantor::Prefs::Close();
    Vantor::Prefs::Open((Root() / "prefs.db").string());
    EXPECT_EQ(Vantor::Prefs::GetInt(Helper::SessionNumberPrefsKey), 1);
    Storage::Session().Save("kept", 1);
    // Each gap of 400 seconds is past the limit, so every pass starts a new session, 2 to 5. The
    // recorder checked afterwards belongs to the fifth start alone.
    for (int number = 2; number <= 5; ++number) {
        Closed(400);
        Start();
        EXPECT_EQ(Sessions().SessionNumber(), number);
    }
    EXPECT_TRUE(recorder->Named("SessionStart_5").empty());
    EXPECT_EQ(recorder->Named("Session_Start").size(), 1u);
    EXPECT_EQ(Storage::Session().Load<int>("kept", 0), 0);  // emptied at every session start
}

}  // namespace
}  // namespace Pelvane::Tests
