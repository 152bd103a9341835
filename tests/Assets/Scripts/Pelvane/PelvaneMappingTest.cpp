/*
 * Checks how remote settings, link maps and level lists turn into the game's own data. Settings go
 * through Map, which hands parsed text to the manager and returns the named JSON texts it wrote.
 * Level lists go through With, which builds an importer answering for one key. Warnings are part
 * of the contract, so the fixture captures log lines and Logged searches them after the call under
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Scripts/Pelvane/PelvaneManager.h"
#include "Pelvane/Core/JSON.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Player.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

namespace {

using Quorvik::Engine::DevCapture;
using Json = Pelvane::JSON::Json;
using Import = PelvaneManager::PelvaneImport;

class PelvaneMappingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vantor::Player::Reset();
        // Created before the manager, so the capture already exists while the component is being
        // added.
        capture = std::make_unique<DevCapture>();
        manager = Vantor::SceneObject::Create("PelvaneManager")->AddComponent<::PelvaneManager>();
    }
    void TearDown() override {
        Vantor::Player::Reset();
        capture.reset();
    }
    // Starts from an empty result on each call, so an entry written for one settings text cannot
    // satisfy a check on the next.
    PelvaneManager::Jsons Map(const std::string& settings) {
        PelvaneManager::Jsons jsons;
        EXPECT_TRUE(manager->Settings(Json::parse(settings), jsons));
        return jsons;
    }
    // Matches a substring anywhere in the captured lines, so a hit shows that the message was
    // written but not which call wrote it.
    bool Logged(const std::string& text) {
        for (const auto& line : capture->Texts())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // Any key other than the given one gets an empty text. The lambda copies both strings, so it
    // does not depend on how long the arguments live.
    static Import With(const std::string& key, const std::string& text) {
        return Import([key, text](const std::string& asked) { return asked == key ? text : std::string(); });
    }

    std::unique_ptr<DevCapture> capture;
    ::PelvaneManager* manager = nullptr;
};

TEST_F(PelvaneMappingTest, NoKnownKeyStillWritesEveryName) {
    const auto jsons = Map(R"({"unknown": 1})");
    for (const char* name : {"decor_config", "double_reward_config", "interstitial_config", "progress_config",
                             "speed_boost_config", "rewards_config", "pelvane_ads_settings_setup", "store_config",
                             "store_noads_boost_config", "lose_screen_config", "lose_screen_revive_config"})
        EXPECT_EQ(jsons.at(name), "{}") << name;
    EXPECT_EQ(jsons.at("postbid_config"), "");
    EXPECT_EQ(jsons.at("audio_ads_config"), "");
    EXPECT_EQ(jsons.at("early_inters_config"), "{}");
    // Uses count because at() would throw for an absent name. Unlike the names above, this one
    // appears only when its key is in the settings.
    EXPECT_EQ(jsons.count("privacy_policy_update"), 0u);
}

TEST_F(PelvaneMappingTest, EachKeyIsReadByItsOwnKind) {
    // The name picks the one output entry to compare. The comparison is on exact text, so field
    // order and spacing matter.
    struct Case {
        std::string settings;
        std::string name;
        std::string json;
    };
    // Rows pair accepted values with near misses. Enum names ignore case: "NEW" gives 1 and "old"
    // gives 0, while "Sideways" drops the field. A bad field does not spoil its neighbours: 4.5 is
    // left out and interPerTime keeps 30. The postbid coefficient needs a decimal point, so 1 is
    // refused and 1.0 is written as 1. A nested object may also arrive as text holding JSON. In
    // [3] the list is valid but its element is not, which leaves an empty stages list.
    const std::vector<Case> cases = {
        {R"({"background_type": "NEW"})", "decor_config", R"({"backgroundType":1})"},
        {R"({"background_type": "old"})", "decor_config", R"({"backgroundType":0})"},
        {R"({"background_type": "Sideways"})", "decor_config", "{}"},
        {R"({"decor_configurations_enabled": 1})", "decor_config", "{}"},
        {R"({"inter_start_level": 4.5, "inter_per_time": 30})", "interstitial_config", R"({"interPerTime":30})"},
        {R"({"postbid": {"coefficient": 1}})", "postbid_config", "{}"},
        {R"({"postbid": {"coefficient": 1.0}})", "postbid_config", R"({"PostbidCoefficient":1})"},
        {R"({"postbid": "not json"})", "postbid_config", "{}"},
        {R"({"postbid": "{\"enabled\": false}"})", "postbid_config", R"({"Enabled":false})"},
        {R"({"audio_ads": [1]})", "audio_ads_config", "{}"},
        {R"({"early_inter_stages": "oops"})", "early_inters_config", "{}"},
        {R"({"early_inter_stages": [3]})", "early_inters_config", R"({"stages":[]})"},
        {R"({"ads_bonus_moves_cost_type": "Gems"})", "pelvane_ads_settings_setup", "{}"},
        {R"({"lose_screen_revive": "{\"coins\": {\"coins_value\": 4}, \"tickets\": 5}"})", "lose_screen_revive_config",
         R"({"coinsValue":4})"},
        {R"({"lose_screen_revive": "[1]"})", "lose_screen_revive_config", "{}"},
        {R"({"privacy_policy_update": {"StartDate": "x"}})", "privacy_policy_update", R"({"StartDate":"x"})"},
    };
    for (const Case& c : cases) EXPECT_EQ(Map(c.settings).at(c.name), c.json) << c.settings;
    // Checked after the loop because the capture still holds lines from earlier rows. Nested keys
    // are reported by their dotted path.
    EXPECT_TRUE(Logged("Setting <postbid.coefficient> is not a number with a point, left out"));
    EXPECT_TRUE(Logged("Setting <decor_configurations_enabled> is not a flag, left out"));
}

TEST_F(PelvaneMappingTest, OnlyTheFourLevelListLinksAreKept) {
    PelvaneManager::LinkMap raw;
    for (const char* key : {"level_source_config", "level_order_config", "monthly_level_order", "hard_level_order",
                            "postbid_links", "other"})
        raw[key] = {std::string("u/") + key, "{}"};
    // Starts with an old entry under a key that is also in the raw map, so the test tells
    // overwriting from inserting only when absent.
    PelvaneManager::LinkMap kept{{"hard_level_order", {"old", "old"}}};
    EXPECT_TRUE(manager->Links(raw, kept));
    EXPECT_EQ(kept.size(), 4u);
    EXPECT_EQ(kept.at("hard_level_order").first, "u/hard_level_order");
    EXPECT_EQ(manager->Priority(std::nullopt), 2001);  // before awake
}

TEST_F(PelvaneMappingTest, ImportsReplaceWholeListsOrLeaveThemWithTheirWarning) {
    // The starting size exposes the outcome: 300 means untouched, 10 means replaced, and 310 would
    // mean appended.
    std::vector<ProgressSettings::ProgressLevel> progress(300);
    // A list that is present but empty counts as missing.
    EXPECT_FALSE(With("level_order_config", R"({"levels":[]})").ImportProgress(progress));
    EXPECT_TRUE(Logged("[PelvaneImport]:Progress is missing"));
    EXPECT_EQ(progress.size(), 300u);
    std::string ten = R"({"levels":[)";
    for (int i = 1; i <= 10; ++i) ten += (i > 1 ? "," : "") + std::string(R"({"number":)") + std::to_string(i) + "}";
    ten += "]}";
    EXPECT_TRUE(With("level_order_config", ten).ImportProgress(progress));
    // Asserts rather than expects, because the next line indexes the first element.
    ASSERT_EQ(progress.size(), 10u);
    EXPECT_TRUE(progress[0].builder.empty());

    std::vector<MigrateSetting::LevelSetup> basic, super(2);
    const std::string hard = R"({"hardLevels":[{"number":1,"rewardType1":"Gems","rewardType2":"Coins"}]})";
    EXPECT_TRUE(With("hard_level_order", hard).ImportHardBasic(basic));
    // The same text serves both imports. It has only hardLevels, so the basic list fills while the
    // super list fails and keeps its two entries.
    EXPECT_FALSE(With("hard_level_order", hard).ImportHardSuper(super));
    EXPECT_TRUE(Logged("[PelvaneImport]:SuperHard is missing"));
    EXPECT_EQ(super.size(), 2u);
    ASSERT_EQ(basic.size(), 1u);
    // An unknown enum name falls back to None with a logged line. The row survives, and its second
    // reward is still read.
    EXPECT_EQ(basic[0].rewardType1, MoneyType::None);
    EXPECT_EQ(basic[0].rewardType2, MoneyType::Coins);
    EXPECT_TRUE(Logged("Enum=Gems"));

    std::vector<MonthlySettings::LevelMonthly> monthly;
    // Text that does not parse ends in the same warning as an absent list.
    EXPECT_FALSE(With("monthly_level_order", "not json").ImportMonthly(monthly));
    EXPECT_TRUE(Logged("[PelvaneImport]:Monthly is missing"));
    EXPECT_TRUE(With("monthly_level_order",
                     R"({"monthlyLevels":[{"number":3,"id":"m","moves":8,"costType":"Tickets","costValue":2,)"
                     R"("rewardType1":"Monthly","rewardValue1":9}]})")
                    .ImportMonthly(monthly));
    ASSERT_EQ(monthly.size(), 1u);
    // Field names differ between the JSON and the struct: id fills levelBuilder and moves fills
    // levelTurns. The reward type becomes an enum, while the cost type stays text.
    EXPECT_EQ(monthly[0].levelBuilder, "m");
    EXPECT_EQ(monthly[0].levelTurns, 8);
    EXPECT_EQ(monthly[0].rewardType, MoneyType::Monthly);
    EXPECT_EQ(monthly[0].costType, "Tickets");
}

TEST_F(PelvaneMappingTest, ListsPastTheirBoundsAreRefused) {
    std::vector<BuilderSettings::Preset> presets(1);
    std::string row = R"({"line":[)";
    // The inclusive bound writes MaxBoardSize + 1 cells, one more than a line may hold.
    for (size_t i = 0; i <= Import::MaxBoardSize; ++i) row += (i ? ",\"\"" : "\"\"");
    row += "]}";
    // One oversized board refuses the whole import, so the existing preset stays.
    EXPECT_FALSE(With("level_source_config", R"({"levels":[{"id":"w","goals":{"grid":[)" + row + "]}}]}")
                     .ImportPreset(presets));
    EXPECT_TRUE(Logged("[PelvaneImport]:Preset is missing"));
    EXPECT_EQ(presets.size(), 1u);
    // An empty board still gives a preset.
    EXPECT_TRUE(With("level_source_config", R"({"levels":[{"id":"e","goals":{"grid":[]}}]})").ImportPreset(presets));
    // Finding "e" at index 0 shows that the earlier default preset was replaced, not kept in
    // front.
    EXPECT_EQ(presets.at(0).identity, "e");

    std::string many = R"({"levels":[)";
    // Again one past the limit, this time in the number of levels.
    for (size_t i = 0; i <= Import::MaxLevels; ++i) many += i ? ",{}" : "{}";
    many += "]}";
    std::vector<ProgressSettings::ProgressLevel> progress(3);
    EXPECT_FALSE(With("level_order_config", many).ImportProgress(progress));
    // Still three entries: the long list is neither cut down to the limit nor partly copied.
    EXPECT_EQ(progress.size(), 3u);
}

}  // namespace
