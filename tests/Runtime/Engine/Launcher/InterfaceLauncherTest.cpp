/*
 * Tests when the interface launcher counts as launched, which events it passes on, and how a scene
 * launcher loads one scene and removes its own. A canvas probe backed by a static map replaces
 * real canvases, so a test decides by object name what is a canvas and whether it has started.
 * Tests load a scene, step frames until the launch and compare frame numbers, event counts and the
 * reported share of the launch.
 */
#include <gtest/gtest.h>

#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Launcher/SceneLauncher.h"
#include "Vantor/Frame/VirtualClock.h"
#include "Vantor/Frame/Time.h"
#include "tests/Runtime/Engine/Launcher/LaunchKit.h"

namespace LaunchTests {
namespace {

// Root canvases stand in as objects named "Canvas*"; the test says when each has started.
struct Canvases {
    // Maps an object name to whether its canvas has started. It is static and outlives a test, so
    // SetUp empties it.
    static inline std::map<std::string, bool> started;
};

class InterfaceLauncherTest : public LaunchFixture {
protected:
    void SetUp() override {
        LaunchFixture::SetUp();
        Canvases::started.clear();
        // Gives two answers: the return value says whether the object is a canvas at all, and
        // started is written only if it is. With an empty map nothing is a canvas and there is
        // nothing to wait for.
        GUILauncher::SetCanvasProbe([](Vantor::SceneObject* root, bool& started) {
            auto it = Canvases::started.find(root->name());
            if (it == Canvases::started.end()) return false;
            started = it->second;
            return true;
        });
        focus = GUILauncher::OnFocus().Add([this](bool) { ++focused; });
        update = GUILauncher::OnUpdate().Add([this](float, float) { ++updates; });
    }
    // The handlers capture this fixture, so they are removed before it goes away.
    void TearDown() override {
        GUILauncher::OnFocus().Remove(focus);
        GUILauncher::OnUpdate().Remove(update);
        GUILauncher::SetCanvasProbe(nullptr);
        LaunchFixture::TearDown();
    }
    void Interface(const std::function<void()>& build) {
        Vantor::SceneManager::Register("GUI", [build](Vantor::Scene) {
            Vantor::SceneObject::Create("GUILauncher")->AddComponent<GUILauncher>();
            build();
        });
        Vantor::SceneManager::LoadScene("GUI");
    }
    int focused = 0;
    int updates = 0;
    Vantor::EventHandle focus;
    Vantor::EventHandle update;
};

TEST_F(InterfaceLauncherTest, WithoutCanvasesLaunchesOneFrameAfterTheGlobals) {
    Interface([] {});
    Vantor::Player::Focus(false);  // before the launch: no event
    Vantor::Player::Focus(true);
    EXPECT_EQ(focused, 0);
    int ready = -1;
    // A local class cannot use the test's variables, so the routine gets the address of ready and
    // notes the frame in which the wait for the globals ended.
    struct Globals : Vantor::Behaviour {
        Vantor::Routine Run(int* ready) {
            co_await App::Scene()->WaitGlobal();
            *ready = Vantor::Time::frameCount();
        }
    };
    auto* globals = Vantor::SceneObject::Create("Globals")->AddComponent<Globals>();
    globals->StartCoroutine(globals->Run(&ready));
    // StepUntil gives up only after 60 frames, so a launch that never comes fails here too.
    ASSERT_LT(StepUntil([] { return GUILauncher::Launcher()->LaunchGui(); }), 30);
    EXPECT_EQ(Vantor::Time::frameCount(), ready + 1);
    EXPECT_EQ(GUILauncher::PercentLaunch(), 1.0f);
    Vantor::Player::Focus(false);
    Vantor::Player::Focus(true);
    // One event for each of the two calls after the launch; the two earlier ones were dropped and
    // not held back until now.
    EXPECT_EQ(focused, 2);
}

TEST_F(InterfaceLauncherTest, EveryEventPassesTheGameClocksCappedDeltas) {
    auto* clock = Vantor::SceneObject::Create("DateGlobal")->AddComponent<DateGlobal>();
    clock->config.syncServer = DateServer::None;
    std::vector<std::pair<float, float>> updates, posts, lates;
    auto a = GUILauncher::OnUpdate().Add([&](float d, float u) { updates.emplace_back(d, u); });
    auto b = GUILauncher::OnPostUpdate().Add([&](float d, float u) { posts.emplace_back(d, u); });
    auto c = GUILauncher::OnLateUpdate().Add([&](float d, float u) { lates.emplace_back(d, u); });
    Interface([] {});
    ASSERT_LT(StepUntil([] { return GUILauncher::Launcher()->LaunchGui(); }), 30);
    Vantor::Player::Step(2);
    // Empties what the launch and the two settling frames recorded, so that the size check below
    // sees only the long frame.
    updates.clear(), posts.clear(), lates.clear();
    Vantor::Player::virtualClock()->SetFrameSeconds(5.0);  // one five-second frame
    Vantor::Player::Step(1);
    Vantor::Player::virtualClock()->SetFrameSeconds(1.0 / 60.0);
    const float most = Vantor::Time::maximumDeltaTime();
    // Each event must have fired exactly once in that frame, with both the scaled and the unscaled
    // delta cut to the maximum.
    for (const auto* seen : {&updates, &posts, &lates}) {
        ASSERT_EQ(seen->size(), 1u);
        EXPECT_FLOAT_EQ(seen->front().first, most);
        EXPECT_FLOAT_EQ(seen->front().second, most);  // not the raw five seconds
    }
    // The handlers write to vectors local to this test, so they must be gone before those vectors
    // are.
    GUILauncher::OnUpdate().Remove(a);
    GUILauncher::OnPostUpdate().Remove(b);
    GUILauncher::OnLateUpdate().Remove(c);
}

TEST_F(InterfaceLauncherTest, WaitsForEveryRootCanvasButNotNestedOnes) {
    // CanvasC is known to the probe and never starts, so the launch below could not complete if
    // nested canvases were waited for.
    Canvases::started = {{"CanvasA", false}, {"CanvasB", true}, {"CanvasC", false}};
    Interface([] {
        Vantor::SceneObject::Create("CanvasA");
        auto* b = Vantor::SceneObject::Create("CanvasB");
        Vantor::SceneObject::Create("CanvasC", b->transform());  // below a root: not waited for
    });
    Vantor::Player::Step(4);
    EXPECT_FALSE(GUILauncher::Launcher()->LaunchGui());
    // One of the two root canvases, CanvasB, has started: 1 / 2 = 0.5. Counting CanvasC as well
    // would give a third.
    EXPECT_EQ(GUILauncher::PercentLaunch(), 0.5f);
    EXPECT_EQ(updates, 0);
    Canvases::started["CanvasA"] = true;
    Vantor::Player::Step();
    EXPECT_TRUE(GUILauncher::Launcher()->LaunchGui());
    // The launch is reached within the previous step; one more frame is stepped before updates are
    // expected.
    Vantor::Player::Step();
    EXPECT_GT(updates, 0);
}

TEST_F(InterfaceLauncherTest, SceneLauncherLoadsAfterItsDelayAndUnloadsItself) {
    Vantor::SceneManager::Register("Extra", [](Vantor::Scene) { Vantor::SceneObject::Create("Extra"); });
    Vantor::SceneManager::LoadScene("Base", Vantor::LoadSceneMode::Additive);
    Vantor::SceneManager::Register("Starter", [](Vantor::Scene) {
        auto* launcher = Vantor::SceneObject::Create("SceneLauncher")->AddComponent<SceneLauncher>();
        launcher->loadOnAwake = true;
        launcher->delay = 0.25f;
        launcher->unloadOnComplete = true;
        launcher->scene = SceneName("Extra");
    });
    Vantor::SceneManager::CreateScene("Base");
    Vantor::SceneManager::LoadScene("Starter", Vantor::LoadSceneMode::Additive);
    // At 1/60 s a frame the delay of 0.25 s takes about 15 frames, well inside the limit of 60 at
    // which StepUntil gives up.
    ASSERT_LT(StepUntil([] { return !Vantor::SceneManager::GetSceneByName("Starter").isLoaded(); }), 60);
    EXPECT_TRUE(Vantor::SceneManager::GetSceneByName("Extra").isLoaded());
    EXPECT_TRUE(LoggedLine("[SceneLauncher]:Yield:<0.25>"));
    EXPECT_TRUE(LoggedLine("[SceneLauncher]:Yield:<Starter>"));
}

}  // namespace
}  // namespace LaunchTests
