/*
 * Tests how a settings asset gets its values: first the built ones from its file, then runtime
 * ones imported from bundles, configurations and sheets. The fixture loads a ProgressSettings
 * asset and captures the log, because the exact line written for an import step is part of what is
 * checked. Tests import through the asset, read back with SettingsValue, and compare the captured
 * lines. Fields are addressed by a local and a global code, and several tests turn on which of the
 * two is found or accepted.
 */
#include <gtest/gtest.h>

#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/Setting/FakeSheet.h"
#include "tests/Runtime/Engine/Setting/SettingTestKit.h"

namespace SettingTests {
namespace {

using CodeType = SettingAsset::CodeType;

// The capture is a member, so it is already in place when SetUp loads the asset, and it collects
// lines for the length of one test.
class SettingAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTypes();
        // The mode is static and outlives a test, so it is set both here and in TearDown;
        // otherwise the retain mode chosen by one test would change the imports of the next.
        Tunable::mode = SettingType::MemorySync;
        Vantor::Resources::SetRoot(Fixtures() + "/Resources");
        // Unloading before loading makes the test start from the values in the file, not from an
        // asset that an earlier test imported into.
        Vantor::Resources::UnloadAll();
        asset = Vantor::Resources::Load<ProgressSettings>("Settings/ProgressSettings");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use asset
        // without checking it for null.
        ASSERT_TRUE(asset);
    }
    void TearDown() override {
        Tunable::mode = SettingType::MemorySync;
        Vantor::Resources::UnloadAll();
    }
    // What the import logged, without time and type.
    std::vector<std::string> Logged() {
        // Lines may still be queued for the main thread; draining runs that queue first, so the
        // capture is complete when read. The result holds everything logged so far in the test,
        // not just what is new since the last call.
        Vantor::MainThread::Drain();
        return capture.Texts();
    }

    PrefsFile prefs;
    DevCapture capture;
    std::shared_ptr<ProgressSettings> asset;
};

// Reads ValueBuilt rather than SettingsValue, so it sees what the file supplied, with no import
// involved.
TEST_F(SettingAssetTest, AssetFileFillsTheBuiltValuesOfItsFields) {
    EXPECT_EQ(asset->SettingsType(), "ProgressSettings");
    EXPECT_EQ(asset->SettingsName(), "progress_settings");
    EXPECT_EQ(asset->progressConfig.ValueBuilt().name, "built");
    EXPECT_EQ(asset->progressConfig.ValueBuilt().speed, 1.25f);
    EXPECT_EQ(asset->progressConfig.SourceBuilt(), (SettingFetch::Source{"Sheet", 5, 0}));
    ASSERT_EQ(asset->rewardRows.ValueBuilt().size(), 2u);
    EXPECT_EQ(asset->rewardRows.ValueBuilt()[1].name, "r2");
    EXPECT_EQ(asset->plainValue.ValueBuilt().count, 4);
    // A file whose field data does not read is not an asset at all.
    EXPECT_FALSE(Vantor::Resources::Load<ProgressSettings>("Settings/Broken"));
}

// StoreSettings lists its own offerRow ahead of the fields shared with ProgressSettings. The local
// code stays the same in whichever asset holds the field, while the global code is built from the
// holder's name and the field's, as in store_settings.reward_rows. Local codes need not be unique:
// offerRow and rewardRows both use level_2_setup.
TEST_F(SettingAssetTest, FieldTableListsOwnMembersFirstWithBothCodes) {
    auto store = Vantor::Resources::Load<StoreSettings>("Settings/StoreSettings");
    ASSERT_TRUE(store);
    std::vector<std::tuple<std::string, std::string, std::string>> table;
    // The codes are copied into plain tuples so that the whole table, order included, is checked
    // by one comparison.
    for (const auto& [field, codes] : store->SettingsFields()) table.emplace_back(codes.name, codes.local, codes.global);
    EXPECT_EQ(table, (std::vector<std::tuple<std::string, std::string, std::string>>{
                         {"offerRow", "level_2_setup", "store_settings.offer_row"},
                         {"progressConfig", "progress_settings_progress_config_json", "store_settings.progress_config"},
                         {"rewardRows", "level_2_setup", "store_settings.reward_rows"},
                         {"plainValue", "quorvik_engine_tutorial_settings_gui", "store_settings.plain_value"},
                     }));
    EXPECT_EQ(store->offerRow.ValueBuilt().name, "offer");
    SettingValue::Object<Tunable> stranger;
    // A field that is not a member of the asset has no global code there, so the local code of its
    // payload type is returned even though Global was asked for.
    EXPECT_EQ(store->SettingsCode(stranger, CodeType::Global), "progress_settings_progress_config_json");
    std::string code = "x";
    // 2 is outside the known code types. The lookup reports failure and also empties the output,
    // so the "x" put in beforehand does not survive as a code.
    EXPECT_FALSE(store->SettingsCode(store->offerRow, static_cast<CodeType>(2), code));
    EXPECT_EQ(code, "");
}

// Both codes are applied to the same field, one after the other. The local text sets level 10 and
// name local; the global text has only a name, so it replaces that and leaves level at 10.
// Importing therefore merges into the current value, and the order decides who wins.
TEST_F(SettingAssetTest, BundleImportTakesTheLocalThenTheGlobalCodeAndLogsEachAcceptedStep) {
    FixedBundle bundle("FirebaseBundle", 101,
                       {{"progress_settings_progress_config_json", "{\"level\":10,\"name\":\"local\"}"},
                        {"progress_settings.progress_config", "{\"name\":\"global\"}"},
                        {"level_2_setup", "[{\"level\":7,\"name\":\"row\"}]"},
                        {"quorvik_engine_tutorial_settings_gui", "{\"count\":99}"}});
    asset->ImportBundle(bundle);
    const Tunable& value = asset->SettingsValue(asset->progressConfig);
    EXPECT_EQ(value.level, 10);
    EXPECT_EQ(value.name, "global");
    // The imported array replaces the list: the two built rows give way to the single one from the
    // bundle.
    ASSERT_EQ(asset->SettingsValue(asset->rewardRows).size(), 1u);
    EXPECT_EQ(asset->SettingsValue(asset->plainValue).count, 4);  // no bundle interface: never imported
    // Three steps are accepted, so three lines appear, in the order the fields and codes were
    // tried. The row list has only its local code in this bundle, and the absent global one leaves
    // no line.
    EXPECT_EQ(Logged(), (std::vector<std::string>{
                            "[ProgressSettings]:<IMPORT><FirebaseBundle(101)>=runtime-bundle-json-object="
                            "<progress_settings_progress_config_json>=<progress_settings_progress_config_json>"
                            "+<progress_settings>",
                            "[ProgressSettings]:<IMPORT><FirebaseBundle(101)>=runtime-bundle-json-object="
                            "<progress_settings.progress_config>=<progress_settings.progress_config>+<progress_settings>",
                            "[ProgressSettings]:<IMPORT><FirebaseBundle(101)>=runtime-bundle-json-array="
                            "<level_2_setup>=<level_2_setup>+<progress_settings>",
                        }));
}

// In retain mode the value from the local code stays, and the global text, though present in the
// bundle, is not applied.
TEST_F(SettingAssetTest, RetainModeRefusesTheGlobalCodeSilently) {
    Tunable::mode = SettingType::MemoryRetain;
    FixedBundle bundle("B", 101,
                       {{"progress_settings_progress_config_json", "{\"name\":\"local\"}"},
                        {"progress_settings.progress_config", "{\"name\":\"global\"}"}});
    asset->ImportBundle(bundle);
    EXPECT_EQ(asset->SettingsValue(asset->progressConfig).name, "local");
    // The one line belongs to the local step; the refusal leaves neither an import line nor a
    // warning.
    EXPECT_EQ(Logged().size(), 1u);
}

// Here the caller names the bundle key, so key and field code differ and the log shows both, key
// first.
TEST_F(SettingAssetTest, KeyedImportLogsKeyAndCodeAndAFailedParseWarnsAndChangesNothing) {
    FixedBundle remote("FirebaseServer", 1001, {{"progress_config", "{\"level\":55}"}, {"rows", "[{\"name\":\"fail\"}]"}});
    asset->ImportBundleJson(remote, "progress_config", *asset, asset->progressConfig, CodeType::Local);
    // Without an owner or a code type the field's local code is logged, here level_2_setup. The
    // key is found but its list is refused, which gives a warning.
    asset->ImportBundleJson(remote, "rows", asset->rewardRows);
    // A key that is not in the bundle is no failure: it is skipped without a line, which is why
    // three calls leave two lines.
    asset->ImportBundleJson(remote, "absent", asset->rewardRows);
    EXPECT_EQ(asset->SettingsValue(asset->progressConfig).level, 55);
    EXPECT_EQ(asset->rewardRows.ValueRuntime().size(), 2u);  // the failed list import left the copy of built
    EXPECT_EQ(asset->SettingsValue(asset->rewardRows)[0].name, "r1");
    // The runtime list exists after the failed import but does not count as synced, so reading the
    // setting still gives the built row r1.
    EXPECT_FALSE(asset->rewardRows.SyncRuntime());
    const auto logged = Logged();
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0],
              "[ProgressSettings]:<IMPORT><FirebaseServer(1001)>=runtime-bundle-json-object=<progress_config>="
              "<progress_settings_progress_config_json>+<progress_settings>");
    EXPECT_EQ(logged[1],
              "[ProgressSettings]:<ISSUE><FirebaseServer(1001)>=runtime-bundle-json-array=<rows>=<level_2_setup>"
              "+<progress_settings>");
}

// An asset importing a field of another asset: the line names the asset the field belongs to,
// once for each kind of step.
TEST_F(SettingAssetTest, ImportIntoAnotherAssetLogsThatAsset) {
    auto store = Vantor::Resources::Load<StoreSettings>("Settings/StoreSettings");
    ASSERT_TRUE(store);
    FixedBundle remote("FirebaseServer", 1001, {{"progress_config", "{\"level\":5}"}});
    // The call goes through store, but the owner passed in is asset, and the global code is looked
    // up there: progress_settings.progress_config, not a store_settings one.
    store->ImportBundleJson(remote, "progress_config", *asset, asset->progressConfig, CodeType::Global);
    FakeSheet sheet("Sheets", 7, {{"level_2_setup", {{"1", "a"}}}});
    store->ImportSheetTableAsLine(sheet, SettingAsset::Key("", ""), *asset, asset->rewardRows, CodeType::Local);
    // Reading with the same code type that the import used returns the imported level.
    EXPECT_EQ(asset->SettingsValue(asset->progressConfig, CodeType::Global).level, 5);
    EXPECT_EQ(Logged(), (std::vector<std::string>{
                            "[ProgressSettings]:<IMPORT><FirebaseServer(1001)>=runtime-bundle-json-object="
                            "<progress_config>=<progress_settings.progress_config>+<progress_settings>",
                            "[ProgressSettings]:<IMPORT><Sheets(7)>=runtime-sheet-table-line-array="
                            "<level_2_setup>=<level_2_setup>+<progress_settings>",
                        }));
}

// Hands out external values as std::any, which can be opened only as the exact type stored. The
// literal is therefore 4.5f, since 4.5 would be a double, and the text is wrapped in std::string,
// since a bare literal would be stored as a const char pointer. For other keys external is left
// untouched.
class Config : public ISettingConfig {
public:
    std::string SourceConfig() const override { return "PelvaneManager"; }
    int32_t PriorityConfig() const override { return 2001; }
    bool TryConfigExternal(const std::string& key, std::any& external) const override {
        if (key == "speed") external = 4.5f;
        else if (key == "count") external = std::string("many");
        else return false;
        return true;
    }
};

// The template argument states the type expected in the configuration, and a parser built from the
// value then writes it into the payload.
TEST_F(SettingAssetTest, TypedConfigImportParsesObjectsOfItsTypeOnly) {
    Config config;
    auto speed = [](const float& value) {
        // The value is captured by copy, because the returned function may run after the reference
        // passed in has ended.
        return std::function<bool(Tunable&)>([value](Tunable& payload) {
            payload.speed = value;
            return true;
        });
    };
    asset->ImportConfigExternal<float>(config, "speed", asset->progressConfig, speed);
    // The text under count cannot be read as a float, so the step is skipped: speed stays 4.5 and
    // no line is logged.
    asset->ImportConfigExternal<float>(config, "count", asset->progressConfig, speed);  // holds a text: nothing
    auto rows = [](const std::string& value) {
        return std::function<bool(std::vector<Row>&)>([value](std::vector<Row>& list) {
            // Starts over with one default row, so rows already in the list do not mix with the
            // imported one.
            list.assign(1, Row());
            list[0].name = value;
            return true;
        });
    };
    // This form takes the code as text instead of a code type; the value is then found when
    // reading with Global, as the text equals the field's global code.
    asset->ImportConfigExternal<std::string>(config, "count", *asset, asset->rewardRows,
                                             std::string("progress_settings.reward_rows"), rows);
    EXPECT_EQ(asset->SettingsValue(asset->progressConfig).speed, 4.5f);
    EXPECT_EQ(asset->SettingsValue(asset->rewardRows, CodeType::Global)[0].name, "many");
    EXPECT_EQ(Logged(), (std::vector<std::string>{
                            "[ProgressSettings]:<IMPORT><PelvaneManager(2001)>=runtime-config-external-object=<speed>:"
                            "<progress_settings_progress_config_json>+<progress_settings>",
                            "[ProgressSettings]:<IMPORT><PelvaneManager(2001)>=runtime-config-external-array=<count>:"
                            "<progress_settings.reward_rows>+<progress_settings>",
                        }));
}

// Runs one import per case on a newly loaded asset and expects exactly one line from it. The cases
// cover object and array fields, local and global codes, and the warning for a list that is
// refused.
TEST_F(SettingAssetTest, ImportLogLineOfEveryStepKind) {
    struct Case {
        const char* name;
        std::function<void(ProgressSettings&)> import;
        std::string line;
    };
    // The lambdas in the table capture these sources by reference, so they are declared before it
    // and live until the loop ends.
    const FixedBundle remote("FirebaseServer", 1001,
                             {{"progress_config", "{\"level\":1}"}, {"rows", "[{\"level\":2}]"}, {"badrows", "[{\"name\":\"fail\"}]"}});
    const Config config;
    FakeSheet sheet("Sheets", 7, {{"top", {{"1", "a"}}}});
    const auto speed = [](const float& value) {
        return std::function<bool(Tunable&)>([value](Tunable& payload) {
            payload.speed = value;
            return true;
        });
    };
    // Sheet steps called without a key log the field code twice, while bundle steps log the
    // caller's key and then the code. Configuration lines put a colon between key and code where
    // the others have an equals sign.
    const Case cases[] = {
        {"bundle object", [&](ProgressSettings& a) { a.ImportBundleJson(remote, "progress_config", a, a.progressConfig, CodeType::Local); },
         "[ProgressSettings]:<IMPORT><FirebaseServer(1001)>=runtime-bundle-json-object=<progress_config>="
         "<progress_settings_progress_config_json>+<progress_settings>"},
        {"bundle array, global code", [&](ProgressSettings& a) { a.ImportBundleJson(remote, "rows", a, a.rewardRows, CodeType::Global); },
         "[ProgressSettings]:<IMPORT><FirebaseServer(1001)>=runtime-bundle-json-array=<rows>="
         "<progress_settings.reward_rows>+<progress_settings>"},
        {"failed parse", [&](ProgressSettings& a) { a.ImportBundleJson(remote, "badrows", a.rewardRows); },
         "[ProgressSettings]:<ISSUE><FirebaseServer(1001)>=runtime-bundle-json-array=<badrows>=<level_2_setup>"
         "+<progress_settings>"},
        {"configuration", [&](ProgressSettings& a) { a.ImportConfigExternal<float>(config, "speed", a, a.progressConfig, speed); },
         "[ProgressSettings]:<IMPORT><PelvaneManager(2001)>=runtime-config-external-object=<speed>:"
         "<progress_settings_progress_config_json>+<progress_settings>"},
        {"sheet lines", [&](ProgressSettings& a) { a.ImportSheetTableAsLine(sheet, a.rewardRows, CodeType::Local); },
         "[ProgressSettings]:<IMPORT><Sheets(7)>=runtime-sheet-table-line-array=<level_2_setup>=<level_2_setup>"
         "+<progress_settings>"},
        {"sheet tables", [&](ProgressSettings& a) { a.ImportSheetTableAsArray(sheet, a.rewardRows, CodeType::Global); },
         "[ProgressSettings]:<IMPORT><Sheets(7)>=runtime-sheet-table-array-array=<progress_settings.reward_rows>="
         "<progress_settings.reward_rows>+<progress_settings>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a new asset per case, values imported by one case would still be there for the
        // next.
        Vantor::Resources::UnloadAll();
        auto fresh = Vantor::Resources::Load<ProgressSettings>("Settings/ProgressSettings");
        ASSERT_TRUE(fresh);
        // The capture is not emptied between cases, so the check is on growth by one and on the
        // last line.
        const std::size_t before = Logged().size();
        c.import(*fresh);
        const auto logged = Logged();
        ASSERT_EQ(logged.size(), before + 1);
        EXPECT_EQ(logged.back(), c.line);
    }
}

// The path to the rows is the group named after the settings, then the header named after the
// field code. The rows x and zero lie at the two levels above as decoys, and neither shows up in
// the result.
TEST_F(SettingAssetTest, SheetImportReadsTheGroupOfTheSettingsAndThePartOfTheCode) {
    FakeSheet sheet("Sheets", 7, {{"top", {{"x"}}}});
    auto group = sheet.Group("progress_settings", {{"all", {{"0", "zero"}}}});
    // Part a has two lines and part b one, so the two forms can be told apart: the line form
    // yields three rows, the table form two.
    group->Header("level_2_setup", {{"a", {{"1", "one"}, {"2", "two"}}}, {"b", {{"3", "three"}}}});
    asset->ImportSheet(sheet);
    // The line form gave one row per line; the table form, run after it, one row per part.
    const auto& rows = asset->SettingsValue(asset->rewardRows);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].level, 2);
    // In the table form the name comes from the first line of the part, so "two" is not seen, and
    // head carries the part's name.
    EXPECT_EQ(rows[0].name, "one");
    EXPECT_EQ(rows[1].name, "three");
    EXPECT_EQ(rows[1].head, "b");
    // The global code finds no part of its name, so only the local code's steps log.
    EXPECT_EQ(Logged(), (std::vector<std::string>{
                            "[ProgressSettings]:<IMPORT><Sheets(7)>=runtime-sheet-table-line-array=<level_2_setup>="
                            "<level_2_setup>+<progress_settings>",
                            "[ProgressSettings]:<IMPORT><Sheets(7)>=runtime-sheet-table-array-array=<level_2_setup>="
                            "<level_2_setup>+<progress_settings>",
                        }));
}

// Finding the group is not enough: without a header for the field's code, the group's own rows are
// not used in its place.
TEST_F(SettingAssetTest, SheetWithoutTheFieldsPartImportsNothing) {
    FakeSheet sheet("Sheets", 7, {{"top", {{"x"}}}});
    sheet.Group("progress_settings", {{"all", {{"0", "zero"}}}});
    asset->ImportSheet(sheet);
    FakeSheet other("Sheets", 7, {{"top", {{"1", "x"}}}});
    // The same holds for a key given by the caller: with nothing under missing, the sheet's top
    // rows are not taken instead.
    asset->ImportSheetTableAsLine(other, SettingAsset::Key("missing", ""), asset->rewardRows);
    EXPECT_FALSE(asset->rewardRows.SyncRuntime());
    // A payload class without the sheet interfaces is never filled from sheets.
    asset->ImportSheetTableAsLine(other, *asset, asset->progressConfig, CodeType::Local);
    EXPECT_FALSE(asset->progressConfig.SyncRuntime());
    // A missing part and an unsuitable payload class are both passed over without a line, not even
    // a warning.
    EXPECT_TRUE(Logged().empty());
}

}  // namespace
}  // namespace SettingTests
