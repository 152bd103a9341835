/*
 * Feeds level tracks and remote records to the MigrateSetting asset of a test scene, then checks
 * what the settings give back. Imports go through the asset pointer while the reads go through
 * static functions, so an import has to come before the reads that depend on it. Error lines are
 * checked in the captured log.
 */
#include <gtest/gtest.h>

#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Pelvane/PelvaneManager.h"
#include "Assets/Scripts/Profile/Settings/MigrateSetting.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Runtime/Engine/Sheet/SheetTable.h"
#include "tests/Assets/Scripts/Features/HardmodeData.h"
#include "tests/Assets/Scripts/GameScene.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

using namespace Quorvik::Engine;

namespace {

using HardmodeTests::Track;
using HardmodeTests::Tracks;

// Members are built in the order they stand: the capture is in place before the scene starts, and
// the asset is looked up once the scene exists.
class MigrateSettingTest : public ::testing::Test {
protected:
    DevCapture capture;
    GameTests::GameScene scene;
    MigrateSetting* asset = GameTests::GameScene::Asset<MigrateSetting>();
};

}  // namespace

TEST_F(MigrateSettingTest, HardTrackRepeatsPastItsEnd) {
    ASSERT_NE(asset, nullptr);
    asset->ImportConfig(Tracks(Track("hardLevels", 1, 50)));
    asset->ImportConfig(Tracks(Track("superHardLevels", 1, 50)));
    // The basic track still has its 50 rows after the second import, so importing the super track
    // leaves it alone.
    ASSERT_EQ(MigrateSetting::LevelsHardBasic().size(), 50u);
    struct Case {
        LevelType type;
        int32_t number;
        int32_t reference;
        int32_t required;
    };
    // Past row 50 the reference starts again at row 2, not 1: 51 gives 2, 99 gives 50 and 100
    // gives 1. The required level keeps climbing by 15 a number, so 99 needs 715 + 48 * 15 = 1435.
    const Case cases[] = {
        {LevelType::HardmodeBasic, 7, 7, 7},      {LevelType::HardmodeBasic, 51, 2, 715},
        {LevelType::HardmodeBasic, 52, 3, 730},   {LevelType::HardmodeBasic, 99, 50, 1435},
        {LevelType::HardmodeBasic, 100, 1, 1450}, {LevelType::HardmodeSuper, 52, 3, 702},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        MigrateSetting::Level level;
        ASSERT_TRUE(MigrateSetting::LevelsHardRepeatSetup(c.type, c.number, level));
        EXPECT_EQ(level.Number, c.number);
        EXPECT_EQ(level.Reference, c.reference);
        EXPECT_EQ(level.LevelRequired, c.required);
        EXPECT_EQ(level.LevelBuilder, "h" + std::to_string(c.reference));
        EXPECT_EQ(level.Cost.Count(), 1);
    }
    MigrateSetting::Level level;
    EXPECT_FALSE(MigrateSetting::LevelsHardRepeatSetup(LevelType::Progress, 1, level));
    // The end of the range is left out: 1 to 4 gives levels 1, 2 and 3.
    EXPECT_EQ(MigrateSetting::LevelsHardRepeated(LevelType::HardmodeBasic, 1, 4).size(), 3u);
}

TEST_F(MigrateSettingTest, TracksThatCannotRepeatGiveNoLevel) {
    asset->ImportConfig(Tracks(Track("hardLevels", 0, 1)));  // one row numbered 0
    MigrateSetting::Level level;
    EXPECT_TRUE(MigrateSetting::LevelsHardRepeatSetup(LevelType::HardmodeBasic, 0, level));
    EXPECT_FALSE(MigrateSetting::LevelsHardRepeatSetup(LevelType::HardmodeBasic, 5, level));
    asset->ImportConfig(Tracks(Track("hardLevels", 2, 3)));  // rows 2..4: row 1 is missing
    // Of numbers 1 and 2, the first has no row and is left out with an error line, and the second
    // is still returned.
    EXPECT_EQ(MigrateSetting::LevelsHardRepeated(LevelType::HardmodeBasic, 1, 3).size(), 1u);
    // Runs the work queued for the main thread before the captured lines are read.
    Vantor::MainThread::Drain();
    const auto texts = capture.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "[MigrateSetting]:Error HardmodeBasic levels repeat, number=1"),
              texts.end());
}

TEST_F(MigrateSettingTest, RemoteRecordsAndTheFeatureGroup) {
    asset->ImportBundle(GameTests::Bundle(std::vector<std::pair<std::string, std::string>>{
        {"progress_config", "{\"feature\":2}"}, {"speed_boost_config", "{\"duration\":600}"},
        {"decor_config", "{\"backgroundType\":1}"}}));
    EXPECT_EQ(MigrateSetting::ProgressConfig().feature, 2);
    EXPECT_EQ(MigrateSetting::SpeedBoostConfig().duration, 600);
    EXPECT_EQ(MigrateSetting::DecorConfig().backgroundType, BackgroundMapType::New);
    // The record does not mention enable, so it reads as false.
    EXPECT_FALSE(MigrateSetting::DecorConfig().enable);
    // Comparing addresses shows that feature 2 selects that very sequence, not one with equal
    // contents.
    EXPECT_EQ(&ProgressSettings::SequenceFeature(), &ProgressSettings::ValueFeatureLevelB());

    MigrateSetting::ProgressConfigJson config;
    // A group of 7 is not kept and leaves feature at 0, while 3 is stored as given.
    config.FeatureGroup(7);
    EXPECT_EQ(config.feature, 0);
    config.FeatureGroup(3);
    EXPECT_EQ(config.feature, 3);
}
