/*
 * Runs the launch from the logo scene and measures how long the ad SDK's manager is held back
 * while the publisher's init call is outstanding. The fixture registers three small scenes, and
 * the Game scene carries a scripted publisher manager driven by static switches. A test sets the
 * switches before Launch, or from the callback that Launch runs while it steps, and then compares
 * the elapsed time and the order of the log lines.
 */
#include "tests/Runtime/Engine/Launcher/LaunchKit.h"

#include <optional>
#include <string>
#include <vector>

#include "Assets/Packages/Ondrel/OndrelManagerProject.h"
#include "Assets/Scripts/Flow/Launcher/LogoLauncherProject.h"
#include "Assets/Scripts/Pelvane/PelvaneManager.h"
#include "Vantor/Async/TaskCompletionSource.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Async/Timers.h"

namespace {

using namespace Quorvik::Engine;
using QX::Utilities::PrivacyPolicyUpdate::PolicyUpdateFlow;

// The publisher manager as the launch sees it: the test decides whether the init call has
// arrived and whether a privacy configuration is there; the SDK itself never starts.
class ScriptedPelvane : public ::PelvaneManager {
public:
    // The switches are static because the scene builder creates the manager, so a test has no
    // instance to configure beforehand. They outlive a test, and SetUp has to put them back.
    static inline bool fetched = false;
    static inline bool privacy = false;
    // Stays empty until somebody waits, which also lets a test check that nobody did.
    static inline std::optional<Vantor::TaskCompletionSource<bool>> wait;

    bool IsInitCallFetched() const override { return fetched; }
    // A fetched call gives a finished task. Otherwise the first caller creates the source and
    // later callers share it, so a single TrySetResult releases them together.
    Vantor::Task<bool> WaitInitCallFetchAsync() override {
        if (fetched) return Vantor::Tasks::FromResult(true);
        if (!wait) wait.emplace();
        return wait->Task();
    }
    // The config is emptied in either case; the switch decides just whether the caller is told
    // that there is one.
    bool TryGetPrivacyPolicyUpdateConfig(PolicyUpdateFlow::RemoteConfig& config) override {
        config = {};
        return privacy;
    }

protected:
    // Goes straight to AbstractManager and so bypasses what PelvaneManager does when it wakes.
    // DestroyManager mirrors this.
    void AwakeManager() override { AbstractManager::AwakeManager(); }
    void DestroyManager() override { AbstractManager::DestroyManager(); }
    bool ThirdManager(ThirdFactory&) override { return false; }
};

class LaunchWaitTest : public LaunchTests::LaunchFixture {
protected:
    void SetUp() override {
        LaunchFixture::SetUp();
        ScriptedPelvane::fetched = false;
        ScriptedPelvane::privacy = false;
        ScriptedPelvane::wait.reset();
        // The builders run when their scene is loaded, not here. The logo names the other two
        // scenes as additive, so they join it rather than replace it.
        Vantor::SceneManager::Register("Logo", 0, [](Vantor::Scene) {
            auto* logo = Vantor::SceneObject::Create("LogoLauncher")->AddComponent<LogoLauncherProject>();
            logo->sceneGame = Additive("Game");
            logo->sceneUI = Additive("GUI");
            logo->sceneLogo = Additive("Logo");
        });
        // Both managers are children of the object given as parentManagers, and that is set before
        // they are created.
        Vantor::SceneManager::Register("Game", 1, [](Vantor::Scene) {
            auto* launcher = Vantor::SceneObject::Create("GameLauncher")->AddComponent<GameLauncher>();
            launcher->sceneUI = Additive("GUI");
            auto* parent = Vantor::SceneObject::Create("Managers");
            launcher->parentManagers = Vantor::Ref<Vantor::Transform>(parent->transform());
            Vantor::SceneObject::Create("Pelvane", parent->transform())->AddComponent<ScriptedPelvane>();
            Vantor::SceneObject::Create("Ondrel", parent->transform())->AddComponent<OndrelManagerProject>();
        });
        Vantor::SceneManager::Register("GUI", 2, [](Vantor::Scene) {
            Vantor::SceneObject::Create("GUILauncher")->AddComponent<GUILauncher>()->sceneGame = Additive("Game");
        });
    }
    void TearDown() override {
        // The source is static and would otherwise live on past this test's scenes.
        ScriptedPelvane::wait.reset();
        LaunchFixture::TearDown();
    }

    // Opens the logo and steps until the ad SDK's wait has been released; the time it took.
    double Launch(const std::function<void()>& each = nullptr) {
        Vantor::SceneManager::LoadScene("Logo");
        const double start = Vantor::Timers::Now();
        // The callback runs before the check in every round, so a test can answer the call between
        // two steps. The manager does not exist until the Game scene has been built, hence the
        // null check.
        StepUntil(
            [&] {
                if (each) each();
                auto* ondrel = GameLauncher::Manager<OndrelManagerProject>();
                return ondrel && ondrel->IsInitCallWaitDone();
            },
            600);
        return Vantor::Timers::Now() - start;
    }
    // The launch lines in order, without their sender.
    std::vector<std::string> Lines() {
        // Lines are matched by their ending, which leaves out the sender in front. No entry is the
        // ending of another, so a log line is counted at most once.
        const std::vector<std::string> wanted = {
            "PelvaneManager InitCall already fetched", "Waiting for PelvaneManager InitCall fetch",
            "PelvaneManager InitCall has been fetched", "Failed to wait InitCallFetched, skip waiting",
            "Failed to get RemoteConfig, skipping privacy policy update flow"};
        std::vector<std::string> found;
        for (const auto& line : Logged())
            for (const auto& text : wanted)
                if (line.size() >= text.size() && line.compare(line.size() - text.size(), text.size(), text) == 0)
                    found.push_back(text);
        return found;
    }
};

TEST_F(LaunchWaitTest, NeverAnsweredWaitsThreeSecondsThenReleasesTheAdSdk) {
    const double waited = Launch();
    // The end of the wait logs "has been fetched" even though nobody answered. The message about
    // skipping the wait comes last.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Waiting for PelvaneManager InitCall fetch",
                                                 "PelvaneManager InitCall has been fetched",
                                                 "Failed to get RemoteConfig, skipping privacy policy update flow",
                                                 "Failed to wait InitCallFetched, skip waiting"}));
    // The lower bound proves that the launch really waited, and the upper one leaves a second for
    // loading and stepping.
    EXPECT_GE(waited, 3.0);
    EXPECT_LT(waited, 4.0);
    EXPECT_TRUE(GameLauncher::Manager<OndrelManagerProject>()->IsInitCallWaitDone());
}

TEST_F(LaunchWaitTest, AnsweredAfterOneSecondWaitsAboutOneSecond) {
    double answeredAt = -1.0;
    const double start = Vantor::Timers::Now();
    // Answers once: there must be a waiter, no earlier answer, and at least a second on the clock.
    // The time is counted from before the scene load, slightly earlier than the start that Launch
    // uses.
    const double waited = Launch([&] {
        if (ScriptedPelvane::wait && answeredAt < 0 && Vantor::Timers::Now() - start >= 1.0) {
            answeredAt = Vantor::Timers::Now() - start;
            ScriptedPelvane::wait->TrySetResult(true);
        }
    });
    // The value is still -1 if the callback never got to answer, and the bounds below would then
    // mean nothing.
    ASSERT_GE(answeredAt, 1.0);
    EXPECT_LT(waited, answeredAt + 0.5);
    EXPECT_LT(waited, 2.5);
}

TEST_F(LaunchWaitTest, AlreadyFetchedDoesNotWait) {
    // Set before Launch, because the scripted manager looks at the switch as soon as it is asked.
    ScriptedPelvane::fetched = true;
    // With a config available the line about the failed RemoteConfig is not logged, which leaves a
    // single expected line.
    ScriptedPelvane::privacy = true;
    Launch();
    // The ad SDK's own wait ended with the fetched call, so the skip that follows says nothing.
    StepUntil([&] { return !Lines().empty(); }, 60);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"PelvaneManager InitCall already fetched"}));
    EXPECT_FALSE(ScriptedPelvane::wait.has_value());
}

}  // namespace
