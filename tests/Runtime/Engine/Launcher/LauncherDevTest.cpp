/*
 * Checks the developer menu page on which the game launcher shows its managers and the name
 * redirections. The fixture replaces the base's log capture with one that has the menu on and
 * registers a game scene with two managers. A recorder then collects the pages, and the tests
 * compare its texts with the live managers or with what is left once a source has been destroyed.
 */
#include <gtest/gtest.h>

#include "tests/Runtime/Engine/Dev/DevRecorder.h"
#include "tests/Runtime/Engine/Launcher/LaunchKit.h"

namespace LaunchTests {
namespace {

using Texts = std::vector<std::string>;

// The game scene alone, with the developer menu on.
class LauncherDevTest : public LaunchFixture {
protected:
    void SetUp() override {
        LaunchFixture::SetUp();
        // The old capture is released first, because a plain assignment would build the new one
        // while the old still existed and destroy the old one afterwards.
        capture.reset();
        capture = std::make_unique<DevCapture>(true);
        Vantor::SceneManager::Register("Game", 1, [](Vantor::Scene) {
            auto* launcher = Vantor::SceneObject::Create("GameLauncher")->AddComponent<GameLauncher>();
            auto* parent = Vantor::SceneObject::Create("Managers");
            launcher->parentManagers = Vantor::Ref<Vantor::Transform>(parent->transform());
            Vantor::SceneObject::Create("Alpha", parent->transform())->AddComponent<AlphaManager>();
            Vantor::SceneObject::Create("Beta", parent->transform())->AddComponent<BetaManager>();
        });
    }

    DevRecorder recorder;
};

TEST_F(LauncherDevTest, ManagersPageShowsEachManagersStateAndTheRedirections) {
    Vantor::SceneManager::LoadScene("Game");
    Vantor::Player::Step(2);
    GameLauncher* launcher = GameLauncher::Launcher();
    ASSERT_NE(launcher, nullptr);
    ASSERT_TRUE(recorder.Collect());
    EXPECT_EQ(recorder.PageTexts("Managers"), (Texts{"State", "Redirect"}));
    Texts state;
    // The expected text is built from the managers themselves, so the comparison tests the page's
    // layout and order whatever state they are in after two frames.
    for (const auto& manager : launcher->LoadedManagers())
        state.push_back(manager->Name() + "\nStatus=" + manager->StateStatus() + "\nThird=" + manager->StateThird());
    ASSERT_EQ(state.size(), 2u);
    // Fixes the first name and the layout independently of the loop above.
    EXPECT_EQ(state[0].rfind("AlphaManager\nStatus=", 0), 0u);
    EXPECT_EQ(recorder.WindowTexts("Managers", "State"), state);
    // "Manager" is dropped from both sides; a number shows as its text.
    EXPECT_EQ(recorder.WindowTexts("Managers", "Redirect"), (Texts{"Audio\nBeta", "Broken\n7"}));
    for (const auto& element : recorder.Window("Managers", "Redirect")) EXPECT_EQ(element.kind, "Label");
}

TEST_F(LauncherDevTest, NoPageWithoutALiveLauncherAndNoRedirectsWithoutTheTable) {
    Vantor::SceneManager::LoadScene("Game");
    Vantor::Player::Step(2);
    // Only the table's service goes; the launcher is still live, so the collection succeeds and
    // just the redirections are empty.
    Vantor::Object::DestroyImmediate(BundleGlobal::Instance());
    ASSERT_TRUE(recorder.Collect());
    EXPECT_TRUE(recorder.WindowTexts("Managers", "Redirect").empty());
    Vantor::Object::DestroyImmediate(GameLauncher::Launcher()->sceneObject());
    // A new collection is needed because the recorder still holds the pages of the last one; only
    // the page list is checked, not the result.
    recorder.Collect();
    for (const auto& page : recorder.Pages()) EXPECT_NE(page, "Managers");
}

}  // namespace
}  // namespace LaunchTests
