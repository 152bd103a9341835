/*
 * Checks which user id the Firebase managers hand to analytics, by launching a small game scene
 * against a scripted Firebase fake. Load builds the scene and steps until the analytics manager
 * has finished its third-party launch; the tests then step further and read the id back from the
 * calls the fake recorded and from the log. The first test supplies the Adjust id late, the second
 * leaves the Adjust manager out.
 */
#include "Assets/Scripts/Firebase/FirebaseManager.h"

#include <gtest/gtest.h>

#include "Assets/Packages/Firebase/Components/FirebaseManagerAnalytics.h"
#include "Vantor/Services/Firebase/FirebaseFake.h"
#include "tests/Assets/Scripts/ScriptedAdjust.h"
#include "tests/Runtime/Engine/Launcher/LaunchKit.h"

namespace {

using namespace Quorvik::Engine;
using Vantor::FirebaseFake;

// The game's Firebase manager with the analytics component, with or without the attribution.
class FirebaseIdentityTest : public LaunchTests::LaunchFixture {
protected:
    void SetUp() override {
        LaunchFixture::SetUp();
        TrackNative::ExternalConsent(true);
        FirebaseFake::Instance().Reset();
        // Scripted after the reset, so that the reset cannot discard it, and before Load, whose
        // launch needs the answer.
        FirebaseFake::Instance().ScriptCheck(FirebaseFake::DependencyStatus::Available);
    }
    // The fake is reset last, so calls made while the launcher goes down do not reach the next
    // test.
    void TearDown() override {
        LaunchFixture::TearDown();
        FirebaseFake::Instance().Reset();
    }
    void Load(bool withAdjust) {
        // withAdjust is captured by value because the registered builder is stored and run by the
        // scene load, not here.
        Vantor::SceneManager::Register("Game", 1, [withAdjust](Vantor::Scene) {
            auto* launcher = Vantor::SceneObject::Create("GameLauncher")->AddComponent<GameLauncher>();
            auto* parent = Vantor::SceneObject::Create("Managers");
            launcher->parentManagers = Vantor::Ref<Vantor::Transform>(parent->transform());
            if (withAdjust) Vantor::SceneObject::Create("Adjust", parent->transform())->AddComponent<GameTests::ScriptedAdjust>();
            Vantor::SceneObject::Create("FirebaseManager", parent->transform())->AddComponent<::FirebaseManager>();
            Vantor::SceneObject::Create("FirebaseManagerAnalytics", parent->transform())
                ->AddComponent<Quorvik::Third::FirebaseManagerAnalytics>();
        });
        Vantor::SceneManager::LoadScene("Game");
        StepUntil([] {
            auto* analytics = GameLauncher::Manager<Quorvik::Third::FirebaseManagerAnalytics>();
            return analytics != nullptr && analytics->IsThirdLaunch();
        }, 300);
    }
    // Static, so the captureless lambdas given to StepUntil can call it without an object.
    static std::vector<std::string> UserIds() {
        std::vector<std::string> ids;
        for (const auto& call : FirebaseFake::Instance().Calls("SetUserId")) ids.push_back(call.At("id"));
        return ids;
    }
};

TEST_F(FirebaseIdentityTest, TheUserIdWaitsForTheAdjustIdAndIsIt) {
    Load(true);
    // The condition never holds, so this spends its whole budget of 30 steps, giving a premature
    // id time to show up.
    StepUntil([] { return false; }, 30);
    EXPECT_TRUE(UserIds().empty()) << "the Adjust id is not known yet";
    EXPECT_TRUE(LoggedLine("[FirebaseManager]:Wait <AdjustManager>"));
    GameLauncher::Manager<Quorvik::Third::AdjustManager>()->adjustIdentifier = "adj-1";
    StepUntil([] { return !UserIds().empty(); }, 200);
    // Comparing the whole list also proves the id was sent once, not again on later steps.
    EXPECT_EQ(UserIds(), std::vector<std::string>{"adj-1"});
    EXPECT_TRUE(LoggedLine("[FirebaseManager]:Authorization use adjustId<adj-1>"));
    EXPECT_TRUE(LoggedLine("[FirebaseManagerAnalytics]:Authorization use userId<adj-1>"));
}

TEST_F(FirebaseIdentityTest, WithoutTheAttributionTheVendorIdentifierIsAskedInstead) {
    Load(false);
    StepUntil([] { return false; }, 60);
    EXPECT_FALSE(LoggedLine("[FirebaseManager]:Wait <AdjustManager>"));
    EXPECT_TRUE(LoggedLine("[FirebaseManagerAnalytics]:Complete <ConfigAttribution>"));
    // No native side here: no vendor identifier either, so no user id.
    EXPECT_TRUE(UserIds().empty());
    // A value that is not empty beforehand shows that a refused request clears the output instead
    // of leaving it alone.
    std::string id = "x";
    EXPECT_FALSE(GameLauncher::Manager<::FirebaseManager>()->ConfigAttributionUser(id));
    EXPECT_EQ(id, "");
}

}  // namespace
