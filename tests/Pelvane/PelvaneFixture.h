/*
 * Gives SDK tests a fresh world: folders, prefs and resources of their own, a virtual clock and a
 * record of the log. Tests move time by stepping frames through StepUntil and StepFor, which read
 * the log to see whether a request is in flight and then give the network real time to answer.
 * RecordingTracker stands in for the analytics trackers and keeps what it is handed. ServerFixture
 * adds a local HTTP server for the whole suite, reset before each test. Log lines can arrive from
 * any thread, so they are reached under a lock.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Pelvane/Analytics/Analytics.h"
#include "Pelvane/Analytics/FirebaseAnalyticsTracker.h"
#include "Pelvane/Core/IDFAHelper.h"
#include "Pelvane/Display/PVSScreen.h"
#include "Pelvane/Logs/Logger.h"
#include "Pelvane/SDK.h"
#include "Runtime/Engine/App/AppInfo.h"
#include "Runtime/Engine/Date/DateGlobal.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Async/Timers.h"
#include "Vantor/Core/Scene.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Frame/Player.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Frame/VirtualClock.h"
#include "Vantor/Prefs/Prefs.h"
#include "Vantor/Resources/Resources.h"
#include "Vantor/Services/Firebase/FirebaseFake.h"
#include "Vantor/Web/CurlWebTransport.h"
#include "Vantor/Web/FakeWebTransport.h"
#include "Vantor/Web/WebTransport.h"
#include "tests/Runtime/Engine/LocalServer.h"

namespace Pelvane::Tests {

// Keeps every event the facade hands it, with the virtual time it arrived.
class RecordingTracker : public Analytics::AnalyticsTracker {
public:
    struct Logged {
        Analytics::Event event;
        double at = 0;
    };
    std::vector<Logged> events;

    void LogEventImplementation(const Analytics::Event& e, std::optional<Quorvik::Engine::DateTime>) override {
        // Stamps the event with virtual time; the date passed in is not kept.
        events.push_back({e, Vantor::Time::realtimeSinceStartupAsDouble()});
    }
    std::string TypeName() const override { return "RecordingTracker"; }

    // Returns copies in order of arrival, so a result stays valid while more events come in. An
    // event without a name matches nothing.
    std::vector<Logged> Named(const std::string& name) const {
        std::vector<Logged> found;
        for (const auto& logged : events)
            if (logged.event.Name == name) found.push_back(logged);
        return found;
    }
};

// A clean SDK per test: its own persistent folder, prefs and resources, the virtual clock as
// the device's UTC clock, real HTTP through curl, every log line kept.
class PelvaneFixture : public ::testing::Test {
protected:
    struct Line {
        std::string text;
        Vantor::LogType type;
    };

    static std::filesystem::path Root() {
        // The process id keeps test programs that run side by side out of each other's folder.
        static const std::filesystem::path root =
            std::filesystem::temp_directory_path() / ("pelvane_tests_" + std::to_string(getpid()));
        return root;
    }

    // The player is reset and this thread bound as the main one before its queue is drained, so
    // callbacks left over from earlier do not reach the new test. The folder is emptied before the
    // prefs open a file in it.
    void SetUp() override {
        Vantor::Player::Reset();
        Vantor::MainThread::Bind();
        Vantor::MainThread::Drain();
        std::filesystem::remove_all(Root());
        std::filesystem::create_directories(Root() / "persistent");
        std::filesystem::create_directories(Root() / "Resources");
        auto profile = Vantor::Device::Profile();
        profile.persistentDataPath = (Root() / "persistent").string();
        profile.version = "1.0.0";
        profile.deviceUniqueIdentifier = "device-1";
        Vantor::Device::SetProfile(profile);
        Vantor::Prefs::Open((Root() / "prefs.db").string());
        Vantor::Resources::SetRoot((Root() / "Resources").string());
        Vantor::Resources::UnloadAll();
        Vantor::WebTransport::Set(std::make_shared<Vantor::CurlWebTransport>());
        Vantor::Debug::SetConsoleWriter([](const std::string&) {});
        // The listener holds a pointer to this fixture and may be called from any thread, hence
        // the lock here and the removal in TearDown.
        listener = Vantor::Debug::AddThreaded([this](const std::string& text, const std::string&, Vantor::LogType type) {
            std::lock_guard guard(linesLock);
            lines.push_back({text, type});
        });
        // The date is a fixed point, 20000 days after the clock's epoch, plus virtual seconds. It
        // is the same on every run and moves only when frames are stepped.
        Quorvik::Engine::DateGlobal::SetDeviceClock([] {
            return Quorvik::Engine::DateGlobal::Clock::time_point(std::chrono::hours(24 * 20000)) +
                   std::chrono::duration_cast<Quorvik::Engine::DateGlobal::Clock::duration>(
                       std::chrono::duration<double>(Vantor::Player::clock().Now()));
        });
        ResetStatics();
        scene = Vantor::SceneManager::CreateScene("Test");
        Vantor::SceneManager::SetActiveScene(scene);
    }

    void TearDown() override {
        ResetStatics();
        // Requests still in flight are dropped first, answers already back are delivered, then
        // the timers go: nothing is left waiting.
        Vantor::WebTransport::Set(std::make_shared<Vantor::FakeWebTransport>());
        Vantor::MainThread::Drain();
        Vantor::Player::Reset();
        Vantor::MainThread::Drain();
        Vantor::WebTransport::Set(nullptr);
        // The listener stays through the drains above, so their log lines are still kept, and goes
        // before the fixture it points to.
        Vantor::Debug::RemoveThreaded(listener);
        Vantor::Debug::SetConsoleWriter(nullptr);
        Quorvik::Engine::DateGlobal::SetDeviceClock(nullptr);
        Vantor::Resources::UnloadAll();
        // The prefs file lies inside the folder, so it is closed before the folder is removed.
        Vantor::Prefs::Close();
        std::filesystem::remove_all(Root());
    }

    // Runs at both ends of a test. Tests also call SDKCore::ResetAll alone when they want a
    // restart that keeps the log and the other statics.
    static void ResetStatics() {
        SDKCore::ResetAll();
        Logger::Reset();
        IDFAHelper::Reset();
        PVSScreen::Reset();
        Analytics::FirebaseAnalyticsTracker::Reset();
        Vantor::FirebaseFake::Instance().Reset();
        Quorvik::Engine::App::AppInfo::ClearCrashMetadata();
    }

    // A recorder as the only tracker of the facade (set before SDK::Init).
    std::shared_ptr<RecordingTracker> Record() {
        auto recorder = std::make_shared<RecordingTracker>();
        SDK::Analytics().SetTrackers({recorder});
        return recorder;
    }

    void WriteResource(const std::string& name, const std::string& text) {
        // The stream is a temporary, so the file is written and closed before the next line drops
        // loaded resources, and the next load reads the new text.
        std::ofstream(Root() / "Resources" / (name + ".json")) << text;
        Vantor::Resources::UnloadAll();
    }

    static double Now() { return Vantor::Time::realtimeSinceStartupAsDouble(); }

    // Plays frames until `done` holds or `virtualSeconds` pass. While a request is in flight
    // the frames are `inFlightFrame` long (none by default: the virtual clock waits for the
    // network) and wait a little for it; otherwise they are `idleFrame` long.
    bool StepUntil(const std::function<bool()>& done, double virtualSeconds, double idleFrame = 0.1,
                   double inFlightFrame = 0.0) {
        auto* clock = Vantor::Player::virtualClock();
        const double end = Now() + virtualSeconds;
        // Frames of zero length never bring virtual time to its end, so a request that gets no
        // answer is bounded by 60 s of real time.
        const auto wallEnd = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done() && Now() < end && std::chrono::steady_clock::now() < wallEnd) {
            const bool busy = InFlight();
            clock->SetFrameSeconds(busy ? inFlightFrame : idleFrame);
            Vantor::Player::Step(1);
            if (busy) std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        clock->SetFrameSeconds(1.0 / 60.0);
        // Asks once more, so a condition met by the last frame still counts. False means that one
        // of the two limits ran out.
        return done();
    }
    // Exactly `virtualSeconds` more of virtual time, in frames of `frame` seconds.
    void StepFor(double virtualSeconds, double frame = 0.1) {
        auto* clock = Vantor::Player::virtualClock();
        // Adding a half rounds to the nearest frame: 0.3 / 0.1 comes out just under 3 in floating
        // point and would be cut to 2.
        const auto frames = static_cast<int>(virtualSeconds / frame + 0.5);
        clock->SetFrameSeconds(frame);
        for (int i = 0; i < frames; ++i) {
            Vantor::Player::Step(1);
            if (InFlight()) std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        clock->SetFrameSeconds(1.0 / 60.0);
    }

    // Reads the state from the log: a request line opens one, a response line closes one, and a
    // line that reports a time-out is not taken for a new request. If the log level keeps these
    // lines out, the answer is false and frames run at their idle length.
    bool InFlight() {
        std::lock_guard guard(linesLock);
        int open = 0;
        for (const auto& line : lines) {
            if (line.text.rfind("[PVSSDK][Http] Request ", 0) == 0 && line.text.find("timed out") == std::string::npos)
                ++open;
            if (line.text.rfind("[PVSSDK][Http] Response ", 0) == 0) --open;
        }
        return open > 0;
    }

    // Hands out a copy, so callers can search without the lock while new lines arrive.
    std::vector<Line> Lines() {
        std::lock_guard guard(linesLock);
        return lines;
    }
    // Matches part of a line, of any type unless one is given. It locks through Lines, so it must
    // not be called while linesLock is held.
    int Count(const std::string& text, std::optional<Vantor::LogType> type = std::nullopt) {
        int count = 0;
        for (const auto& line : Lines())
            if (line.text.find(text) != std::string::npos && (!type || line.type == *type)) ++count;
        return count;
    }
    bool Logged(const std::string& text) { return Count(text) > 0; }
    bool AnyLineHas(const std::string& text) {
        for (const auto& line : Lines())
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }

    Vantor::Scene scene;
    uint64_t listener = 0;
    std::mutex linesLock;
    std::vector<Line> lines;
};

// The fixture with a local server shared by the suite (stopping one takes seconds), its
// answers and records forgotten before each test.
class ServerFixture : public PelvaneFixture {
protected:
    using LocalServer = Quorvik::Engine::LocalServer;

    // gtest calls this before it builds the suite's first fixture, so the pointer is set by the
    // time the reference below is bound to it.
    static void SetUpTestSuite() { shared = new LocalServer(); }
    static void TearDownTestSuite() {
        delete shared;
        shared = nullptr;
    }
    void SetUp() override {
        PelvaneFixture::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
        // server without an address.
        ASSERT_FALSE(server.Base().empty());
        server.Reset();
    }

    static inline LocalServer* shared = nullptr;
    // Bound anew for each test's fixture object, and valid until the suite is torn down.
    LocalServer& server = *shared;
};

}  // namespace Pelvane::Tests
