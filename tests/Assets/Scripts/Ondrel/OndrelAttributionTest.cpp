/*
 * Checks how the ad manager gets its user id from the attribution manager. Load() builds a small
 * Game scene with or without ScriptedAdjust, and a coroutine then awaits FetchUserId() while the
 * test steps frames by hand. The log lines show whether the manager is waiting or done.
 */
#include "tests/Runtime/Engine/Launcher/LaunchKit.h"

#include <optional>
#include <string>

#include "Assets/Packages/Adjust/Runtime/AdjustManager.h"
#include "tests/Assets/Scripts/ScriptedAdjust.h"
#include "Assets/Packages/Ondrel/OndrelManagerProject.h"
#include "Assets/Packages/Ondrel/OndrelSettings.h"
#include "Vantor/Async/Tasks.h"

namespace {

using namespace Quorvik::Engine;

using GameTests::ScriptedAdjust;

class OndrelAttributionTest : public LaunchTests::LaunchFixture {
protected:
    void Load(bool withAdjust) {
        // The scene builder runs later, during LoadScene, so withAdjust is captured by value.
        Vantor::SceneManager::Register("Game", 1, [withAdjust](Vantor::Scene) {
            auto* launcher = Vantor::SceneObject::Create("GameLauncher")->AddComponent<GameLauncher>();
            auto* parent = Vantor::SceneObject::Create("Managers");
            launcher->parentManagers = Vantor::Ref<Vantor::Transform>(parent->transform());
            if (withAdjust) Vantor::SceneObject::Create("Adjust", parent->transform())->AddComponent<ScriptedAdjust>();
            Vantor::SceneObject::Create("Ondrel", parent->transform())->AddComponent<OndrelManagerProject>();
        });
        Vantor::SceneManager::LoadScene("Game");
        StepUntil([] { return GameLauncher::Manager<OndrelManagerProject>() != nullptr; }, 120);
    }
    void TearDown() override {
        // The fallback settings are static and would otherwise carry over into the next test.
        Quorvik::Third::OndrelSettings::fallback = {};
        LaunchFixture::TearDown();
    }
    // A line of the game's ad manager.
    bool Said(const std::string& text) { return LoggedLine("[OndrelManagerProject]:" + text); }
    // The ads user id the start-up hands the controller, once it is known.
    std::optional<std::string> FetchUserId(int frames = 600) {
        std::optional<std::string> id;
        // Manager and result go in as parameters, not captures: the lambda object is gone after
        // this statement, while parameters live on in the coroutine's own frame.
        [](OndrelManagerProject* manager, std::optional<std::string>& out) -> Vantor::Task<void> {
            out = co_await manager->FetchUserId();
        }(GameLauncher::Manager<OndrelManagerProject>(), id);
        StepUntil([&id] { return id.has_value(); }, frames);
        return id;
    }
};

// The ads user id waits for the attribution service's id and is that id.
TEST_F(OndrelAttributionTest, TheUserIdIsTheAdjustIdOnceTheServiceDeliveredIt) {
    Load(true);
    auto* adjust = GameLauncher::Manager<Quorvik::Third::AdjustManager>();
    ASSERT_NE(adjust, nullptr);
    StepUntil([adjust] { return adjust->IsThirdLaunch(); }, 120);
    ASSERT_TRUE(adjust->IsThirdLaunch());
    std::string id;
    EXPECT_FALSE(adjust->TryIdentifier(id));

    std::optional<std::string> userId;
    // Started by hand instead of through the helper, because the test must act while the call is
    // still pending.
    [](OndrelManagerProject* manager, std::optional<std::string>& out) -> Vantor::Task<void> {
        out = co_await manager->FetchUserId();
    }(GameLauncher::Manager<OndrelManagerProject>(), userId);
    // The condition is never true, so all 30 frames pass and an id that came too early would show.
    StepUntil([] { return false; }, 30);
    EXPECT_FALSE(userId) << "the id is not known yet";
    EXPECT_TRUE(Said("Wait <AdjustManager>"));
    EXPECT_FALSE(Said("Complete <AdjustManager>"));
    // Setting the field is what delivers the id; the pending FetchUserId() picks it up in later
    // frames.
    adjust->adjustIdentifier = "adj-1";
    StepUntil([&userId] { return userId.has_value(); }, 200);
    ASSERT_TRUE(userId);
    EXPECT_EQ(*userId, "adj-1");
    EXPECT_TRUE(Said("Complete <AdjustManager>"));
    EXPECT_TRUE(Said("Authorization use adjustId<adj-1>"));
}

TEST_F(OndrelAttributionTest, WithoutTheAttributionManagerTheUserIdIsAbsent) {
    Load(false);
    const auto id = FetchUserId();
    // A present but empty id means that the call finished with nothing, unlike a call that never
    // finished.
    ASSERT_TRUE(id);
    EXPECT_EQ(*id, "");
    EXPECT_FALSE(Said("Wait <AdjustManager>"));
    // Starts filled, so the last check proves that the refused call clears it.
    std::optional<std::string> out = std::string("x");
    EXPECT_FALSE(GameLauncher::Manager<OndrelManagerProject>()->ConfigAttributionUser(out));
    EXPECT_FALSE(out);
}

}  // namespace
