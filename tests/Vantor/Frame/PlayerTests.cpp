/*
 * Steps the player on a virtual clock and checks what a frame does with time, posted work,
 * platform notices, quitting and exceptions. A probe behaviour and the application callbacks write
 * into one shared list, so the order of hooks, callbacks and updates can be compared as a whole.
 * The fixture empties that list before each test built on it. Fixed step counts rest on one rule:
 * a behaviour starts after the fixed steps of its first frame, so it gets none in that frame.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "Vantor/Async/MainThread.h"
#include "Vantor/Async/Timers.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Frame/Loop/Application.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Frame/VirtualClock.h"
#include "tests/Vantor/Core/PlayerFixture.h"

using namespace Vantor;

namespace {

std::vector<std::string> seen;

class Probe : public Behaviour {
public:
    int fixedSteps = 0;
    int updates = 0;

protected:
    // Inside a fixed step the ordinary delta time must read as the fixed step length, not the
    // frame's.
    void FixedUpdate() override {
        ++fixedSteps;
        EXPECT_TRUE(Time::inFixedTimeStep());
        EXPECT_FLOAT_EQ(Time::deltaTime(), Time::fixedDeltaTime());
    }
    void Update() override {
        ++updates;
        seen.push_back("Update");
    }
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "hook pause" : "hook resume"); }
    void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "hook focus" : "hook blur"); }
    void OnApplicationQuit() override { seen.push_back("hook quit"); }
    void OnLowMemory() override { seen.push_back("hook low memory"); }
    void OnDestroy() override { seen.push_back("hook destroy"); }
};

class Frames : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        seen.clear();
    }
};

struct ScaleCase {
    double frameSeconds;
    float timeScale;
    int frames;
    float expectedTime;
    float expectedUnscaled;
    int expectedFixedSteps;
};

class TimeScale : public Frames, public ::testing::WithParamInterface<ScaleCase> {};

// With 0.25 s frames and a 0.125 s step, four frames hold eight fixed steps; the first frame's two
// pass before the probe has started, which leaves 6. At half scale a frame brings 0.125 s and one
// step, so 3 remain. These lengths are powers of two, so floats hold them exactly and no step is
// lost to rounding.
TEST_P(TimeScale, ScaledTimeAndFixedSteps) {
    const auto& c = GetParam();
    Player::virtualClock()->SetFrameSeconds(c.frameSeconds);
    Time::SetFixedDeltaTime(0.125f);
    Time::SetTimeScale(c.timeScale);
    auto* probe = SceneObject::Create("probe")->AddComponent<Probe>();
    Player::Step(c.frames);
    EXPECT_FLOAT_EQ(Time::time(), c.expectedTime);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), c.expectedUnscaled);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), c.expectedUnscaled);
    EXPECT_EQ(Time::frameCount(), c.frames);
    // No fixed step before Start, which comes in the first frame after the fixed steps.
    EXPECT_EQ(probe->fixedSteps, c.expectedFixedSteps);
    EXPECT_FLOAT_EQ(Time::deltaTime(), static_cast<float>(c.frameSeconds) * c.timeScale);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeScale,
                         ::testing::Values(ScaleCase{0.25, 1.0f, 4, 1.0f, 1.0f, 6},     // two steps a frame
                                           ScaleCase{0.25, 0.5f, 4, 0.5f, 1.0f, 3},     // one a frame
                                           ScaleCase{0.0625, 1.0f, 4, 0.25f, 0.25f, 2},  // one every two frames
                                           ScaleCase{0.25, 0.0f, 4, 0.0f, 1.0f, 0}));

TEST_F(Frames, LongFramesAreClampedByMaximumDeltaTime) {
    Player::Step();
    // The jump adds to the next frame's own 1/60 s, giving about 10.0167 unscaled seconds, while
    // the scaled delta is cut to the maximum.
    Player::virtualClock()->Advance(10.0);
    Player::Step();
    EXPECT_NEAR(Time::unscaledDeltaTime(), 10.0 + 1.0 / 60.0, 1e-4);
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime());
    // A negative scale is not taken over; the scale stays 1.
    Time::SetTimeScale(-1.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(Frames, QueueAndTimersRunBeforeUpdates) {
    SceneObject::Create("probe")->AddComponent<Probe>();
    MainThread::Post([] { seen.push_back("posted"); });
    Player::virtualClock()->SetFrameSeconds(0.5);
    // The two frames bring the clock to 0.5 and then 1.0, so 0.75 falls due in the second frame,
    // ahead of its Update.
    Timers::After(0.75, [] { seen.push_back("timer"); });
    int inputs = 0;
    Player::SetInputHook([&] { ++inputs; });
    Player::Step(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"posted", "Update", "timer", "Update"}));
    EXPECT_EQ(inputs, 2);
}

TEST_F(Frames, PlatformNoticesReachHooksThenCallbacks) {
    auto* probe = SceneObject::Create("probe")->AddComponent<Probe>();
    auto* inactive = SceneObject::Create("inactive");
    // If this probe on an inactive object were notified too, the hook entries would appear twice.
    inactive->AddComponent<Probe>();
    inactive->SetActive(false);
    Application::pauseChanged.Add([](bool p) { seen.push_back(p ? "app pause" : "app resume"); });
    Application::focusChanged.Add([](bool f) { seen.push_back(f ? "app focus" : "app blur"); });
    Application::lowMemory.Add([] { seen.push_back("app low memory"); });
    Application::deepLinkActivated.Add([](const std::string& url) { seen.push_back("link " + url); });
    Player::Focus(false);
    Player::Pause(true);
    Player::Pause(true);  // no change, no notice
    Player::Step(3);      // paused: no frames
    EXPECT_EQ(probe->updates, 0);
    Player::SetRunWhilePaused(true);
    Player::Step();
    EXPECT_EQ(probe->updates, 1);
    // Removes the Update entry of the one frame run while paused, so that just the notices are
    // left to compare.
    seen.pop_back();
    Player::Pause(false);
    Player::Focus(true);
    Player::LowMemory();
    Player::OpenDeepLink("trevalo://open?level=3");
    EXPECT_EQ(Application::absoluteURL(), "trevalo://open?level=3");
    EXPECT_EQ(seen, (std::vector<std::string>{"hook blur", "app blur", "hook pause", "app pause", "hook resume",
                                              "app resume", "hook focus", "app focus", "hook low memory",
                                              "app low memory", "link trevalo://open?level=3"}));
}

TEST_F(Frames, QuitRunsQuitHooksThenTearsDownAndStops) {
    auto* probe = SceneObject::Create("probe")->AddComponent<Probe>();
    Application::quitting.Add([] { seen.push_back("app quitting"); });
    Player::Step();
    seen.clear();
    // Quit leaves a request that the next frame carries out at its end: the game still plays here,
    // and of the five steps asked for below one runs, bringing the count from 1 to 2.
    Application::Quit(3);
    EXPECT_TRUE(Application::isPlaying());
    Player::Step(5);
    EXPECT_EQ(seen, (std::vector<std::string>{"Update", "hook quit", "app quitting", "hook destroy"}));
    EXPECT_TRUE(Player::stopped());
    EXPECT_FALSE(Application::isPlaying());
    EXPECT_FALSE(Object::IsAlive(probe));
    EXPECT_EQ(Time::frameCount(), 2);
}

TEST_F(Frames, RunGoesUntilQuitOrFrameLimit) {
    class Quitter : public Behaviour {
    protected:
        void Update() override {
            // A count of 4 means the fifth frame is running; it is completed, so Run returns 7
            // with the count at 5.
            if (Time::frameCount() == 4) Application::Quit(7);
        }
    };
    EXPECT_EQ(Player::Run(2), 0);
    EXPECT_EQ(Time::frameCount(), 2);
    SceneObject::Create("quitter")->AddComponent<Quitter>();
    EXPECT_EQ(Player::Run(), 7);
    EXPECT_EQ(Time::frameCount(), 5);
}

}  // namespace

namespace {

TEST_F(Frames, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    class Thrower : public Behaviour {
    protected:
        void Update() override { throw std::runtime_error("update failed"); }
    };
    // Added ahead of the probe, so its exception comes before the probe's update in each frame and
    // would cost the probe both updates if it ended the walk.
    SceneObject::Create("bad")->AddComponent<Thrower>();
    auto* probe = SceneObject::Create("probe")->AddComponent<Probe>();
    Player::Step(2);
    EXPECT_EQ(probe->updates, 2);
    EXPECT_EQ(Time::frameCount(), 2);
}

}  // namespace

// The profile holds the reachability as text, and an unknown name such as "Bogus" reads as the
// local network.
TEST(ApplicationReachability, ReadsTheDeviceProfile) {
    // Keeps a copy, because the profiles set below would outlast this test. A mismatch in the loop
    // does not end the test, as EXPECT_EQ is not fatal, so the restoring call is still reached.
    auto saved = Device::Profile();
    const std::pair<const char*, NetworkReachability> cases[] = {
        {"NotReachable", NetworkReachability::NotReachable},
        {"ReachableViaCarrierDataNetwork", NetworkReachability::ReachableViaCarrierDataNetwork},
        {"ReachableViaLocalAreaNetwork", NetworkReachability::ReachableViaLocalAreaNetwork},
        {"Bogus", NetworkReachability::ReachableViaLocalAreaNetwork},
    };
    for (const auto& [name, expected] : cases) {
        auto profile = saved;
        profile.internetReachability = name;
        Device::SetProfile(profile);
        EXPECT_EQ(Application::internetReachability(), expected) << name;
    }
    Device::SetProfile(saved);
}
