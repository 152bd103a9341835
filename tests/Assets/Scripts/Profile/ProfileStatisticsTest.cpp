/*
 * Checks the statistics section: how it repairs the values it reads, limits its counters, opens
 * features by level and books sessions and time. A section is made either from a start time and
 * level or from a saved record, and both ways report each correction to the error log the test
 * passes in. Reading back goes through the accessors or directly through the container, whose keys
 * are those of the saved JSON. An empty log thus means that the input was accepted unchanged.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"
#include "tests/Assets/Scripts/GameScene.h"

using namespace Quorvik::Engine;

namespace {

// 1577836800, the first second of 2020 in UTC. Earlier times are raised to it.
constexpr int64_t Y2020 = ProfileStatistics::EarliestTimestamp;

class ProfileStatisticsTest : public ::testing::Test {
protected:
    GameTests::GameScene scene{std::string(TREVALO_FIXTURES) + "/profile/Resources"};
    StackLog errors;

    std::shared_ptr<ProfileStatistics> Load(const std::string& json) {
        auto dto = std::make_shared<DataStatistics>();
        // Reading the text may already log a bad key. The repairs to time and level are added when
        // the section is constructed from the record.
        dto->TryJsonString(json);
        return ProfileStatistics::New(errors, dto);
    }
};

TEST_F(ProfileStatisticsTest, NewSectionsClampTheirTimeAndLevel) {
    const auto fresh = ProfileStatistics::New(errors, int64_t{1700000000}, 1);
    EXPECT_FALSE(errors.HasLog());
    EXPECT_EQ(fresh->LevelsCount(), 1);
    EXPECT_FALSE(fresh->LevelHasGift(1));
    // A new section starts with its first and last session at the same time.
    EXPECT_EQ(fresh->container->Long("timestampFirstSession"), 1700000000);
    EXPECT_EQ(fresh->container->Long("timestampLastSession"), 1700000000);

    // One second too early and one level too low, so both corrections happen and are logged in
    // this order.
    const auto early = ProfileStatistics::New(errors, DateUtils::ExtUnixTimestamp(Y2020 - 1), 0);
    EXPECT_EQ(errors.Logs(), (std::vector<std::string>{"DataStatistics span", "DataStatistics level"}));
    EXPECT_EQ(early->container->Long("timestampFirstSession"), Y2020);
    EXPECT_EQ(early->LevelsProgression(), 1);
}

// A damaged record keeps its other keys and repairs the value; every repair is logged so the
// stored text is kept as a backup.
TEST_F(ProfileStatisticsTest, ReaderRepairsValuesAndKeepsTheRest) {
    // A null in the second field means that nothing may be logged. The first two rows sit on
    // either side of the time bound: one second below is repaired, the bound itself is accepted.
    const struct {
        const char* json;
        const char* logged;
        int64_t first;
        int32_t level;
    } cases[] = {
        {R"({"timestampFirstSession":1577836799,"levelsProgression":4,"ranks":{"VIP":true}})",
         "DataStatistics corrupted span", Y2020, 4},
        {R"({"timestampFirstSession":1577836800,"levelsProgression":4,"ranks":{"VIP":true}})", nullptr, Y2020, 4},
        {R"({"timestampFirstSession":1600000000,"levelsProgression":0,"ranks":{"VIP":true}})",
         "DataStatistics corrupted level", 1600000000, 1},
        {R"({"timestampFirstSession":1600000000,"levelsProgression":"9","ranks":{"VIP":true}})",
         "DataStatistics corrupted key <levelsProgression>", 1600000000, 1},
    };
    for (const auto& c : cases) {
        // Entries pile up in the log, so it is replaced before each case. Otherwise the first line
        // would belong to an earlier one.
        errors = StackLog();
        const auto section = Load(c.json);
        if (c.logged) {
            ASSERT_FALSE(errors.Logs().empty()) << c.json;
            // Compares the first line alone, so a repair may be followed by further lines.
            EXPECT_EQ(errors.Logs().front(), c.logged) << c.json;
        } else {
            EXPECT_FALSE(errors.HasLog()) << c.json;
        }
        EXPECT_EQ(section->container->Long("timestampFirstSession"), c.first) << c.json;
        // The level "9" given as a string is not converted: the key is dropped and the level falls
        // back to 1.
        EXPECT_EQ(section->LevelsProgression(), c.level) << c.json;
        // The purchase stands after the damaged key in the record, so it shows that reading went
        // on past the damage.
        EXPECT_TRUE(section->BundlePurchased(BundleType::VIP)) << c.json;
    }

    errors = StackLog();
    const auto missing = ProfileStatistics::New(errors, nullptr);
    // A null record is no error for the caller: it gives a section with defaults and one log line.
    EXPECT_EQ(errors.Logs(), (std::vector<std::string>{"DataStatistics corrupted"}));
    EXPECT_EQ(missing->LevelsProgression(), 1);
}

TEST_F(ProfileStatisticsTest, CountersClampAndTotalsSaturate) {
    auto section = ProfileStatistics::New(errors, int64_t{1700000000}, 3);
    int32_t raised = 0;
    const auto handle = ProfileStatistics::LevelProgressUpdated.Add([&](int32_t level) { raised = level; });
    section->LevelsProgression(0);
    // The event carries the value after the limit, 1, and not the 0 that was passed in.
    EXPECT_EQ(raised, 1);
    // The event is static and the handler refers to a local variable, so it must not stay
    // registered.
    ProfileStatistics::LevelProgressUpdated.Remove(handle);
    section->LevelsHard(0);
    section->CarsMoved(-5);
    // The lower limits differ: level counters stop at 1 and plain totals at 0.
    EXPECT_EQ(section->LevelsHard(), 1);
    EXPECT_EQ(section->CarsMoved(), 0);
    EXPECT_EQ(ProfileStatistics::Add(2147483600, 100), 2147483647);
    EXPECT_EQ(ProfileStatistics::Add(5, -10), 0);
    section->LevelsProgression(2147483647);
    section->LevelsSuperHard(2147483647);
    // The count is built from several level counters, so two of them at the maximum must not
    // overflow it.
    EXPECT_EQ(section->LevelsCount(), 2147483647);
    EXPECT_FALSE(errors.HasLog());
}

TEST_F(ProfileStatisticsTest, FeaturesOpenByTheMainLevel) {
    auto section = ProfileStatistics::New(errors, int64_t{1700000000}, 4);
    const struct {
        FeatureType type;
        // What is expected at level 4. A combined mask is open when all its features are: daily
        // reward and quests are, while the garage needs level 5. The empty mask counts as closed.
        bool open;
    } cases[] = {
        {FeatureType::None, false},
        {FeatureType::DailyReward, true},
        {FeatureType::DailyReward | FeatureType::DailyQuests, true},
        {FeatureType::DailyReward | FeatureType::Garage, false},
    };
    for (const auto& c : cases) EXPECT_EQ(section->IsFeatureOpen(c.type), c.open) << static_cast<int64_t>(c.type);
    section->LevelsProgression(5);
    EXPECT_TRUE(section->IsFeatureOpen(FeatureType::DailyReward | FeatureType::Garage));
    // Open by level is not enough here: the feature must also have been marked as seen.
    EXPECT_FALSE(section->IsFeatureOpenAndSeen(FeatureType::Garage));
    section->SeenFeature(FeatureType::Garage);
    EXPECT_TRUE(section->IsFeatureOpenAndSeen(FeatureType::Garage));
}

TEST_F(ProfileStatisticsTest, OldLobbyGuidesComeBackOnEveryLoad) {
    // An old preference of the lobby button. When a section is constructed, the feature it names
    // is added to the saved guides.
    PlayerPrefsUtils::SetBool("gui.button.feature.animate.Garage", true);
    auto section = Load(R"({"timestampFirstSession":1600000000,"levelsProgression":2,"guidedFeature":"DailyReward"})");
    EXPECT_EQ(section->GuidedFeature(), FeatureType::DailyReward | FeatureType::Garage);
    section->GuidedFeature(FeatureType::DailyReward);
    // The setter had removed the garage, but the preference is still there, so building a section
    // from the saved data adds it again.
    section = ProfileStatistics::New(errors, section->ToData());
    EXPECT_EQ(section->GuidedFeature(), FeatureType::DailyReward | FeatureType::Garage);
    EXPECT_FALSE(errors.HasLog());
}

TEST_F(ProfileStatisticsTest, SessionsTimesAndTutorialMarks) {
    auto section = Load(R"({"timestampFirstSession":1600000000,"levelsProgression":2,"secondsOnline":10})");
    section->LaunchSession(DateUtils::ExtUnixTimestamp(1700000000));
    // The record has no session count, so it starts at 0 and the launch makes it 1.
    EXPECT_EQ(section->CountSessions(), 1);
    section->TutorialCheckpoint("first");
    section->LaunchSession(DateUtils::ExtUnixTimestamp(1700000500));
    section->TutorialCheckpoint("second");
    section->TutorialCheckpoint("third");
    // Session and time belong to the latest checkpoints, made in the second session. Those of
    // "first" have been overwritten.
    EXPECT_EQ(section->container->Long("tutorialCheckpointSession"), 2);
    EXPECT_EQ(section->container->Long("tutorialCheckpointTimestamp"), 1700000500);
    EXPECT_EQ(section->TutorialCheckpoint(), "third");

    section->Update(nullptr, TimeSpan{}, std::chrono::duration_cast<TimeSpan>(std::chrono::milliseconds(2500)), false);
    section->Update(nullptr, TimeSpan{}, std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(4)), true);
    // The 10 seconds from the record and 2.5 online make 12.5. The 4 seconds marked as offline by
    // the last argument are kept apart.
    EXPECT_EQ(section->TimeSessionsOnline(), std::chrono::duration_cast<TimeSpan>(std::chrono::milliseconds(12500)));
    const auto data = section->ToData();
    // The record stores whole seconds, so the half second is cut off when saving: 12.5 becomes 12.
    EXPECT_EQ(data->Long("secondsOnline"), 12);
    EXPECT_EQ(data->Long("secondsOffline"), 4);
}

}  // namespace
