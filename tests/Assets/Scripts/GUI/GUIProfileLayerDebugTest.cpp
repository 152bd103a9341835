#include <gtest/gtest.h>

#include "tests/Assets/Scripts/GUI/GUIProfileLayerFlowFixture.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Features/ProfileTasks.h"
#include "Assets/Scripts/GUI/GUIProfileLayerDebug.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Assets/Scripts/Profile/ProfileStoreOfferBundle.h"
#include "Runtime/Engine/Date/DateGlobal.h"
#include "Runtime/Engine/Score/ScoreBoard.h"
#include "Vantor/Frame/Player.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/Dev/DevRecorder.h"

namespace {

using namespace Quorvik::Engine;

// The flow controller's pages as the developer menu collects them, pressed by label.
class DebugPagesTest : public FlowTests::FlowFixture {
protected:
    void SetUp() override {
        ResetViews();
        FlowFixture::SetUp();
    }
    void TearDown() override {
        ::ProfileManager::PrefsProposalRateUsVictory.Value(0);
        FlowFixture::TearDown();
        ResetViews();
    }
    DevRecorder& Collect() {
        recorder = DevRecorder();
        layer->Dev_OnDebug(recorder);
        return recorder;
    }
    std::vector<std::string> Labels(const std::string& page) { return Collect().PageTexts(page); }
    // Presses the entry of a freshly built page; false when it is not there or has no action.
    bool Press(const std::string& page, const std::string& label) {
        for (auto& element : Collect().Page(page))
            if (element.text == label && element.action) {
                element.action();
                return true;
            }
        return false;
    }
    DevRecorder recorder;
};

TEST_F(DebugPagesTest, PagesComeInOrderWithOneProfilePage) {
    const std::vector<std::string> pages = Collect().Pages();
    const std::vector<std::string> expected = {"System",     "Profile",      "Victory",       "DailyGift",          "Cohort",
                                               "Level",      "Seen Features", "Feature Info Meet", "Hardmode", "Monthly Challenges",
                                               "Bank",       "DailyQuest",   "Garage",        "Seasons",            "Leaderboard",
                                               "Race",       "Offers"};
    EXPECT_EQ(pages, expected);
    // The player's lines follow the flow's on the shared page.
    const auto profile = Labels("Profile");
    ASSERT_FALSE(profile.empty());
    EXPECT_EQ(profile.front(), "Initiate Welcome");
    EXPECT_EQ(profile.back().rfind("Sirens earned: ", 0), 0u) << profile.back();
    // Every entry gives the controller's source path.
    for (const auto& element : Collect().Page("System")) EXPECT_EQ(element.file, "Assets/Scripts/GUI/GUIProfileLayer");
}

TEST_F(DebugPagesTest, BankLabelsNameTheMoneyAndClearEmptiesTheBank) {
    EXPECT_EQ(Labels("Bank"), (std::vector<std::string>{"Coins +5000", "Coins +100", "Tickets +5", "Hints +3", "Sirens +2", "Clear"}));
    const int32_t coins = Balance(MoneyType::Coins);
    ASSERT_TRUE(Press("Bank", "Coins +5000"));
    ASSERT_TRUE(Press("Bank", "Hints +3"));
    EXPECT_EQ(Balance(MoneyType::Coins), coins + 5000);
    ASSERT_TRUE(Press("Bank", "Clear"));
    for (MoneyType type : {MoneyType::Coins, MoneyType::Tickets, MoneyType::Cups, MoneyType::Hints, MoneyType::Sirens})
        EXPECT_EQ(Balance(type), 0) << EnumUtils::Name(type);
}

TEST_F(DebugPagesTest, RateUsCountHalvesAndOneGoesToZero) {
    const std::pair<int32_t, int32_t> cases[] = {{7, 3}, {1, 0}, {0, 0}, {8, 4}};
    for (const auto& [before, after] : cases) {
        ::ProfileManager::PrefsProposalRateUsVictory.Value(before);
        ASSERT_TRUE(Press("Profile", "RateUs Victory Left: " + std::to_string(before)));
        EXPECT_EQ(::ProfileManager::PrefsProposalRateUsVictory.Value(), after) << before;
    }
}

// The jump adds in 64 bits, clamped to the first level of the active list and to the top of
// the default range.
TEST_F(DebugPagesTest, LevelJumpsStayWithinTheLevelRange) {
    Statistics()->TutorialPass(true);
    Statistics()->LevelsProgression(3);
    ASSERT_TRUE(Press("Level", "Level -1000"));
    EXPECT_EQ(Statistics()->LevelsProgression(), ProgressSettings::RangeLevels().first);
    // The jump's level sequence may replace the sections: read them afresh.
    Vantor::Player::Step(2);
    ASSERT_NE(Statistics(), nullptr);
    Statistics()->LevelsProgression(INT32_MAX - 10);
    ASSERT_TRUE(Press("Level", "Level +1000"));
    EXPECT_EQ(Statistics()->LevelsProgression(), INT32_MAX);
}

TEST_F(DebugPagesTest, SeenFeatureTwiceRestoresBothSets) {
    ProfileStatistics* statistics = Statistics();
    statistics->SeenFeature(FeatureType::DailyReward);
    statistics->GuidedFeature(FeatureType::None);
    const auto labels = Labels("Seen Features");
    ASSERT_GE(labels.size(), 3u);
    EXPECT_EQ(labels[0], "None: True");
    EXPECT_EQ(labels[1], "DailyReward: True");
    EXPECT_EQ(labels[2], "DailyQuests: False");
    ASSERT_TRUE(Press("Seen Features", "DailyQuests: False"));
    EXPECT_EQ(statistics->SeenFeature(), FeatureType::DailyReward | FeatureType::DailyQuests);
    EXPECT_EQ(statistics->GuidedFeature(), FeatureType::DailyQuests);
    ASSERT_TRUE(Press("Seen Features", "DailyQuests: True"));
    EXPECT_EQ(statistics->SeenFeature(), FeatureType::DailyReward);
    EXPECT_EQ(statistics->GuidedFeature(), FeatureType::None);
}

TEST_F(DebugPagesTest, TaskPointsNeverPassTheTarget) {
    auto* tasks = Root()->Segment<ProfileTasks>();
    ASSERT_NE(tasks, nullptr);
    for (int i = 0; i < 100 && tasks->PointsCurrent() < tasks->PointsTarget(); ++i) ASSERT_TRUE(Press("DailyQuest", "TaskPoints +5"));
    ASSERT_TRUE(Press("DailyQuest", "TaskPoints +5"));
    EXPECT_EQ(tasks->PointsCurrent(), tasks->PointsTarget());
}

TEST_F(DebugPagesTest, OfferPressedComesBackAsPurchasedAndBack) {
    auto* store = Root()->Segment<ProfileStore>();
    ASSERT_NE(store, nullptr);
    std::shared_ptr<ProfileStoreOfferBundle> starter;
    for (const auto& offer : store->OffersBundles())
        if (offer->TypeBundle() == BundleType::Starter) starter = offer;
    ASSERT_TRUE(starter) << "no starter bundle in the fixture";
    Statistics()->UpdateBundle(BundleType::Starter, false);
    ASSERT_TRUE(starter->IsActive());
    ASSERT_TRUE(Press("Offers", "Bundle Starter"));
    EXPECT_FALSE(starter->IsActive());
    ASSERT_TRUE(Press("Offers", "Starter - purchased"));
    EXPECT_TRUE(starter->IsActive());
}

TEST_F(DebugPagesTest, GarageListsOnlyProgressSeasonAndMonthlyVehicles) {
    std::vector<std::string> expected;
    for (const auto& vehicle : Root()->Segment<ProfileGarage>()->Vehicles()) {
        const AccessCondition condition = vehicle->ConditionType();
        if (vehicle->AvailableInGarage() &&
            (condition == AccessCondition::Progress || condition == AccessCondition::Season || condition == AccessCondition::Monthly))
            expected.push_back("Meet " + std::string(EnumUtils::Name(vehicle->Type())));
    }
    EXPECT_EQ(Labels("Garage"), expected);
}

// An entry outliving what it acts on does nothing and says so.
TEST(GUIProfileLayerDebugTest, AnEntryWhoseObjectIsGoneLogsCheckLogic) {
    DevCapture capture;
    auto held = std::make_shared<int>(1);
    int runs = 0;
    const auto entry = GUIProfileLayerDebug::On(std::weak_ptr<int>(held), [&runs](int&) { ++runs; });
    entry();
    held.reset();
    entry();
    EXPECT_EQ(runs, 1);
    const auto texts = capture.Texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
        return text.find("Check logic") != std::string::npos;
    }));
}

TEST_F(DebugPagesTest, LeadersAreLoggedOneLineEach) {
    DevCapture capture;
    ScoreBoard board("league", TimeSpan::zero(), TimeTable{}, "me",
                     {ScoreBoardUser::New("league", TimeSpan::zero(), "me", "Ann", "", 30),
                      ScoreBoardUser::New("league", TimeSpan::zero(), "b2", "Bob", "", 10)},
                     {}, true);
    GUIProfileLayerDebug::LogLeaderboardLeaders(layer, board);
    const auto texts = capture.Texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
        return text.find("Board type: league\n1: Ann, id = me\n2: Bob, id = b2") != std::string::npos;
    })) << (texts.empty() ? std::string() : texts.back());
}

}  // namespace
