/*
 * Checks that vibrations requested in code or raised by interface events reach the native side
 * only while the haptic manager lives and is switched on. A Java fake stands in for the device and
 * records the keys played; the tests load a scene with the manager, trigger vibrations and compare
 * that record. The switch is stored in the preferences, so one test reopens them and loads the
 * scene again to stand for a second run.
 */
#include "Runtime/Engine/Taptic/TapticManager.h"

#include <gtest/gtest.h>

#include "Runtime/Engine/GUI/GUIVibrate.h"
#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"
#include "Runtime/Engine/Native/Native.h"
#include "Runtime/Engine/Native/NativePluginJava.h"
#include "Vantor/Services/Native/NativeJavaFake.h"
#include "tests/Runtime/Engine/Launcher/LaunchKit.h"

namespace LaunchTests {
namespace {

using Type = VibrateNative::Type;

// The game scene with the haptic manager, on a device whose native side records vibrations.
class TapticManagerTest : public LaunchFixture {
protected:
    void SetUp() override {
        LaunchFixture::SetUp();
        Native::Reset();
        fake = std::make_unique<Vantor::NativeJavaFake>(NativePluginJava::JavaNativeName, std::string("2.4.1"));
        Native::Launch(App::AppPlatform(true, false, true, false, "Android"));
        fake->AddManager(Vibrate(), std::map<std::string, std::optional<std::string>>{});
        // The consent prompts are another flow's: the managers start without them.
        TrackNative::ExternalConsent(true);
        Vantor::SceneManager::Register("Game", 1, [](Vantor::Scene) {
            auto* launcher = Vantor::SceneObject::Create("GameLauncher")->AddComponent<GameLauncher>();
            auto* parent = Vantor::SceneObject::Create("Managers");
            launcher->parentManagers = Vantor::Ref<Vantor::Transform>(parent->transform());
            Vantor::SceneObject::Create("Taptic", parent->transform())->AddComponent<TapticManager>();
        });
    }
    void TearDown() override {
        // The player is reset first, so the managers go while the native fake is still there.
        Vantor::Player::Reset();
        Native::Reset();
        fake.reset();
        LaunchFixture::TearDown();
    }
    static std::string Vibrate() { return NativePluginJava::JavaPackageName + ".QKVibrateManager"; }
    std::vector<std::string> Played() { return fake->Keys(Vibrate()); }
    TapticManager* Open() {
        Vantor::SceneManager::LoadScene("Game");
        // Loading the scene is not enough: the manager has to exist and report Active before
        // vibrations are expected to play.
        StepUntil([] {
            auto* manager = GameLauncher::Manager<TapticManager>();
            return manager && manager->IsStatus([](GameLauncher::StatusType s) {
                return GameLauncher::AbstractManager::Has(s, GameLauncher::StatusType::Active);
            });
        });
        return GameLauncher::Manager<TapticManager>();
    }

    std::unique_ptr<Vantor::NativeJavaFake> fake;
};

TEST_F(TapticManagerTest, AFreshInstallVibratesForGameAndInterface) {
    // No manager exists yet, so the call answers false and nothing is played.
    EXPECT_FALSE(TapticManager::TryVibrate(Type::LightImpact));
    EXPECT_TRUE(Played().empty());
    TapticManager* manager = Open();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->IsEnable());
    EXPECT_TRUE(TapticManager::TryVibrate(Type::LightImpact));
    for (auto* event : {&GUIVibrate::OnClick, &GUIVibrate::OnUp, &GUIVibrate::OnDown, &GUIVibrate::NonClick,
                        &GUIVibrate::NonUp, &GUIVibrate::NonDown})
        event->Raise(nullptr, Type::SelectionGUI);
    // One direct vibration and one for each of the six events; a listener attached twice would
    // lengthen the list.
    std::vector<std::string> expected{"LightImpact"};
    expected.insert(expected.end(), 6, "SelectionGUI");
    EXPECT_EQ(Played(), expected);
}

TEST_F(TapticManagerTest, SwitchedOffNothingReachesTheNativeSideInTheNextRunToo) {
    TapticManager* manager = Open();
    ASSERT_NE(manager, nullptr);
    manager->IsEnable(false);
    // The fallback is true, so false can only come from the stored value.
    EXPECT_FALSE(PlayerPrefsUtils::GetBool(TapticManager::PREFS_VIBRATION_KEY, true));
    // True although the switch is off: the answer does not say that something was played.
    EXPECT_TRUE(TapticManager::TryVibrate(Type::HeavyImpact));
    GUIVibrate::OnClick.Raise(nullptr, Type::SuccessGUI);

    // The next run reads the stored switch.
    Vantor::Prefs::Save();
    Vantor::Prefs::Close();
    Vantor::Prefs::Open((dir / "prefs.sqlite").string());
    manager = Open();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manager->IsEnable());
    TapticManager::TryVibrate(Type::HeavyImpact);
    // The same fake served both runs, so this covers the silent calls of the first as well.
    EXPECT_TRUE(Played().empty());
    manager->IsEnable(true);
    TapticManager::TryVibrate(Type::WarningGUI);
    EXPECT_EQ(Played(), (std::vector<std::string>{"WarningGUI"}));
}

TEST_F(TapticManagerTest, AfterTheManagerGoesInterfaceEventsPlayNothing) {
    TapticManager* manager = Open();
    ASSERT_NE(manager, nullptr);
    Vantor::Object::DestroyImmediate(manager->sceneObject());
    Vantor::Player::Step();
    // The interface events are static and outlast the manager, so its listeners must be gone by
    // now.
    GUIVibrate::OnDown.Raise(nullptr, Type::SoftImpact);
    EXPECT_FALSE(TapticManager::TryVibrate(Type::SoftImpact));
    EXPECT_TRUE(Played().empty());
}

}  // namespace
}  // namespace LaunchTests
