/*
 * Loads a game whose silent sign-in is refused and checks that the launch stops there: one
 * attempt, one native popup, the splash still up and no profile prepared. The manager list is
 * replaced before the base set-up runs, and the fixture's own launch handler is taken off after
 * it. The GUI scene registered here brings the launcher and three layers, which exist only once
 * loading the game has run that scene's builder.
 */
#include "tests/Runtime/Engine/Profile/ProfileKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Runtime/Engine/GUI/GUILayers.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/RectTransform.h"

namespace ProfileTests {
namespace {

using namespace Quorvik::Engine;

// A sign-in that answers false, counting its calls.
class RefusingLogin : public Quorvik::Engine::LoginManager {
public:
    static inline int asked = 0;
    void LoginAutomatic(Callback callback) override {
        ++asked;
        // The answer comes inside the call itself. The count has already gone up by then, so a
        // call with an empty callback is counted too.
        if (callback) callback(false, User());
    }
};

// The game's flow controller starts the game: with a sign-in that fails, nothing follows it but
// the native reload popup.
class SignInTest : public ProfileFixture {
protected:
    void SetUp() override {
        managers = [](Vantor::Transform* parent) {
            Vantor::SceneObject::Create("Network", parent)->AddComponent<Quorvik::Engine::NetworkManager>();
            Vantor::SceneObject::Create("Standalone", parent)->AddComponent<Quorvik::Engine::StandaloneManager>();
            Vantor::SceneObject::Create("Login", parent)->AddComponent<RefusingLogin>();
            Vantor::SceneObject::Create("Profile", parent)->AddComponent<TestProfileManager>();
        };
        ProfileFixture::SetUp();
        // The flow controller signs in, not the fixture.
        GameLauncher::OnGameDidLaunch().Remove(didLaunch);
        // The count is static and would otherwise carry over from an earlier run.
        RefusingLogin::asked = 0;
        prepared = 0;
        // The handler captures this, so its handle is kept for TearDown to remove it before the
        // fixture goes away.
        preparing = Quorvik::Engine::ProfileManager::OnPrepareUser().Add([this](ProfileUser<>*) { ++prepared; });
        Vantor::SceneManager::Register("GUI", 1, [](Vantor::Scene) {
            Vantor::SceneObject::Create("GUILauncher")->AddComponent<GUILauncher>()->sceneGame = Additive("Game");
            auto layer = [](const std::string& name) {
                auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>(name);
                object->AddComponent<Vantor::Canvas>();
                object->AddComponent<Vantor::CanvasGroup>();
                return object;
            };
            layer("GUILayerTransit")->AddComponent<GUILayerTransit>()->behaviourOnAwake = GUILayer::Behaviour::Hide;
            layer("GUILayerSplash")->AddComponent<GUILayerSplash>()->behaviourOnAwake = GUILayer::Behaviour::Show;
            layer("GUIProfileLayer")->AddComponent<GUIProfileLayer>()->behaviourOnAwake = GUILayer::Behaviour::None;
        });
    }
    void TearDown() override {
        Quorvik::Engine::ProfileManager::OnPrepareUser().Remove(preparing);
        ProfileFixture::TearDown();
        managers = Standard;
        GUILayer::GameLayers().Clear();
    }
    int prepared = 0;
    Vantor::EventHandle preparing;
};

TEST_F(SignInTest, AFailedSilentSignInShowsOnlyTheReloadPopup) {
    Vantor::SceneManager::LoadScene("Game");
    // The condition never holds, so the wait runs to its limit of 120. That leaves time for a
    // second sign-in or a late popup to show itself.
    StepUntil([] { return false; }, 120);
    EXPECT_EQ(RefusingLogin::asked, 1);
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Popups()[0],
              R"({"title":"system_error_application_header","message":"system_error_application_description",)"
              R"("cancel":"system_error_application_button","default":null})");
    auto* transit = GUILayer::Layer<GUILayerTransit>();
    auto* splash = GUILayer::Layer<GUILayerSplash>();
    ASSERT_NE(transit, nullptr);
    ASSERT_NE(splash, nullptr);
    EXPECT_FALSE(transit->IsOpen());
    EXPECT_TRUE(splash->IsOpen());
    EXPECT_EQ(prepared, 0);
    const auto user = ProfileFixture::Manager()->CurrentUser();
    // Either no user at all or one that was never initialised will do.
    EXPECT_TRUE(user == nullptr || !user->IsInit());
    EXPECT_EQ(played, 0);
}

}  // namespace
}  // namespace ProfileTests
