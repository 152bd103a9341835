/*
 * Checks how setting payloads get their storage code and how they are filled from bundle JSON,
 * table lines, whole tables and the list codec. The fixture registers the payload types before
 * each test, because a code is derived from the registered name. The list imports are called on
 * the shared refer row, while their results go into the vector passed in. Several tests seed that
 * vector with old elements to show what survives a refused entry.
 */
#include <gtest/gtest.h>

#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/Setting/SettingTestKit.h"

namespace SettingTests {
namespace {

// Has JSON fields but supplies no type name, which is the case that must yield an empty code.
struct Unregistered : SettingValue {
    static void JsonFields(JsonAttribute::Table<Unregistered>&) {}
};

// A persisted payload that names itself as the game's classes do.
struct Named : SettingValue, SettingAsset::ImportBundleJsonOf<Named> {
    // The code is derived from this string, with the dots and the plus sign turned into
    // underscores, so changing it moves the stored records to another key.
    static constexpr const char* FullTypeName = "Quorvik.Engine.LevelSettings+StarConfig";
    int32_t level = 0;
    SettingType Type() const override { return SettingType::PrefsSync; }
    static void JsonFields(JsonAttribute::Table<Named>& table) { table.Json("level", &Named::level); }
};

class SettingValueTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterTypes(); }
    // Receiver for the list imports; the array tests check the vectors they pass, not this row.
    Row refer;
};

TEST_F(SettingValueTest, CodeIsTheSnakeCaseOfTheRegisteredFullName) {
    EXPECT_EQ(Tunable().Code(), "progress_settings_progress_config_json");
    EXPECT_EQ(Plain().Code(), "quorvik_engine_tutorial_settings_gui");
    EXPECT_EQ(Row().Code(), "level_2_setup");
    // A class that never named itself has no code at all: the compiler's name never becomes a key.
    DevCapture capture;
    EXPECT_EQ(Unregistered().Code(), "");
    const auto texts = capture.Texts();
    ASSERT_EQ(texts.size(), 1u);
    // Only the start of the text is compared, since the part after the bracket names the class in
    // a form that may differ between compilers.
    EXPECT_EQ(texts[0].rfind("[SettingValue]:Check logic, payload class without a registered name:<", 0), 0u);
}

// A field registers its payload class by the name the class gives, so the stored keys are the
// same in every build: the persisted record of each field sits under exactly these keys.
TEST_F(SettingValueTest, StoredKeysComeFromTheDeclaredNames) {
    // Declared before the field, so it is destroyed after it.
    PrefsFile prefs;
    SettingValue::Object<Named> field;
    EXPECT_EQ(field.ReferCode(), "quorvik_engine_level_settings_star_config");
    ASSERT_TRUE(field.ImportRuntimeBundleJsonAsObject("{\"level\":3}"));
    ASSERT_TRUE(field.TryRuntime(field.ReferCode(), 1, "test"));
    // A code given by the caller becomes the key as it is: the dot stays and no snake case is
    // applied.
    ASSERT_TRUE(field.TryRuntime("level_settings.star_config", 1, "test"));
    EXPECT_TRUE(Vantor::Prefs::HasKey("quorvik_engine_level_settings_star_config"));
    EXPECT_TRUE(Vantor::Prefs::HasKey("level_settings.star_config"));
}

TEST_F(SettingValueTest, BundleJsonIntoAListTakesOnlyObjectsOfAnArray) {
    struct Case {
        const char* json;
        bool ok;
        // The list starts with one row at level -1, so an untouched list can be told from one that
        // was emptied, as "[]" does.
        std::vector<int32_t> levels;  // {-1} marks "unchanged"
    };
    // Input that is not an array counts as success and changes nothing. Inside an array, entries
    // that are not objects are skipped without failing. An object that fails to import turns the
    // result false but still takes a place, here with level 0.
    const Case cases[] = {
        {"[]", true, {}},
        {"{}", true, {-1}},
        {"", true, {-1}},
        {"  \n", true, {-1}},
        {"not json", true, {-1}},
        {"[{\"level\":1},2,{\"level\":3},\"x\",[],null]", true, {1, 3}},
        {"[{\"level\":1},{\"name\":\"fail\"}]", false, {1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        std::vector<Row> values(1);
        values[0].level = -1;
        EXPECT_EQ(refer.ImportBundleJsonAsArray(c.json, values), c.ok);
        std::vector<int32_t> levels;
        for (const auto& row : values) levels.push_back(row.level);
        EXPECT_EQ(levels, c.levels);
    }
}

TEST_F(SettingValueTest, PayloadWithoutImportInterfacesAcceptsBundlesUnchangedAndRefusesTables) {
    Plain plain;
    plain.count = 3;
    // Without the import interface a bundle is accepted but ignored, so count stays 3 instead of
    // becoming 9. Tables are refused in the same situation.
    EXPECT_TRUE(plain.ImportBundleJsonAsObject("{\"count\":9}", plain));
    EXPECT_EQ(plain.count, 3);
    const SettingValue::Line line{"1", "a"};
    const SettingValue::Table table{line};
    EXPECT_FALSE(plain.ImportTableLineAsObject(&line, "", 0, plain));
    EXPECT_FALSE(plain.ImportTableArrayAsObject(&table, "", plain));
    EXPECT_FALSE(refer.ImportTableLineAsObject(nullptr, "", 0, refer));
    EXPECT_FALSE(refer.ImportTableArrayAsObject(nullptr, "", refer));
}

TEST_F(SettingValueTest, LineImportFallsBackToTheOldElementAtTheRunningPosition) {
    // Two old rows give positions 0 and 1 a fallback and leave position 2 without one.
    auto old = [] {
        std::vector<Row> rows(2);
        rows[0].name = "old0";
        rows[1].name = "old1";
        return rows;
    };
    struct Case {
        const char* name;
        SettingValue::Raws raws;
        bool ok;
        std::vector<std::string> names;
    };
    // A refused line takes the old element at its position or, when there is none, is left out.
    // Positions run on across parts: the bad line that opens "k" is at position 2, past the old
    // rows, so old0 is not reused for it. One refused line makes the result false, yet the lines
    // after it are still imported.
    const Case cases[] = {
        {"third of three fails", {{"h", {{"1", "a"}, {"2", "b"}, {"bad", "c"}}}}, false, {"a", "b"}},
        {"second of three fails", {{"h", {{"1", "a"}, {"bad", "b"}, {"3", "c"}}}}, false, {"a", "old1", "c"}},
        {"lines counted across parts", {{"h", {{"1", "a"}, {"2", "b"}}}, {"k", {{"bad", "c"}, {"4", "d"}, {"5", "e"}}}},
         false, {"a", "b", "d", "e"}},
        {"all parse", {{"h", {{"1", "a"}}}, {"k", {{"2", "b"}}}}, true, {"a", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Row> values = old();
        EXPECT_EQ(refer.ImportTableLineAsArray(&c.raws, values), c.ok);
        std::vector<std::string> names;
        for (const auto& row : values) names.push_back(row.name);
        EXPECT_EQ(names, c.names);
    }
    std::vector<Row> values = old();
    // Null input succeeds and leaves the list alone.
    EXPECT_TRUE(refer.ImportTableLineAsArray(nullptr, values));
    EXPECT_EQ(values.size(), 2u);
}

TEST_F(SettingValueTest, LinesKeepTheirPartHeadAndIndex) {
    const SettingValue::Raws raws{{"first", {{"1", "a"}}}, {"second", {{"2", "b"}, {"3", "c"}}}};
    std::vector<Row> values;
    ASSERT_TRUE(refer.ImportTableLineAsArray(&raws, values));
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0].head, "first");
    EXPECT_EQ(values[2].head, "second");
    EXPECT_EQ(values[2].level, 3);
}

TEST_F(SettingValueTest, TableImportFallsBackToTheOldElementOfThePart) {
    // Each part becomes one element here, so the position is that of the part. Part "b" is refused
    // at position 1 and keeps old1, and "c" is appended beyond the two old rows.
    const SettingValue::Raws raws{{"a", {{"1", "x"}, {"2", "y"}}}, {"b", {{"bad", "z"}}}, {"c", {{"1", "w"}}}};
    std::vector<Row> values(2);
    values[1].name = "old1";
    EXPECT_FALSE(refer.ImportTableArrayAsArray(&raws, values));
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0].level, 2);
    EXPECT_EQ(values[1].name, "old1");
    EXPECT_EQ(values[2].name, "w");
}

TEST_F(SettingValueTest, ListCodecUsesTheOneMemberHolder) {
    std::vector<Row> rows(1);
    rows[0].level = 2;
    std::string json;
    ASSERT_TRUE(refer.SerializeEncodeAsArray(rows, json));
    EXPECT_EQ(json, "{\"array\":[{\"level\":2,\"name\":\"\"}]}");
    std::vector<Row> back;
    ASSERT_TRUE(refer.SerializeDecodeAsArray(json, back));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].level, 2);
    // The decoder expects the object with the "array" member and refuses a bare JSON array.
    EXPECT_FALSE(refer.SerializeDecodeAsArray("[1]", back));
}

}  // namespace
}  // namespace SettingTests
