/*
 * Checks the authoring side of bundles: turning typed setting values into raw key and JSON fields,
 * and the editor lookups, which find nothing in a running app. EditorBundle lists its members in a
 * reflection table, and OnEditorSerialize uses this to reach the values and rebuild the inherited
 * fields from them. Types have to be registered before a bundle is serialized, so the fixture does
 * it ahead of each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/App/Reflection/ReflectionTable.h"
#include "Runtime/Engine/Bundle/BundleAsset.h"
#include "Runtime/Engine/Bundle/BundleGlobal.h"
#include "tests/Runtime/Engine/Setting/SettingTestKit.h"

namespace SettingTests {
namespace {

// A bundle kind that declares typed setting values and keeps them as raw fields.
class EditorBundle : public BundleAsset {
public:
    std::shared_ptr<Tunable> progress;
    // Stays null in these tests, to show that an empty holder gives no field instead of an empty
    // one.
    std::shared_ptr<Tunable> missing;
    std::vector<std::shared_ptr<SettingValue>> extras;
    // A plain number, not a setting value. It is in the reflection table too, so its absence from
    // the result shows that serialization selects by kind.
    int32_t count = 3;

    // Makes the members reachable without knowing the class. A setting value held in a member that
    // is not listed here would be out of reach for serialization through the table.
    static void ReflectionFields(ReflectionTable<EditorBundle>& table) {
        table.Public("progress", &EditorBundle::progress);
        table.Public("missing", &EditorBundle::missing);
        table.Public("extras", &EditorBundle::extras);
        table.Public("count", &EditorBundle::count);
    }
};

class BundleEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTypes();
        // The base goes first because the next line names it as the base of EditorBundle.
        BundleAsset::Register();
        ReflectionTable<EditorBundle>::Register<BundleAsset>("EditorBundle", "Tests.EditorBundle");
    }
};

// Held values first, then the elements of lists; empty ones skipped; earlier fields replaced.
TEST_F(BundleEditorTest, EditorSerializeKeepsEachHeldSettingValueUnderItsCode) {
    EditorBundle bundle;
    bundle.fields.push_back({"stale", "x"});
    bundle.progress = std::make_shared<Tunable>();
    bundle.progress->level = 4;
    bundle.progress->name = "p";
    auto row = std::make_shared<Row>();
    row->level = 9;
    row->name = "r";
    // The null stands between two values, so the test also shows that the walk goes on after an
    // empty element.
    bundle.extras = {row, nullptr, std::make_shared<Plain>()};
    bundle.OnEditorSerialize();
    std::vector<std::pair<std::string, std::string>> fields;
    // Copies the fields into pairs so that the whole list, order included, can be compared at
    // once.
    for (const auto& field : bundle.fields) fields.emplace_back(field.key, field.value);
    // The keys are the codes of the values and not the names of the members: the value held in
    // progress is stored under a longer key, and the row in extras under "level_2_setup". Members
    // that were not set are written too, as "speed":0 shows.
    EXPECT_EQ(fields, (std::vector<std::pair<std::string, std::string>>{
                          {"progress_settings_progress_config_json", R"({"level":4,"name":"p","speed":0})"},
                          {"level_2_setup", R"({"level":9,"name":"r"})"},
                          {"quorvik_engine_tutorial_settings_gui", R"({"count":0})"},
                      }));
    // The raw fields read back as the bundle's plain values.
    std::string value;
    ASSERT_TRUE(bundle.Try("level_2_setup", value));
    EXPECT_EQ(value, R"({"level":9,"name":"r"})");
    // A bundle kind that holds nothing ends with no fields.
    BundleAsset plain;
    plain.fields.push_back({"stale", "x"});
    plain.OnEditorSerialize();
    EXPECT_TRUE(plain.fields.empty());
}

// Outside the authoring tools every editor lookup finds nothing.
TEST_F(BundleEditorTest, EditorLookupsFindNothingInARunningApp) {
    // Starts with some text, so the empty string afterwards proves that a miss clears the output
    // and doesn't just leave it alone.
    std::string value = "x";
    EXPECT_FALSE(BundleGlobal::ResolveEditor("key", value));
    EXPECT_EQ(value, "");
    value = "x";
    EXPECT_FALSE(BundleGlobal::ResolveEditor("key", "Android", value));
    EXPECT_EQ(value, "");
    // Starts with a real bundle for the same reason: the failed lookup has to reset the pointer,
    // or a caller could go on with an old asset.
    auto asset = std::make_shared<EditorBundle>();
    EXPECT_FALSE(BundleGlobal::ResolveEditor<EditorBundle>(asset));
    EXPECT_EQ(asset, nullptr);
    asset = std::make_shared<EditorBundle>();
    EXPECT_FALSE(BundleGlobal::ResolveEditor<EditorBundle>("IPhonePlayer", asset));
    EXPECT_EQ(asset, nullptr);
    EXPECT_TRUE(BundleGlobal::ResolveEditor().empty());
    // The lists are empty for the base kind as well, so the empty result for EditorBundle is not
    // due to its being a narrower type.
    EXPECT_TRUE(BundleGlobal::AssetsEditor<BundleAsset>().empty());
    EXPECT_TRUE(BundleGlobal::AssetsEditor<EditorBundle>().empty());
}

}  // namespace
}  // namespace SettingTests
