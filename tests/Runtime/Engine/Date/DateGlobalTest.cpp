/*
 * Runs the date service's clock sync against a real HTTP server on the loopback address and checks
 * the offset it puts between device time and game time. One server lives for the whole suite; a
 * test chooses its reply through a shared answer, guarded by a lock because the handler runs on
 * server threads. Sync starts the request on a host object and plays frames until the service
 * reports the end. Clock, offset, transport and platform are static state, so TearDown restores
 * them for the next test.
 */
#include "Runtime/Engine/Date/Global/DateGlobal.h"

#include <civetweb.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Frame/VirtualClock.h"
#include "Vantor/Web/CurlWebTransport.h"
#include "Vantor/Web/FakeWebTransport.h"
#include "Vantor/Web/WebTransport.h"

namespace Quorvik::Engine {
namespace {

using Clock = std::chrono::system_clock;
// A time span counts ticks of 100 nanoseconds, so a second has ten million.
constexpr int64_t Second = 10000000;

// What the test server answers on /date: a status, a "Date" header (real time unless a text is
// fixed; none when absent) and an optional hold until the test lets go.
struct Answer {
    int status = 200;
    bool header = true;
    std::string fixed;
    bool hold = false;
};

// Guards both the answer and the release flag, which the test thread writes and the server threads
// read.
std::mutex answerLock;
std::condition_variable released;
Answer answer;
bool releaseAll = false;

int DateHandler(mg_connection* conn, void*) {
    Answer now;
    {
        std::unique_lock guard(answerLock);
        // Works on a copy, so the reply stays consistent after the lock is dropped, even if the
        // test sets a new answer.
        now = answer;
        // Waiting gives up the lock, so a held request does not block SetAnswer. The flag is
        // checked as well as the signal, which covers a release that came before the wait. Ten
        // seconds is far beyond the one-second time-out of the held case.
        if (now.hold) released.wait_for(guard, std::chrono::seconds(10), [] { return releaseAll; });
    }
    std::string headers;
    if (now.header) {
        const DateTime real = std::chrono::floor<TimeSpan>(Clock::now());
        headers = "Date: " + (now.fixed.empty() ? DateUtils::StringFromNettime(real) : now.fixed) + "\r\n";
    }
    // The header text is either empty or ends with its own line break, so the break after it
    // closes the header block in both cases. The length of 2 matches the body "ok".
    mg_printf(conn, "HTTP/1.1 %d Whatever\r\nContent-Length: 2\r\nConnection: close\r\n%s\r\nok", now.status,
              headers.c_str());
    // A non-zero result tells civetweb that the request has been handled.
    return now.status;
}

class Host : public Vantor::Behaviour {};

class DateGlobalTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Port 0 lets the system pick a free port, which is read back below; a fixed number could
        // clash with another process.
        const char* options[] = {"listening_ports", "127.0.0.1:0", "num_threads", "4", nullptr};
        mg_callbacks callbacks{};
        server = mg_start(&callbacks, nullptr, options);
        ASSERT_NE(server, nullptr);
        mg_set_request_handler(server, "/date$", DateHandler, nullptr);
        mg_server_port ports[1];
        ASSERT_EQ(mg_get_server_ports(server, 1, ports), 1);
        base = "http://127.0.0.1:" + std::to_string(ports[0].port);
        // A port that was just free and is closed again: nobody answers there.
        const char* closedOptions[] = {"listening_ports", "127.0.0.1:0", nullptr};
        mg_context* closed = mg_start(&callbacks, nullptr, closedOptions);
        ASSERT_NE(closed, nullptr);
        ASSERT_EQ(mg_get_server_ports(closed, 1, ports), 1);
        // The port has to be read while this second server still runs.
        down = "http://127.0.0.1:" + std::to_string(ports[0].port) + "/date";
        mg_stop(closed);
    }
    static void TearDownTestSuite() {
        {
            std::lock_guard guard(answerLock);
            // Set under the lock so that a handler about to wait cannot miss the signal. The
            // release comes before the stop, because stopping waits for the worker threads and a
            // held one would delay it.
            releaseAll = true;
        }
        released.notify_all();
        mg_stop(server);
    }

    void SetUp() override {
        Vantor::Player::Reset();
        Vantor::MainThread::Bind();
        Vantor::MainThread::Drain();
        Vantor::WebTransport::Set(std::make_shared<Vantor::CurlWebTransport>());
        // Keeps the console quiet; the tests read log lines through the listener below.
        Vantor::Debug::SetConsoleWriter([](const std::string&) {});
        App::SetPlatform(App::AppPlatform(true, false, true, false));
        // Takes the platform just set, so the order of these two lines matters.
        ASSERT_TRUE(Dev::Launch(App::Platform(), App::Options()));
        // Log lines can come from other threads, hence the lock. The callback holds the fixture's
        // pointer and must be removed before the fixture is destroyed.
        listener = Vantor::Debug::AddThreaded([this](const std::string& text, const std::string&, Vantor::LogType) {
            std::lock_guard guard(linesLock);
            lines.push_back(text);
        });
        {
            std::lock_guard guard(answerLock);
            // Starts each test with a plain 200 reply and the real time, whatever the test before
            // it chose.
            answer = Answer();
        }
        // Created after the player's reset; the static request coroutine needs a live behaviour to
        // run on.
        host = Vantor::SceneObject::Create("host")->AddComponent<Host>();
    }
    void TearDown() override {
        Vantor::Debug::RemoveThreaded(listener);
        Vantor::Player::Reset();
        Dev::Shutdown();
        Vantor::MainThread::Drain();
        App::SetPlatform(App::AppPlatform());
        Vantor::Debug::SetConsoleWriter(nullptr);
        Vantor::WebTransport::Set(nullptr);
        DateGlobal::SetDeviceClock(nullptr);
        DateGlobal::SetSyncOff(false);
        // A sync leaves its offset behind in static state, which would shift the clock of the next
        // test.
        DateGlobal::SetOffset(Clock::duration::zero());
    }

    void SetAnswer(Answer a) {
        std::lock_guard guard(answerLock);
        answer = std::move(a);
    }
    // Plays frames until the sync has ended; the bound only keeps a broken run from hanging.
    void Sync(const std::string& url, int32_t timeoutSec) {
        // The loop below needs this start to clear the result of an earlier sync, since the
        // failure cases sync several times in one test. With an old pass still showing, it would
        // end before the request did.
        host->StartCoroutine(DateGlobal::RequestGlobal(url, timeoutSec));
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!DateGlobal::IsSyncPass() && std::chrono::steady_clock::now() < end) {
            Vantor::Player::Step(1);
            // Frames alone pass too fast: the transport and the server need real time to answer.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(DateGlobal::IsSyncPass());
        Vantor::Player::Step(2);
    }
    bool Logged(const std::string& text) {
        std::lock_guard guard(linesLock);
        for (const auto& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    // Positive when the first time is the later one.
    static double SecondsBetween(DateTime a, DateTime b) {
        return static_cast<double>((a - b).count()) / static_cast<double>(Second);
    }

    static mg_context* server;
    static std::string base;
    static std::string down;
    Host* host = nullptr;
    uint64_t listener = 0;
    std::mutex linesLock;
    std::vector<std::string> lines;
};

mg_context* DateGlobalTest::server = nullptr;
std::string DateGlobalTest::base;
std::string DateGlobalTest::down;

TEST_F(DateGlobalTest, AnHourFastDeviceFollowsTheServer) {
    DateGlobal::SetDeviceClock([] { return Clock::now() + std::chrono::hours(1); });
    // Before any sync the game clock simply follows the device, an hour ahead.
    EXPECT_NEAR(SecondsBetween(DateGlobal::UtcNow(), std::chrono::floor<TimeSpan>(Clock::now())), 3600.0, 1.0);
    Sync(base + "/date", 5);
    EXPECT_FALSE(DateGlobal::IsSyncError());
    // The header carries whole seconds, so the game clock lags by the lost fraction: a reply sent
    // at 12:00:00.8 says 12:00:00 and leaves it 0.8 s behind. The small negative bound below
    // allows for rounding.
    const double behind = SecondsBetween(std::chrono::floor<TimeSpan>(Clock::now()), DateGlobal::UtcNow());
    EXPECT_GE(behind, -0.05);  // never ahead of the server
    EXPECT_LT(behind, 1.0);
    EXPECT_NEAR(DateUtils::ExtFloatSeconds(DateGlobal::AdjustUtc()), -3600.0f, 1.5f);
    EXPECT_TRUE(Logged("Date parse:<"));
    // Setting the device clock right afterwards moves the game clock back: the offset stays.
    DateGlobal::SetDeviceClock(nullptr);
    // The real clock is back but the offset of about -3600 s still applies, so game time is now an
    // hour behind.
    EXPECT_NEAR(SecondsBetween(std::chrono::floor<TimeSpan>(Clock::now()), DateGlobal::UtcNow()), 3600.0, 1.5);
}

TEST_F(DateGlobalTest, AnErrorStatusWithADateStillSyncs) {
    // The reply is a failure by status, yet its date header is still used.
    SetAnswer({503, true, "Wed, 01 May 2024 12:00:00 GMT", false});
    // 1714608000 - 1714564800 = 43200 s, which is twelve hours. Clock and header are both fixed,
    // so the offset can be compared exactly.
    const DateTime device = DateUtils::ExtUnixTimestamp(int64_t{1714608000});  // half a day later
    DateGlobal::SetDeviceClock([device] { return Clock::time_point(device.time_since_epoch()); });
    Sync(base + "/date", 5);
    EXPECT_FALSE(DateGlobal::IsSyncError());
    EXPECT_EQ(DateGlobal::AdjustUtc(), TimeSpan(-12 * 3600 * Second));
    EXPECT_EQ(DateGlobal::UtcNow(), DateUtils::ExtUnixTimestamp(int64_t{1714564800}));
    EXPECT_EQ(DateGlobal::SyncTime(), DateUtils::ExtUnixTimestamp(int64_t{1714564800}));
}

// One way for a sync to fail. The answer does not matter where the server is down or the address
// is empty, as the handler is not reached.
struct FailCase {
    const char* name;
    Answer answer;
    bool serverDown;
    int32_t timeout;
};

TEST_F(DateGlobalTest, FailedSyncsReportAnErrorAndKeepDeviceTime) {
    // The malformed date differs from a good one only in ending with "+0000" instead of "GMT". The
    // time-out case holds its reply well past the one second allowed.
    const std::vector<FailCase> cases = {
        {"server down", {}, true, 5},
        {"no header", {200, false, "", false}, false, 5},
        {"malformed header", {200, true, "Wed, 01 May 2024 12:00:00 +0000", false}, false, 5},
        {"time-out", {200, true, "", true}, false, 1},
        {"no address", {}, false, 5},
    };
    const DateTime device = DateUtils::ExtUnixTimestamp(int64_t{1714608000});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, an error line from an earlier case would satisfy the log check of this
        // one.
        lines.clear();
        SetAnswer(c.answer);
        DateGlobal::SetOffset(std::chrono::hours(5));  // a shift from before must not survive
        DateGlobal::SetDeviceClock([device] { return Clock::time_point(device.time_since_epoch()); });
        const std::string url = std::string(c.name) == "no address" ? "" : c.serverDown ? down : base + "/date";
        Sync(url, c.timeout);
        EXPECT_TRUE(DateGlobal::IsSyncError());
        // The old five-hour shift is replaced by zero rather than kept, so game time equals device
        // time again.
        EXPECT_EQ(DateGlobal::AdjustUtc(), TimeSpan::zero());
        EXPECT_EQ(DateGlobal::UtcNow(), device);
        EXPECT_TRUE(Logged("Date error:<"));
    }
}

TEST_F(DateGlobalTest, TheServiceLaunchesAtOnceOrAfterTheSync) {
    // Frames until launch, without waiting for the sync at index 0 and with it at index 1.
    int launchedAt[2] = {0, 0};
    for (const bool wait : {false, true}) {
        SCOPED_TRACE(wait);
        Vantor::Player::Reset();
        auto* service = Vantor::SceneObject::Create("DateGlobal")->AddComponent<DateGlobal>();
        // Set before the first frame is played, as the launch runs over the frames that follow.
        service->syncWait = wait;
        Vantor::Player::Step(1);
        EXPECT_TRUE(service->IsCreate());
        // Pre-launch has read the configuration: no asset index, so the default server.
        EXPECT_EQ(service->config.syncServer, DateServer::Microsoft);
        EXPECT_EQ(service->config.syncTimeout, 10);
        // Changed only after the first frame, because the configuration read there has just put
        // the default server in. With no server the sync still ends, as an error with a zero
        // offset.
        service->config.syncServer = DateServer::None;  // ask nobody
        int frames = 1;
        // The bound of ten frames makes a launch that never comes fail the comparison below
        // instead of hanging.
        while (!service->IsLaunch() && frames < 10) {
            Vantor::Player::Step(1);
            ++frames;
        }
        launchedAt[wait ? 1 : 0] = frames;
        Vantor::Player::Step(3);
        EXPECT_TRUE(DateGlobal::IsSyncPass());
        EXPECT_TRUE(DateGlobal::IsSyncError());
        EXPECT_EQ(DateGlobal::AdjustUtc(), TimeSpan::zero());
    }
    // Waiting for the sync holds the launch back by the sync's frame.
    EXPECT_EQ(launchedAt[1], launchedAt[0] + 1);
}

// A device clock set on purpose stays as set: the launch's sync asks no server and keeps it.
TEST_F(DateGlobalTest, WithTheSyncOffTheLaunchAsksNoServer) {
    auto transport = std::make_shared<Vantor::FakeWebTransport>();
    Vantor::WebTransport::Set(transport);
    const DateTime device = DateUtils::ExtUnixTimestamp(int64_t{1767258000});
    DateGlobal::SetDeviceClock([device] { return Clock::time_point(device.time_since_epoch()); });
    // Switched off before the service exists, so its launch already finds the setting.
    DateGlobal::SetSyncOff(true);
    Vantor::SceneObject::Create("DateGlobal")->AddComponent<DateGlobal>();
    Vantor::Player::Step(10);
    // Both flags are true: the sync counts as over, so nothing waits for it, but no server time
    // was obtained.
    EXPECT_TRUE(DateGlobal::IsSyncPass());
    EXPECT_TRUE(DateGlobal::IsSyncError());
    // The fake transport records what it is asked, so an empty list shows that no request went
    // out.
    EXPECT_TRUE(transport->Requests().empty());
    EXPECT_EQ(DateGlobal::AdjustUtc(), TimeSpan::zero());
    EXPECT_EQ(DateGlobal::UtcNow(), device);
}

TEST_F(DateGlobalTest, FrameTimesFollowTheScaleAndCapAfterAStall) {
    // A fixed frame length makes the deltas predictable: 0.02 s at scale 2 gives 0.04 s.
    Vantor::Player::virtualClock()->SetFrameSeconds(0.02);
    auto* service = Vantor::SceneObject::Create("DateGlobal")->AddComponent<DateGlobal>();
    service->config.syncServer = DateServer::None;
    Vantor::Player::Step(3);
    Vantor::Time::SetTimeScale(2.0f);
    Vantor::Player::Step(1);
    EXPECT_NEAR(DateGlobal::DeltaTime(), 0.04f, 1e-5f);
    EXPECT_NEAR(DateGlobal::UnscaledDeltaTime(), DateGlobal::DeltaTime() / 2.0f, 1e-6f);
    const float before = DateGlobal::UnscaledTime();
    // Five seconds pass in a single frame, but the unscaled delta stops at the maximum and the
    // unscaled total grows by that same capped amount, not by five seconds.
    Vantor::Player::virtualClock()->Advance(5.0);  // a stall
    Vantor::Player::Step(1);
    EXPECT_FLOAT_EQ(DateGlobal::UnscaledDeltaTime(), Vantor::Time::maximumDeltaTime());
    EXPECT_FLOAT_EQ(DateGlobal::UnscaledTime(), before + Vantor::Time::maximumDeltaTime());
    // At scale 0 the unscaled delta must still be a full frame, so it cannot be worked out by
    // dividing the scaled delta by the scale.
    Vantor::Time::SetTimeScale(0.0f);
    Vantor::Player::Step(1);
    EXPECT_NEAR(DateGlobal::UnscaledDeltaTime(), 0.02f, 1e-5f);
    // The scale is global and TearDown does not reset it.
    Vantor::Time::SetTimeScale(1.0f);
}

TEST_F(DateGlobalTest, DeveloperShiftMovesUtcNowAndNow) {
    // A fixed zone of one hour makes the local time independent of the machine the test runs on.
    DateGlobal::SetDeviceZone([](DateTime) { return TimeSpan(3600 * Second); });
    const DateTime device = DateUtils::ExtUnixTimestamp(int64_t{1714564800});
    DateGlobal::SetDeviceClock([device] { return Clock::time_point(device.time_since_epoch()); });
    DateGlobal::SetOffset(std::chrono::hours(24));
    EXPECT_EQ(DateGlobal::UtcNow(), device + TimeSpan(86400 * Second));
    // 90000 s is the day's shift of 86400 s plus the zone's 3600 s.
    EXPECT_EQ(DateGlobal::Now(), device + TimeSpan(90000 * Second));
    // TearDown leaves the zone alone, so it is put back here.
    DateGlobal::SetDeviceZone(nullptr);
}

}  // namespace
}  // namespace Quorvik::Engine
