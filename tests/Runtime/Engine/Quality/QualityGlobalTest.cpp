/*
 * Checks how graphics quality is chosen at launch and changed at run time, and how render states
 * write to materials. Launch boots the services from a fixture folder; the preset then comes from
 * the bundle, else from a stored preset that is one of the known three, else it is the high one.
 * The resolution reduction is turned into a DPI factor from the screen's DPI and a target DPI that
 * the package may supply. The settings, device profile, preferences and native bridge are global,
 * so the fixture resets what it can between tests.
 */
#include "Runtime/Engine/Quality/QualityGlobal.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/Global/AppWindow.h"
#include "Runtime/Engine/Bundle/BundleGlobal.h"
#include "Runtime/Engine/Database/AppDatabase.h"
#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"
#include "Runtime/Engine/Native/Native.h"
#include "Runtime/Engine/Native/NativePluginJava.h"
#include "Runtime/Engine/Quality/Render.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Frame/Loop/Application.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Prefs/Prefs.h"
#include "Vantor/Render/QualitySettings.h"
#include "Vantor/Resources/Resources.h"
#include "Vantor/Services/Native/NativeJavaFake.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

namespace Quorvik::Engine {
namespace {

class QualityGlobalTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vantor::Player::Reset();
        Vantor::MainThread::Bind();
        // The process id and the test name give each test a store of its own; a file left by an
        // earlier run is removed before opening, so the store begins empty.
        file = std::filesystem::temp_directory_path() /
               ("quality-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db");
        std::filesystem::remove(file);
        Vantor::Prefs::Open(file.string());
        capture = std::make_unique<DevCapture>();
        // Gives every test a known screen of 400 DPI, on which the expected factors below are
        // based.
        Screen(400.0f);
        BundleGlobal::RegisterTypes();
        QualityGlobal::RegisterTypes();
    }
    void TearDown() override {
        Vantor::Player::Reset();
        App::SetScene(nullptr);
        App::SetDatabase(nullptr);
        App::SetWindow(nullptr);
        Vantor::Resources::UnloadAll();
        // The native side is reset while the fake still exists, and only then is the fake
        // destroyed.
        Native::Reset();
        fake.reset();
        Vantor::Device::SetProfile(Vantor::DeviceProfile::Defaults());
        capture.reset();
        // The store is closed before its file is removed.
        Vantor::Prefs::Close();
        std::filesystem::remove(file);
    }
    static void Screen(float dpi) {
        auto profile = Vantor::DeviceProfile::Defaults();
        profile.dpi = dpi;
        Vantor::Device::SetProfile(profile);
        // The window is made anew after the profile, so that a DPI changed in the middle of a test
        // is not hidden by an older window.
        App::SetWindow(std::make_shared<App::AppWindow>(App::AppWindow::NativeScreen{}));
    }
    // The package carries the target DPI text (nothing for none).
    void Package(std::optional<std::string> target) {
        // Assigning a new fake alone would build it while the old one still lives, both under the
        // same Java name, so the old one goes first.
        fake.reset();
        fake = std::make_unique<Vantor::NativeJavaFake>(NativePluginJava::JavaNativeName, std::string("1.0"));
        Native::Launch(App::AppPlatform(true, false, true, false, "Android"));
        fake->AddManager(NativePluginJava::JavaPackageName + ".QKAppManager",
                         std::map<std::string, std::optional<std::string>>{{"package_value", target}});
    }
    // Boots the fixture's services and runs their launch and post-launch steps.
    void Launch(const std::string& fixture) {
        Vantor::Resources::SetRoot(std::string(TREVALO_FIXTURES) + "/quality/" + fixture);
        // Anything loaded from an earlier root is dropped, so the database is read from the new
        // fixture even on a second launch in one test.
        Vantor::Resources::UnloadAll();
        App::SetDatabase(AppDatabase::Launch(App::Platform()));
        App::SetScene(App::AppScene::Launch(*App::Database()));
        // The services work over several frames; eight are enough here for the preset to be
        // applied and stored.
        Vantor::Player::Step(8);
    }
    bool Logged(const std::string& text) {
        Vantor::MainThread::Drain();
        auto texts = capture->Texts();
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(text) != std::string::npos; });
    }
    static QualityPreset Stored() {
        QualityPreset preset;
        // A missing preset records a failure and the default one is returned, so the caller's
        // comparison still runs.
        EXPECT_TRUE(PlayerPrefsUtils::TryObject(QualityGlobal::PREFS_GRAPHICS_PRESET_KEY, preset));
        return preset;
    }

    std::filesystem::path file;
    std::unique_ptr<DevCapture> capture;
    std::unique_ptr<Vantor::NativeJavaFake> fake;
};

TEST_F(QualityGlobalTest, AFreshStoreAppliesTheHighPreset) {
    // Starts from a value other than the expected 4, so the launch must be what sets it.
    Vantor::QualitySettings::SetAntiAliasing(1);
    Launch("Plain");
    EXPECT_FLOAT_EQ(QualityGlobal::Reduce().ToFloat(), 0.0f);
    // The high preset leaves the frame rate at -1 and turns vertical sync on; the medium one below
    // does the opposite, with 60 and no sync.
    EXPECT_EQ(QualityGlobal::Framerate(), -1);
    EXPECT_EQ(Vantor::QualitySettings::vSyncCount(), 1);
    EXPECT_EQ(QualityGlobal::AntiAliasing(), 4);
    EXPECT_TRUE(QualityGlobal::Shadows());
    EXPECT_TRUE(QualityGlobal::IsPresetHigh());
    EXPECT_FALSE(QualityGlobal::IsPresetCustom());
    EXPECT_EQ(Stored(), QualityInfo::PresetHigh);
    // This fixture has no quality bundle, and the missing bundle is logged but does not stop the
    // launch.
    EXPECT_TRUE(Logged("Can't find bundle <quality_config>"));
}

TEST_F(QualityGlobalTest, TheBundlesChoiceAppliesInAnyCaseAndIsStored) {
    // A stored low preset is put in place first, to show that the bundle's choice beats it and
    // replaces it in the store.
    PlayerPrefsUtils::SetObject(QualityGlobal::PREFS_GRAPHICS_PRESET_KEY, QualityInfo::PresetLow);
    Launch("Bundled");
    EXPECT_TRUE(QualityGlobal::IsPresetMedium());
    EXPECT_EQ(QualityGlobal::Framerate(), 60);
    EXPECT_EQ(Vantor::QualitySettings::vSyncCount(), 0);
    EXPECT_EQ(QualityGlobal::AntiAliasing(), 2);
    EXPECT_FALSE(QualityGlobal::Shadows());
    // The medium preset takes a tenth off the resolution. Screen and target are both 400 DPI, so
    // the factor is 0.9.
    EXPECT_NEAR(Vantor::QualitySettings::resolutionScalingFixedDPIFactor(), 0.9f, 1e-6f);
    EXPECT_EQ(Stored(), QualityInfo::PresetMedium);
}

TEST_F(QualityGlobalTest, AStoredPresetOfTheThreeWinsAtLaunchAndACustomOneIsIgnored) {
    PlayerPrefsUtils::SetObject(QualityGlobal::PREFS_GRAPHICS_PRESET_KEY, QualityInfo::PresetLow);
    Launch("Plain");
    EXPECT_TRUE(QualityGlobal::IsPresetLow());
    // A new run of the app over the same store.
    Vantor::Player::Reset();
    App::SetScene(nullptr);
    // The types are registered again after the reset, as in SetUp, before the second launch.
    BundleGlobal::RegisterTypes();
    QualityGlobal::RegisterTypes();
    // These values match none of the three presets, so the launch ignores them and falls back to
    // the high one.
    PlayerPrefsUtils::SetObject(QualityGlobal::PREFS_GRAPHICS_PRESET_KEY, QualityPreset{33, 60, 2, false});
    Launch("Plain");
    EXPECT_TRUE(QualityGlobal::IsPresetHigh());
    // The developer menu's change of the reduction makes the settings custom.
    QualityGlobal::Reduce(0.5f);
    EXPECT_TRUE(QualityGlobal::IsPresetCustom());
    // The preset keeps the reduction in whole percent, so 0.5 reads as 50.
    EXPECT_EQ(QualityGlobal::CurrentPreset().reduce, 50);
    // The setter acts only on true: false neither applies the preset nor leaves it.
    QualityGlobal::IsPresetLow(false);
    EXPECT_TRUE(QualityGlobal::IsPresetCustom());
    QualityGlobal::IsPresetLow(true);
    EXPECT_TRUE(QualityGlobal::IsPresetLow());
}

TEST_F(QualityGlobalTest, WithoutTheServicePresetTestsAnswerFalseAndSettersDoNothing) {
    EXPECT_FALSE(QualityGlobal::IsPresetHigh());
    EXPECT_FALSE(QualityGlobal::IsPresetCustom());
    QualityGlobal::IsPresetHigh(true);
    EXPECT_EQ(QualityGlobal::AntiAliasing(), 0);
    // With no service launched, the setter does not write to the store either.
    EXPECT_FALSE(PlayerPrefsUtils::HasKey(QualityGlobal::PREFS_GRAPHICS_PRESET_KEY));
    // Equal asks whether any preset of the list matches, so one match is enough and an empty list
    // gives false.
    EXPECT_TRUE(QualityPreset{}.Equal({QualityPreset{}, QualityInfo::PresetLow}));
    EXPECT_FALSE(QualityPreset{}.Equal({}));
}

TEST_F(QualityGlobalTest, ReductionIsClampedAndScalesTheTargetDpi) {
    struct Case {
        float reduce;
        float factor;
        float reads;
    };
    // With a target equal to the screen's DPI the factor is 1 minus the reduction. A reduction of
    // 1.0 is held at 0.901, which leaves 0.099 and never a factor of zero; negative values and NaN
    // count as no reduction.
    for (const Case& c : {Case{1.0f, 0.099f, 0.901f}, Case{0.2f, 0.8f, 0.2f}, Case{-1.0f, 1.0f, 0.0f},
                          Case{std::numeric_limits<float>::quiet_NaN(), 1.0f, 0.0f}}) {
        QualityGlobal::Reduce(c.reduce);
        EXPECT_NEAR(Vantor::QualitySettings::resolutionScalingFixedDPIFactor(), c.factor, 1e-5f) << c.reduce;
        EXPECT_NEAR(QualityGlobal::Reduce().ToFloat(), c.reads, 1e-5f) << c.reduce;
    }
    // The level is held between 0 and 4, so 9 becomes 4 and -2 becomes 0.
    QualityGlobal::AntiAliasing(9);
    EXPECT_EQ(QualityGlobal::AntiAliasing(), 4);
    QualityGlobal::AntiAliasing(-2);
    EXPECT_EQ(QualityGlobal::AntiAliasing(), 0);
}

TEST_F(QualityGlobalTest, TargetDpiFallsBackToTheScreenUnlessUsable) {
    struct Case {
        std::optional<std::string> package;
        float target;
    };
    // Only a finite number above zero is used as the target. Spaces around it are accepted, and
    // everything else falls back to the screen's 400.
    for (const Case& c : {Case{std::nullopt, 400.0f}, Case{"", 400.0f}, Case{"dense", 400.0f}, Case{"NaN", 400.0f},
                          Case{"Infinity", 400.0f}, Case{"0", 400.0f}, Case{"-160", 400.0f}, Case{" 200.5 ", 200.5f}}) {
        Package(c.package);
        EXPECT_FLOAT_EQ(QualityGlobal::TargetDPI(), c.target) << c.package.value_or("<none>");
    }
    Package("200");
    QualityGlobal::Reduce(0.5f);
    EXPECT_FLOAT_EQ(Vantor::QualitySettings::resolutionScalingFixedDPIFactor(), 1.0f);  // 0.5 * 400 / 200
    // The current DPI is the factor times the target, 1 * 200. The reduction is read back against
    // the screen: 1 - 200 / 400 = 0.5.
    EXPECT_FLOAT_EQ(QualityGlobal::CurrentDPI(), 200.0f);
    EXPECT_NEAR(QualityGlobal::Reduce().ToFloat(), 0.5f, 1e-6f);
    // A screen without a DPI reads no reduction and keeps the factor at 1.
    Screen(0.0f);
    // The factor is first moved away from 1, so that the last check shows the setter putting it
    // back.
    Vantor::QualitySettings::SetResolutionScalingFixedDPIFactor(0.3f);
    EXPECT_FLOAT_EQ(QualityGlobal::Reduce().ToFloat(), 0.0f);
    QualityGlobal::Reduce(0.4f);
    EXPECT_FLOAT_EQ(Vantor::QualitySettings::resolutionScalingFixedDPIFactor(), 1.0f);
}

TEST_F(QualityGlobalTest, RenderStatesApplyOnlyTheFlaggedParts) {
    const Vantor::Shader* plain = Vantor::Shader::Register("Quality/Plain", {"_DepthMode", "_FaceMode"});
    const Vantor::Shader* special = Vantor::Shader::Register("Quality/Special");
    Vantor::Material a(plain);
    Render::RenderState::NewTransparent().SetState(&a);
    EXPECT_EQ(a.renderQueue(), 3000);
    // SetCount counts the property writes, so zero proves that blend, face and depth were left
    // alone.
    EXPECT_EQ(a.SetCount(), 0);  // only the queue
    using Type = Render::RenderState::RenderStateType;
    // A scoped enum has no bitwise operators, so the flags are joined as integers and cast back.
    auto all = static_cast<Type>(static_cast<int32_t>(Type::Queue) | static_cast<int32_t>(Type::Blend) |
                                 static_cast<int32_t>(Type::Face) | static_cast<int32_t>(Type::Depth));
    Vantor::Material b(plain);
    Render::RenderState::New(all, 2500).SetState(&b);
    EXPECT_EQ(b.renderQueue(), 2500);
    EXPECT_EQ(b.GetInt(Render::QuorFaceMode), 2);
    EXPECT_EQ(b.GetInt(Render::QuorSrcBlend), 5);
    EXPECT_EQ(b.GetInt(Render::QuorDstBlend), 10);
    EXPECT_EQ(b.GetInt(Render::QuorDepthMode), 1);
    // A per-shader mode of None leaves materials of that shader untouched.
    auto state = Render::RenderState::New(all, 2500);
    // The entry is matched by the material's shader and takes the place of the general flags, so
    // for this shader even the queue is not written.
    state.modes = std::vector<Render::RenderState::RenderStateShader>{
        {ShaderType("Quality/Special"), Render::RenderState::RenderStateMode()}};
    Vantor::Material c(special);
    state.SetState(&c);
    // A queue of -1 is what the material had before, as nothing was set on it.
    EXPECT_EQ(c.renderQueue(), -1);
    EXPECT_EQ(c.SetCount(), 0);
    // A null material must be accepted; the test passes if the call returns.
    state.SetState(nullptr);
}

}  // namespace
}  // namespace Quorvik::Engine
