/*
 * Checks the developer page named "Settings": a recorder collects the pages, and the tests compare
 * the texts of its headers, windows and labels. One frame must run first so that the registry has
 * its assets, and Collect must be repeated after a change, as the recorder is read for what it
 * last collected.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/Dev/DevRecorder.h"
#include "tests/Runtime/Engine/Setting/SettingTestKit.h"

namespace SettingTests {
namespace {

using Texts = std::vector<std::string>;

// Members are built in order and destroyed in reverse, so the scene goes before the capture and
// the store it runs on. SetUp runs after the scene exists but before the first frame.
class SettingGlobalDevTest : public ::testing::Test {
protected:
    void SetUp() override { Tunable::mode = SettingType::MemorySync; }

    PrefsFile prefs;
    DevCapture capture{true};
    std::unique_ptr<GlobalScene> scene = std::make_unique<GlobalScene>();
    DevRecorder recorder;
};

TEST_F(SettingGlobalDevTest, PageListsEveryAssetWithOneWindowPerField) {
    GlobalScene::Frames(1);
    ASSERT_TRUE(recorder.Collect());
    auto page = recorder.Page("Settings");
    Texts texts = DevRecorder::Texts(page);
    // Guards the iterator arithmetic below, which would run past the end of a shorter list.
    ASSERT_GE(texts.size(), 5u);
    // Own fields first, then the base class's, as the field table walks them.
    EXPECT_EQ(Texts(texts.begin(), texts.begin() + 5),
              (Texts{"---StoreSettings---", "offerRow", "progressConfig", "rewardRows", "plainValue"}));
    EXPECT_EQ(page[0].kind, "Button");
    EXPECT_FALSE(page[0].action);
    EXPECT_EQ(page[1].kind, "Window");
    auto header = std::find(texts.begin(), texts.end(), "---ProgressSettings---");
    ASSERT_NE(header, texts.end());
    EXPECT_EQ(Texts(header, header + 4),
              (Texts{"---ProgressSettings---", "progressConfig", "rewardRows", "plainValue"}));
}

TEST_F(SettingGlobalDevTest, WindowOfAFreshFieldShowsItsCodesModeAndBuiltSource) {
    GlobalScene::Frames(1);
    ASSERT_TRUE(recorder.Collect());
    const Texts labels = recorder.WindowTexts("Settings", "offerRow");
    // The global code joins asset and field in snake case, StoreSettings and offerRow giving
    // store_settings.offer_row; the local code comes from the payload's type name, Level2Setup
    // giving level_2_setup. Both JSON texts match because the run-time value starts as a copy of
    // the built one.
    EXPECT_EQ(labels, (Texts{"Code-Global\nstore_settings.offer_row", "Code-Local\nlevel_2_setup",
                             "Type=MemorySync", "Sync=False", "Prefs=False", "---Built---",
                             "{\"level\":8,\"name\":\"offer\"}", "------", "Source<>-Priority<0>", "------",
                             "---Runtime---", "{\"level\":8,\"name\":\"offer\"}", "------",
                             "0:Source<Built>-Priority<0>"}));
    for (const auto& element : recorder.Window("Settings", "offerRow")) EXPECT_EQ(element.kind, "Label");
}

TEST_F(SettingGlobalDevTest, AcceptedImportsAppearAsRuntimeSources) {
    GlobalScene::Frames(1);
    SettingGlobal::FetchBundles(std::make_shared<FixedBundle>(
        "Remote", 7, std::vector<std::pair<std::string, std::string>>{
                         {"progress_settings_progress_config_json", "{\"level\":9}"}}));
    ASSERT_TRUE(recorder.Collect());
    // StoreSettings' field comes first and shares the code.
    const Texts labels = recorder.WindowTexts("Settings", "progressConfig");
    ASSERT_GE(labels.size(), 2u);
    // Label 11 is the run-time JSON, right after the Runtime heading. The import named only level,
    // so "store" remains from the built value.
    EXPECT_EQ(labels[11], "{\"level\":9,\"name\":\"store\",\"speed\":0}");
    EXPECT_EQ(labels.back(), "1:Source<Remote>-Priority<7>");
}

TEST_F(SettingGlobalDevTest, PageGoesWithTheRegistry) {
    GlobalScene::Frames(1);
    ASSERT_TRUE(recorder.Collect());
    // Without this check the final loop would also pass if the page had never been there.
    EXPECT_NE(std::find(recorder.Pages().begin(), recorder.Pages().end(), "Settings"), recorder.Pages().end());
    Vantor::Object::DestroyImmediate(SettingGlobal::Instance()->sceneObject());
    recorder.Collect();
    for (const auto& page : recorder.Pages()) EXPECT_NE(page, "Settings");
}

}  // namespace
}  // namespace SettingTests
