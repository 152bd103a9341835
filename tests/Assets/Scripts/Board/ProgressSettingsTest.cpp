/*
 * Feeds sheets, bundles and downloaded texts into settings assets and checks what the settings
 * report afterwards. Data goes in through an asset instance and is mostly read back through static
 * getters, so the loaded assets are the state that joins the two. An import therefore has to come
 * before the checks that depend on it, and within one test a later import works on what the
 * earlier ones left. The fixture builds a new scene for each test and captures log lines, because
 * several rules show only as a message. Row parsing is also tested directly, without an asset.
 */
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Pelvane/PelvaneManager.h"
#include "Assets/Scripts/Profile/Settings/AdsSettings.h"
#include "Assets/Scripts/Profile/Settings/MigrateSetting.h"
#include "Runtime/Engine/Sheet/SheetTable.h"
#include "tests/Assets/Scripts/GameScene.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

using namespace Quorvik::Engine;
using LevelRow = ProgressSettings::ProgressLevel;

namespace {

// Stores ten times the number in turns, so a test can tell from the result which row was chosen:
// row 5 carries 50 turns, and Plays divides that back to 5.
std::vector<LevelRow> Rows(std::initializer_list<int32_t> numbers) {
    std::vector<LevelRow> rows;
    for (int32_t n : numbers) {
        LevelRow row;
        row.number = n;
        row.turns = n * 10;
        row.builder = {"b" + std::to_string(n)};
        rows.push_back(row);
    }
    return rows;
}

// Both ends are included, so Range(1, 200) holds 200 rows; a first above last gives an empty list.
std::vector<LevelRow> Range(int32_t first, int32_t last) {
    std::vector<LevelRow> rows;
    for (int32_t n = first; n <= last; ++n) rows.push_back(Rows({n})[0]);
    return rows;
}

// Reads a fixture file whole and wraps it as a comma-separated table with one row per line. With
// meta left out the sheet carries no meta text, unlike the sheets below that pass "editor".
std::shared_ptr<SheetTable> Sheet(const std::string& file, std::optional<std::string> meta = std::nullopt) {
    std::ifstream in(std::string(TREVALO_FIXTURES) + "/board/" + file);
    std::stringstream text;
    text << in.rdbuf();
    return SheetTable::New("TestSheet", 11, std::move(meta),
                           TableArray::New(text.str(), TableType::Separator::Comma, TableType::Warp::Line,
                                           TableType::Version::PlusMinus));
}

class ProgressSettingsTest : public ::testing::Test {
protected:
    // Members are constructed in the order they are declared, so log capture exists before the
    // scene is built, and the scene exists before asset is looked up. Keep that order when adding
    // members.
    DevCapture capture;
    GameTests::GameScene scene;
    ProgressSettings* asset = GameTests::GameScene::Asset<ProgressSettings>();
    // Raised before each overflow sheet, so the first is imported with 101 and every later one in
    // the same test with a higher number than the one before.
    int32_t priority = 100;

    // Sets the overflow bounds through a real sheet import: a SETUP line and one row with the two
    // numbers, enclosed by PROGRESS markers. The bounds stay in the asset until the next import,
    // so a test has to set them again for each case.
    void SetOverflow(int32_t min, int32_t max) {
        const std::string text = "PROGRESS\nSETUP\n" + std::to_string(min) + "," + std::to_string(max) + "\nPROGRESS\n";
        asset->ImportSheet(*SheetTable::New("Overflow", ++priority, std::nullopt,
                                            TableArray::New(text, TableType::Separator::Comma, TableType::Warp::Line,
                                                            TableType::Version::PlusMinus)));
    }
    // Returns the number of the row that would be played, or -1 when the lookup reports failure.
    // It relies on the tenfold turns written by Rows, so an order built in another way gives a
    // meaningless result here.
    int32_t Plays(const std::vector<LevelRow>& order, int32_t level) {
        ProgressSettings::LevelSetupValue setup;
        if (!ProgressSettings::LevelProgress(order, level, setup)) return -1;
        return setup.turns / 10;
    }
    // Drains the main thread queue before reading, so that messages still waiting there are part
    // of the returned texts.
    std::vector<std::string> Logged() {
        Vantor::MainThread::Drain();
        return capture.Texts();
    }
};

}  // namespace

// Looks levels up in orders passed by the test, while the overflow bounds come from the asset.
// That is why the asset must exist before the first case runs.
TEST_F(ProgressSettingsTest, LevelLookupTable) {
    ASSERT_NE(asset, nullptr);
    // min and max are the overflow bounds to import, level is the one asked for, and plays is the
    // number of the row expected, with -1 for no row.
    struct Case {
        const char* name;
        std::vector<LevelRow> order;
        int32_t min, max;
        int32_t level;
        int32_t plays;
    };
    // Inside the list a gap resolves upward: level 3 in 1, 2, 5 plays row 5. Past its end the
    // bounds decide. With 100..200, level 201 plays 100, 301 plays 200 and 302 starts again at
    // 100. With both bounds 0, ten rows repeat whole, so 25 plays 5. Bounds of 1..10 are not the
    // same as 0 and 0: level 11 plays 2 with the first and 1 with the second.
    const Case cases[] = {
        {"grade picks the ceiling row", Rows({1, 2, 5}), 0, 0, 3, 5},
        {"exact row", Rows({1, 2, 5}), 0, 0, 2, 2},
        {"zero plays as one", Rows({1, 2, 5}), 0, 0, 0, 1},
        {"negative plays as one", Rows({1, 2, 5}), 0, 0, -7, 1},
        {"overflow 100..200 at 201", Range(1, 200), 100, 200, 201, 100},
        {"overflow 100..200 at 301", Range(1, 200), 100, 200, 301, 200},
        {"overflow 100..200 at 302", Range(1, 200), 100, 200, 302, 100},
        {"overflow 1..10 at 11", Range(1, 10), 1, 10, 11, 2},
        {"overflow 1..10 at 19", Range(1, 10), 1, 10, 19, 1},
        {"defaults wrap 11", Range(1, 10), 0, 0, 11, 1},
        {"defaults wrap 25", Range(1, 10), 0, 0, 25, 5},
        {"empty order", {}, 0, 0, 3, -1},
    };
    for (const Case& c : cases) {
        // Names the failing row of the table, since all cases share the same expectation line.
        SCOPED_TRACE(c.name);
        SetOverflow(c.min, c.max);
        EXPECT_EQ(Plays(c.order, c.level), c.plays);
    }
    SetOverflow(0, 0);
    capture.Texts();
    // The row returned is ignored here. Level 11 of ten rows does resolve by wrapping, as the
    // table shows, yet the lookup still logs both messages checked below.
    Plays(Range(1, 10), 11);
    const auto logged = Logged();
    EXPECT_NE(std::find(logged.begin(), logged.end(), "[ProgressSettings]:Can't find level for progress 11"),
              logged.end());
    EXPECT_NE(std::find(logged.begin(), logged.end(), "[SettingUtils]:Can't find linear grade for level 11"),
              logged.end());
}

// Runs on the levels that come with the fixture scene, then turns the editor flag on with a
// bundle. The same getters answer from the regular order before the import and from the remake
// list after it.
TEST_F(ProgressSettingsTest, ActiveOrderAndEditorSwitch) {
    ProgressSettings::LevelSetupValue setup;
    ASSERT_TRUE(ProgressSettings::LevelSetup(4, setup));
    EXPECT_EQ(setup.builder, (std::vector<std::string>{"level_c", "level_d"}));
    EXPECT_EQ(setup.lives, 3);
    EXPECT_EQ(ProgressSettings::RangeLevels(), std::make_pair(1, 5));
    EXPECT_TRUE(ProgressSettings::LevelBuilder("level_a"));

    // From this import on, level 1 means remake_1 and the range becomes 0 to 1, because remake
    // numbers start at 0 and regular ones at 1.
    asset->ImportBundle(GameTests::Bundle(std::vector<std::pair<std::string, std::string>>{{"progress_config", "{\"editor\":true}"}}));
    EXPECT_TRUE(ProgressSettings::LevelEditor());
    ASSERT_TRUE(ProgressSettings::LevelSetup(1, setup));
    EXPECT_EQ(setup.builder, (std::vector<std::string>{"remake_1"}));
    EXPECT_EQ(ProgressSettings::RangeLevels(), std::make_pair(0, 1));
    // Remakes resolve through the remake list, which has no such preset: the identity is tried as a document.
    EXPECT_EQ(ProgressSettings::LevelBuilder("level_a"), nullptr);
}

TEST_F(ProgressSettingsTest, DefaultsWithoutAnAsset) {
    // The loaded assets have to go before the empty scene is built, otherwise the getters could
    // still find those of the fixture's scene. The fixture's asset pointer is not used after this.
    Vantor::Resources::UnloadAll();
    GameTests::GameScene empty(std::string(TREVALO_FIXTURES) + "/board/Empty");
    ProgressSettings::LevelSetupValue setup;
    EXPECT_FALSE(ProgressSettings::LevelSetup(1, setup));
    // Without rows the range comes back inverted, with the largest int as minimum and the smallest
    // as maximum. The smallest is written as a subtraction because 2147483648 does not fit an int
    // literal.
    EXPECT_EQ(ProgressSettings::RangeLevels(), std::make_pair(2147483647, -2147483647 - 1));
    EXPECT_EQ(ProgressSettings::LightPenalty(false), 2);
    EXPECT_EQ(ProgressSettings::LightPenalty(true), 1);
    EXPECT_EQ(ProgressSettings::GasTruckPenalty(false), 1);
    EXPECT_EQ(ProgressSettings::GasTruckPenalty(true), 0);
    EXPECT_EQ(ProgressSettings::CameraTiles(), 6.0f);
    EXPECT_EQ(ProgressSettings::VehicleSpeed(), 10.0f);
    EXPECT_EQ(ProgressSettings::VictoryPopup(), ProgressSettings::VictoryPopupType::PopupLeaderboardNodes);
    // Starts at 9 to show that a failed lookup still writes the output: amount must be 0
    // afterwards, not left as it was.
    int32_t amount = 9;
    EXPECT_FALSE(ProgressSettings::MoneyBankSetup(MoneyType::Coins, amount));
    EXPECT_EQ(amount, 0);
    const auto& interstitial = MigrateSetting::InterstitialConfig();
    EXPECT_EQ(interstitial.interStartLevel, 10);
    EXPECT_EQ(interstitial.interPerTime, 60);
    EXPECT_TRUE(interstitial.interAfterVictory);
    EXPECT_EQ(MigrateSetting::DoubleRewardConfig().rewardStartLevel, 16);
    EXPECT_EQ(AdsSettings::OfferNoAdsPerInter(), -1);
    EXPECT_EQ(AdsSettings::BannerLevelStart(), 0);
    EXPECT_EQ(AdsSettings::CostSkipReward().Count(), 1);
}

// Imports one sheet into three assets in turn; each takes its own values from it, so the expected
// numbers all come from sheet.csv.
TEST_F(ProgressSettingsTest, SheetFillsProgressAdsAndBuilderAssets) {
    const auto sheet = Sheet("sheet.csv");
    asset->ImportSheet(*sheet);
    const auto& levels = ProgressSettings::ValueProgressLevel();
    // Stops the test on a wrong size, because the lines below index the rows directly.
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0].builder, (std::vector<std::string>{"a1"}));
    // A row whose builder list ends up empty is kept with its other values, as the lives of the
    // third row show.
    EXPECT_TRUE(levels[1].builder.empty());
    EXPECT_TRUE(levels[2].builder.empty());
    EXPECT_EQ(levels[2].lives, 3);
    EXPECT_EQ(ProgressSettings::ValueProgressSetup().overflowMax, 200);
    int32_t coins = 0;
    EXPECT_TRUE(ProgressSettings::MoneyBankSetup(MoneyType::Coins, coins));
    EXPECT_EQ(coins, 250);
    EXPECT_EQ(ProgressSettings::VehiclePassReward().Count(), 1);
    EXPECT_EQ(ProgressSettings::VehicleAcceleration(), 3.5f);
    EXPECT_EQ(ProgressSettings::OpenFeature(3), FeatureType::Garage);
    // Features add up as flags: only Garage is open at level 3, and by level 8 DailyReward has
    // joined it. The text form lists DailyReward first, whatever order the flags are combined in.
    EXPECT_EQ(ProgressSettings::OpenFeature(8), FeatureType::Garage | FeatureType::DailyReward);
    EXPECT_EQ(FeatureTypeExtension::ToText(ProgressSettings::OpenFeature(8)), "DailyReward, Garage");
    ProgressSettings::MeetValue meet;
    EXPECT_TRUE(ProgressSettings::MeetFeature(FeatureType::DailyReward, meet));
    EXPECT_EQ(meet.presentation, PresentationType::Info);
    EXPECT_TRUE(meet.guide);
    FeatureType preview{};
    int32_t previous = 0;
    EXPECT_TRUE(ProgressSettings::HasNextPreviewFeature(2, preview, previous));
    EXPECT_EQ(preview, FeatureType::Garage);
    // Past the last preview the call returns false but still fills previous, here with 3, so
    // callers can read it after a failure.
    EXPECT_FALSE(ProgressSettings::HasNextPreviewFeature(9, preview, previous));
    EXPECT_EQ(previous, 3);

    GameTests::GameScene::Asset<AdsSettings>()->ImportSheet(*sheet);
    EXPECT_EQ(AdsSettings::BonusMovesDefeat(), 1);
    EXPECT_EQ(AdsSettings::VictoryRewardMultiplier(), 1.5f);
    EXPECT_EQ(AdsSettings::OfferNoAdsPerInter(), 10);
    EXPECT_EQ(AdsSettings::PresentationVehiclePerVictory(), 15);
    ASSERT_EQ(AdsSettings::AdsFeatures().size(), 2u);
    EXPECT_EQ(AdsSettings::AdsFeatures()[1].level, 20);
    EXPECT_EQ(AdsSettings::PushSettingsAwayBack(), Quorvik::Engine::PushDate(0, 18, 0));
    EXPECT_EQ(AdsSettings::PushSettingsReturn(), Quorvik::Engine::PushDate::Zero);  // "1;09:30" is no push time

    GameTests::GameScene::Asset<BuilderSettings>()->ImportSheet(*sheet);
    ASSERT_EQ(BuilderSettings::ValuePresets().size(), 1u);
    auto board = BuilderSettings::Level("sheet_level");
    // The board is dereferenced next, so a missing level must end the test here.
    ASSERT_TRUE(board);
    EXPECT_EQ(board->field.countX, 2);
    EXPECT_EQ(board->elements.size(), 1u);
}

// Parses single rows without a sheet. A level row needs six cells: the number, a JSON list of
// builders and four more values.
TEST_F(ProgressSettingsTest, RowsFailOnAMissingOrUnreadableCell) {
    struct Case {
        std::vector<std::string> line;
        bool ok;
        std::vector<std::string> builder;
    };
    // Extra cells are ignored. A builder cell that is not JSON still passes and gives an empty
    // list, while an empty cell, a missing sixth cell or a number that cannot be read rejects the
    // row. "1,5" counts as unreadable because the column takes whole numbers.
    const Case cases[] = {
        {{"1", "[\"a\",\"b\"]", "10", "1", "0", "0", "more"}, true, {"a", "b"}},
        {{"2", "not json", "10", "1", "0", "0"}, true, {}},
        {{"3", "", "10", "1", "0", "0"}, false, {}},
        {{"4", "[]", "10", "1", "0"}, false, {}},
        {{"x", "[]", "10", "1", "0", "0"}, false, {}},
        {{"5", "[]", "1,5", "1", "0", "0"}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line[0]);
        LevelRow row;
        EXPECT_EQ(row.TryParse(c.line, "", 0), c.ok);
        // The builder is compared only for accepted rows; what a rejected row leaves behind is not
        // part of the rule.
        if (c.ok) {
            EXPECT_EQ(row.builder, c.builder);
        }
    }
    // The same object is parsed into twice, so the checks on its values have to stand before the
    // second call.
    ProgressSettings::FeatureContent feature;
    EXPECT_TRUE(feature.TryParse({"3", "Garage", "true", "0", "Meet", "2"}, "", 0));
    EXPECT_EQ(feature.type, FeatureTypeRef(FeatureType::Garage));
    EXPECT_TRUE(feature.mechanicPreview);
    EXPECT_FALSE(feature.TryParse({"3", "garage", "true", "0", "Meet", "1"}, "", 0));
}

// The meta text "editor" directs an import to the remake tables in place of the regular ones, for
// both progress and builder settings.
TEST_F(ProgressSettingsTest, EditorSheetImportsTheRemakeTables) {
    // The rows carry no number column; numbers follow from position, starting at 0. Doubled quotes
    // are CSV escaping, so the first cell reads as the list ["r0"].
    const auto progress = SheetTable::New(
        "Remakes", 11, std::string("editor"),
        TableArray::New("NEW_BUILDER\n\"[\"\"r0\"\"]\",5,0,0,0\n\"[\"\"r1\"\"]\",6,0,0,0\n", TableType::Separator::Comma,
                        TableType::Warp::Line, TableType::Version::PlusMinus));
    asset->ImportSheet(*progress);
    const auto& remakes = ProgressSettings::ValueProgressLevelRemake();
    ASSERT_EQ(remakes.size(), 2u);
    EXPECT_EQ(remakes[0].number, 0);
    EXPECT_EQ(remakes[1].number, 1);
    EXPECT_EQ(remakes[1].builder, (std::vector<std::string>{"r1"}));

    // Uses the same NEW_BUILDER marker with other columns, since another asset reads it. The
    // quotes keep the comma inside one cell, and its two tiles make a board two columns wide.
    const auto builder = SheetTable::New(
        "Remakes", 11, std::string("editor"),
        TableArray::New("NEW_BUILDER\nremake_a,x,\"env:Road|V,env:Road|V\"\n", TableType::Separator::Comma,
                        TableType::Warp::Line, TableType::Version::PlusMinus));
    GameTests::GameScene::Asset<BuilderSettings>()->ImportSheet(*builder);
    ASSERT_EQ(BuilderSettings::ValueRemakes().size(), 1u);
    auto remake = BuilderSettings::Remake("remake_a");
    ASSERT_TRUE(remake);
    EXPECT_EQ(remake->field.countX, 2);
}

namespace {
// An external source handing out the publisher's importer over fixed downloaded texts.
class Downloads : public ISettingConfig {
public:
    explicit Downloads(std::map<std::string, std::string> texts) : texts(std::move(texts)) {}
    std::string SourceConfig() const override { return "PelvaneManager"; }
    int32_t PriorityConfig() const override { return 2001; }
    bool TryConfigExternal(const std::string&, std::any& external) const override {
        // The importer may be kept after this source is gone, and the tests pass the source as a
        // temporary. The lambda therefore captures its own copy of the texts, not this object.
        auto copy = texts;
        external = std::make_shared<PelvaneManager::PelvaneImport>([copy](const std::string& key) {
            // A key that was not downloaded gives an empty string, which is how the tests stand
            // for a missing download.
            auto it = copy.find(key);
            return it == copy.end() ? std::string() : it->second;
        });
        return true;
    }

private:
    std::map<std::string, std::string> texts;
};
}  // namespace

// Imports downloaded texts into three assets and checks that a list that is present replaces the
// old one, while an absent one leaves it alone.
TEST_F(ProgressSettingsTest, DownloadedLevelListsReplaceTheOrderAndTracks) {
    asset->ImportConfig(Downloads(std::map<std::string, std::string>{}));
    EXPECT_EQ(ProgressSettings::ValueProgressLevel().size(), 3u);  // nothing downloaded: unchanged
    // The new list replaces the three earlier rows and is not merged with them. "moves" ends up in
    // turns, and the entry with only a number is kept with an empty builder.
    asset->ImportConfig(Downloads(std::map<std::string, std::string>{{"level_order_config",
          "{\"levels\":[{\"number\":1,\"moves\":9,\"cups\":2,\"coins\":3,\"lives\":0,\"id\":[\"x\"]},{\"number\":4}]}"}}));
    const auto& levels = ProgressSettings::ValueProgressLevel();
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].turns, 9);
    EXPECT_EQ(levels[0].builder, (std::vector<std::string>{"x"}));
    EXPECT_TRUE(levels[1].builder.empty());

    // The text holds hardLevels but no second list, which is what triggers the SuperHard warning
    // below. An unknown reward name such as "Nope" becomes None and does not drop the row.
    GameTests::GameScene::Asset<MigrateSetting>()->ImportConfig(Downloads(std::map<std::string, std::string>{{"hard_level_order",
          "{\"hardLevels\":[{\"number\":1,\"id\":\"h1\",\"costType\":\"Coins\",\"costValue\":5,\"requiredLevel\":3,"
          "\"rewardType1\":\"Hard\",\"rewardValue1\":2,\"rewardType2\":\"Nope\",\"rewardValue2\":1}]}"}}));
    ASSERT_EQ(MigrateSetting::LevelsHardBasic().size(), 1u);
    EXPECT_EQ(MigrateSetting::LevelsHardBasic()[0].rewardType1, MoneyType::Hard);
    EXPECT_EQ(MigrateSetting::LevelsHardBasic()[0].rewardType2, MoneyType::None);
    EXPECT_TRUE(MigrateSetting::LevelsHardSuper().empty());
    const auto logged = Logged();
    // A list never downloaded is skipped quietly; a downloaded file without the list warns.
    EXPECT_EQ(std::find(logged.begin(), logged.end(), "[PelvaneImport]:Progress is missing"), logged.end());
    // Counts lines that hold both the issue mark and the key of the progress list; unrelated
    // issues may be logged without failing the test.
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& line) {
                                return line.find("<ISSUE><") != std::string::npos &&
                                       line.find("progress_settings_progress_level") != std::string::npos;
                            }),
              0);
    EXPECT_NE(std::find(logged.begin(), logged.end(), "[PelvaneImport]:SuperHard is missing"), logged.end());

    // The single grid line holds two tiles separated by a comma, and parts of one tile are
    // separated by a space, so the first tile is a road with an ambulance on it.
    GameTests::GameScene::Asset<BuilderSettings>()->ImportConfig(Downloads(std::map<std::string, std::string>{{"level_source_config",
          "{\"levels\":[{\"id\":\"dl\",\"goals\":{\"grid\":[{\"line\":[\"env:Road|V obj:Amb\",\"env:Road|V\"]}]}}]}"}}));
    ASSERT_EQ(BuilderSettings::ValuePresets().size(), 1u);
    auto board = BuilderSettings::Level("dl");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->elements[0].element, ElementType::Ambulance);
}
