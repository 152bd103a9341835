/*
 * Tests the developer menu of BundleGlobal by reading and clicking its recorded entries. Launch
 * builds the scene with the import switch set, runs one frame and collects the menu, and the tests
 * then look at pages, windows, popups and the captured log. Imports run over several frames, so
 * the tests step the scene between a click and the final checks.
 */
#include "Runtime/Engine/Bundle/BundleGlobal.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Runtime/Engine/App/AppInfo.h"
#include "Vantor/Device/Device.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/Dev/DevRecorder.h"
#include "tests/Runtime/Engine/Setting/SettingTestKit.h"

namespace SettingTests {
namespace {

using Texts = std::vector<std::string>;

class BundleGlobalDevTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tunable::mode = SettingType::MemorySync;
        // Version and identifier decide which bundles fit, so they are fixed here before a scene
        // exists.
        auto profile = Vantor::DeviceProfile::Defaults();
        profile.version = "1.5";
        profile.identifier = "com.other";
        Vantor::Device::SetProfile(profile);
        App::SetPlatform(App::AppPlatform(true, false, true, false, "LinuxPlayer"));
        // Has to follow SetPlatform, because the info is built from the platform that is current
        // at this moment.
        App::SetInfo(App::AppInfo(App::Platform()));
    }
    void TearDown() override {
        // The scene goes first, so it is taken down under the same profile and app info it ran
        // with.
        scene.reset();
        Vantor::Device::SetProfile(Vantor::DeviceProfile::Defaults());
        App::SetInfo(App::AppInfo());
    }
    void Launch(bool importBundles) {
        // The switch is static and is set before the scene is constructed, so that the service
        // starts with it.
        GlobalScene::importBundles = importBundles;
        scene = std::make_unique<GlobalScene>();
        GlobalScene::Frames(1);
        ASSERT_TRUE(recorder.Collect());
    }
    Texts Logged() {
        // Log lines may still be queued on the main thread. Draining them first keeps a check from
        // missing a line that was already written.
        Vantor::MainThread::Drain();
        return capture.Texts();
    }
    bool Logged(const std::string& line) {
        auto logged = Logged();
        return std::find(logged.begin(), logged.end(), line) != logged.end();
    }

    // Members are built in this order and destroyed in reverse, so the preferences and the log
    // capture exist before the scene and outlive it.
    PrefsFile prefs;
    DevCapture capture{true};
    std::unique_ptr<GlobalScene> scene;
    DevRecorder recorder;
};

TEST_F(BundleGlobalDevTest, PageShowsTheSwitchTheForcedImportAndEveryBundle) {
    for (bool importBundles : {false, true}) {
        Launch(importBundles);
        auto page = recorder.Page("Bundle");
        EXPECT_EQ(DevRecorder::Texts(page),
                  (Texts{importBundles ? "Import=True" : "Import=False", "Force Fetch <ALL>", "a_generic", "b_v10_20",
                         "c_v12", "d_v20", "e_zero", "f_package", "g_android", "h_mixed", "i_progress"}));
        // Eleven entries: the switch, the forced import and nine bundles. The size is asserted
        // before the page is indexed below.
        ASSERT_EQ(page.size(), 11u);
        // The switch is shown as text without an action, while the entry after it can be clicked.
        EXPECT_FALSE(page[0].action);
        EXPECT_TRUE(page[1].action);
        EXPECT_EQ(page[2].kind, "Window");
        // Drops the scene before the next round. Otherwise Launch would construct the second scene
        // while the first was still alive, since the old one is released only on assignment.
        scene.reset();
    }
}

TEST_F(BundleGlobalDevTest, BundleWindowListsItsSourceAndEveryKeyThatReads) {
    Launch(false);
    auto window = recorder.Window("Bundle", "h_mixed");
    // Four heading entries are followed by four pairs of key and value, twelve in all. The key k2
    // comes twice because the bundle holds it both as a plain and as a JSON value, and both rows
    // show "plain" since a lookup prefers the plain one.
    EXPECT_EQ(DevRecorder::Texts(window),
              (Texts{"Source=h_mixed", "Priority=101", "Force Fetch", "---CONTENT---", "k2", "plain", "k2", "plain",
                     "redirect_config", "{\"A\":\"B\"}", "k3", "coded"}));
    ASSERT_EQ(window.size(), 12u);
    EXPECT_EQ(window[4].kind, "Button");
    EXPECT_EQ(window[5].kind, "Label");
    // Clicking a key writes its value to the log, which is checked on the next line.
    ASSERT_TRUE(recorder.Click("Bundle", "h_mixed", "redirect_config"));
    EXPECT_TRUE(Logged("[BundleGlobal]:redirect_config:<{\"A\":\"B\"}>"));
}

TEST_F(BundleGlobalDevTest, ForceFetchOfOneBundleWaitsInAPopupUntilItsImportEnds) {
    Launch(false);
    ProgressSettings* asset = SettingGlobal::As<ProgressSettings>();
    ASSERT_NE(asset, nullptr);
    ASSERT_TRUE(recorder.Click("Bundle", "i_progress", "Force Fetch"));
    // The new level is there straight after the click, before a frame has run. The popup is what
    // takes longer.
    EXPECT_EQ(asset->SettingsValue(asset->progressConfig).level, 64);
    EXPECT_TRUE(Logged("[BundleGlobal]:i_progress"));
    auto shown = Dev::Menu()->PopupRaw();
    ASSERT_TRUE(shown.message);
    EXPECT_EQ(*shown.message, "WAIT....");
    // The popup is polled: its close function answers false while the import is going on and true
    // once it has ended.
    EXPECT_FALSE(shown.close());
    GlobalScene::Frames(2);
    EXPECT_TRUE(shown.close());
}

TEST_F(BundleGlobalDevTest, ForceFetchAllImportsEveryWinningBundleWithTheSwitchOff) {
    Launch(false);
    ProgressSettings* asset = SettingGlobal::As<ProgressSettings>();
    ASSERT_NE(asset, nullptr);
    ASSERT_TRUE(recorder.Click("Bundle", "Force Fetch <ALL>"));
    auto shown = Dev::Menu()->PopupRaw();
    ASSERT_TRUE(shown.close);
    EXPECT_FALSE(shown.close());
    // Four bundles are imported, one a frame, so six frames leave some room for the end of the
    // routine.
    GlobalScene::Frames(6);
    EXPECT_TRUE(shown.close());
    EXPECT_EQ(asset->SettingsValue(asset->progressConfig).level, 64);
    // The winners are those that supply at least one key for this version and package. The other
    // five bundles are not imported.
    for (const char* source : {"c_v12", "b_v10_20", "h_mixed", "i_progress"})
        EXPECT_TRUE(Logged(std::string("[BundleGlobal]:") + source)) << source;
}

TEST_F(BundleGlobalDevTest, ForceFetchStoppedWithTheServiceStillClosesItsPopup) {
    Launch(false);
    ASSERT_TRUE(recorder.Click("Bundle", "Force Fetch <ALL>"));
    auto shown = Dev::Menu()->PopupRaw();
    ASSERT_TRUE(shown.close);
    // Takes the service away in the middle of the import, so its routine can't reach its normal
    // end. The popup still has to learn that the wait is over, or it would stay open.
    Vantor::Object::DestroyImmediate(BundleGlobal::Instance()->sceneObject());
    GlobalScene::Frames(1);
    EXPECT_TRUE(shown.close());
    // Collects the menu again, because the recorder still holds the pages from before the service
    // was removed.
    recorder.Collect();
    for (const auto& page : recorder.Pages()) EXPECT_NE(page, "Bundle");
}

}  // namespace
}  // namespace SettingTests
