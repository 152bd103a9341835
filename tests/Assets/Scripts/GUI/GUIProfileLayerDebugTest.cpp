/*
 * Collects the debug pages of the profile layer, presses entries by their labels and checks the
 * profile state that each press changes. Many labels carry live state, such as a remaining count
 * or True and False, so the label passed to a press also states what should hold just before it.
 * Most tests use the shared fixture with a loaded profile, while two plain tests work without it.
 * Tests that need their own section or an empty profile slot reach into the live profile, so they
 * must put back what later steps rely on.
 */
#include <gtest/gtest.h>

#include "tests/Assets/Scripts/GUI/DebugPagesFixture.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Scripts/Features/ProfileMonthly.h"
#include "Assets/Scripts/Features/ProfileTasks.h"
#include "Assets/Scripts/GUI/GUIProfileLayerDebug.h"
#include "Assets/Scripts/Profile/Settings/GarageSettings.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Assets/Scripts/Profile/ProfileStoreOfferBundle.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Vantor/Frame/Loop/Player.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/Dev/DevRecorder.h"
#include "tests/Assets/Scripts/Features/MonthlyFixture.h"

namespace {

using namespace Quorvik::Engine;
using DebugTests::DebugPagesTest;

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
    // Searching backwards from position 0 can only match at the start, so this is a prefix test
    // that leaves the earned count open.
    EXPECT_EQ(profile.back().rfind("Sirens earned: ", 0), 0u) << profile.back();
    // Every entry gives the controller's source path.
    for (const auto& element : Collect().Page("System")) EXPECT_EQ(element.file, "Assets/Scripts/GUI/GUIProfileLayer");
}

TEST_F(DebugPagesTest, BankLabelsNameTheMoneyAndClearEmptiesTheBank) {
    EXPECT_EQ(Labels("Bank"), (std::vector<std::string>{"Coins +5000", "Coins +100", "Tickets +5", "Hints +3", "Sirens +2", "Clear"}));
    // The starting balance is read first, so the test does not depend on what the fixture's
    // profile begins with.
    const int32_t coins = Balance(MoneyType::Coins);
    ASSERT_TRUE(Press("Bank", "Coins +5000"));
    ASSERT_TRUE(Press("Bank", "Hints +3"));
    EXPECT_EQ(Balance(MoneyType::Coins), coins + 5000);
    ASSERT_TRUE(Press("Bank", "Clear"));
    // Cups has no button of its own on the page, yet Clear must empty it too.
    for (MoneyType type : {MoneyType::Coins, MoneyType::Tickets, MoneyType::Cups, MoneyType::Hints, MoneyType::Sirens})
        EXPECT_EQ(Balance(type), 0) << EnumUtils::Name(type);
}

TEST_F(DebugPagesTest, RateUsCountHalvesAndOneGoesToZero) {
    // The halving is whole-number division: 7 becomes 3 and 1 becomes 0, and a count of 0 stays
    // there instead of going negative.
    const std::pair<int32_t, int32_t> cases[] = {{7, 3}, {1, 0}, {0, 0}, {8, 4}};
    for (const auto& [before, after] : cases) {
        ::ProfileManager::PrefsProposalRateUsVictory.Value(before);
        // The label holds the count just stored, so the press also shows that the page reads the
        // current value.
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
    // From level 3 the sum is -997, below the range, so the jump lands on the first level.
    EXPECT_EQ(Statistics()->LevelsProgression(), ProgressSettings::RangeLevels().first);
    // The jump's level sequence may replace the sections: read them afresh.
    Vantor::Player::Step(2);
    ASSERT_NE(Statistics(), nullptr);
    // Ten below the maximum plus 1000 would pass the 32-bit limit by 990; a 32-bit sum would
    // overflow, while the clamped one stops at INT32_MAX.
    Statistics()->LevelsProgression(INT32_MAX - 10);
    ASSERT_TRUE(Press("Level", "Level +1000"));
    EXPECT_EQ(Statistics()->LevelsProgression(), INT32_MAX);
}

TEST_F(DebugPagesTest, SeenFeatureTwiceRestoresBothSets) {
    ProfileStatistics* statistics = Statistics();
    // The setters replace the whole set, so the test starts from exactly one seen feature and no
    // guided one.
    statistics->SeenFeature(FeatureType::DailyReward);
    statistics->GuidedFeature(FeatureType::None);
    const auto labels = Labels("Seen Features");
    ASSERT_GE(labels.size(), 3u);
    // None is the empty set, which any set contains, so it reads True beside a set holding only
    // DailyReward.
    EXPECT_EQ(labels[0], "None: True");
    EXPECT_EQ(labels[1], "DailyReward: True");
    EXPECT_EQ(labels[2], "DailyQuests: False");
    ASSERT_TRUE(Press("Seen Features", "DailyQuests: False"));
    // One press adds the feature to both the seen and the guided set, and the next takes it out of
    // both. DailyReward, seen but not guided, must come through unchanged in each.
    EXPECT_EQ(statistics->SeenFeature(), FeatureType::DailyReward | FeatureType::DailyQuests);
    EXPECT_EQ(statistics->GuidedFeature(), FeatureType::DailyQuests);
    ASSERT_TRUE(Press("Seen Features", "DailyQuests: True"));
    EXPECT_EQ(statistics->SeenFeature(), FeatureType::DailyReward);
    EXPECT_EQ(statistics->GuidedFeature(), FeatureType::None);
}

TEST_F(DebugPagesTest, TaskPointsNeverPassTheTarget) {
    auto* tasks = Root()->Segment<ProfileTasks>();
    ASSERT_NE(tasks, nullptr);
    // The bound of 100 presses keeps the loop from running forever if a press stops adding points;
    // the equality at the end then fails instead.
    for (int i = 0; i < 100 && tasks->PointsCurrent() < tasks->PointsTarget(); ++i) ASSERT_TRUE(Press("DailyQuest", "TaskPoints +5"));
    // This press starts at the target, so any overshoot would show as five points too many.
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
    // Clearing the purchased mark first makes the bundle active whatever the profile held before.
    Statistics()->UpdateBundle(BundleType::Starter, false);
    ASSERT_TRUE(starter->IsActive());
    ASSERT_TRUE(Press("Offers", "Bundle Starter"));
    EXPECT_FALSE(starter->IsActive());
    // The entry changes its label with its state, so the same bundle must be found under its
    // purchased name to be switched back.
    ASSERT_TRUE(Press("Offers", "Starter - purchased"));
    EXPECT_TRUE(starter->IsActive());
}

TEST_F(DebugPagesTest, GarageListsOnlyProgressSeasonAndMonthlyVehicles) {
    // The expected labels are built in the order of the garage's own list, so the comparison
    // covers the order of the entries as well as the filter. A vehicle needs both garage
    // availability and one of the three conditions.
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
    // The entry holds only a weak pointer, so it does not keep the object alive, and the reset
    // below really destroys it.
    const auto entry = GUIProfileLayerDebug::On(std::weak_ptr<int>(held), [&runs](int&) { ++runs; });
    entry();
    held.reset();
    entry();
    EXPECT_EQ(runs, 1);
    const auto texts = capture.Texts();
    // Other messages may be captured as well, so one text containing the phrase is enough.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
        return text.find("Check logic") != std::string::npos;
    }));
}

// What the profile's update hands its sections.
class SpanRecorder : public ProfileSegment {
public:
    // One pair per update call. Comparing with a list of one pair therefore also proves that a
    // press updates the sections exactly once.
    std::vector<std::pair<TimeSpan, bool>> spans;
    void Update(ProfileUser<void>*, TimeSpan, TimeSpan delta, bool offline) override { spans.emplace_back(delta, offline); }
};

// Each span button passes its span to the profile as online or offline time, "-1d" a day back.
TEST_F(DebugPagesTest, SessionSpansPassTheirTime) {
    using namespace std::chrono_literals;
    struct Case {
        const char* label;
        bool offline;
        TimeSpan span;
    };
    const Case cases[] = {{"online-1d", false, -24h}, {"offline-1d", true, -24h}, {"online+1h", false, 1h}, {"offline+15m", true, 15min}};
    // The recorder has to join the very list the profile updates, so this binds a reference; a
    // copy would never receive an update.
    auto& sections = const_cast<ProfileUser<>::SegmentList&>(Root()->LoadSegments());
    const auto recorder = std::make_shared<SpanRecorder>();
    sections.push_back(recorder);
    for (const Case& c : cases) {
        // Without this, spans from the previous button would still be in the list and break the
        // comparison.
        recorder->spans.clear();
        ASSERT_TRUE(Press("Profile", c.label)) << c.label;
        EXPECT_EQ(recorder->spans, (std::vector<std::pair<TimeSpan, bool>>{{c.span, c.offline}})) << c.label;
    }
    // Removes the recorder by pointer equality, leaving the profile's other sections in their
    // order.
    sections.erase(std::remove(sections.begin(), sections.end(), recorder), sections.end());
}

// The manager's loaded profile, which only the manager itself sets.
struct LoadedProfile : ::ProfileManager {
    // A derived class may not reach a protected member through a plain base reference. Naming the
    // member through the derived class is allowed and yields a pointer to a base member, which
    // then applies to any manager without a cast.
    static Profile& Of(::ProfileManager& manager) { return manager.*(&LoadedProfile::userProfile); }
};

TEST_F(DebugPagesTest, NoProfileLoadedAddsNoPage) {
    auto& slot = LoadedProfile::Of(*Game());
    const auto held = std::exchange(slot, nullptr);
    const auto pages = Collect().Pages();
    // The profile goes back before the checks, because the last one collects again and expects
    // pages.
    slot = held;
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(pages.empty()) << pages.front();
    EXPECT_FALSE(Collect().Pages().empty());
}

TEST(GUIProfileLayerDebugTest, NoProfileManagerAddsNoPage) {
    // The test is meaningful only with no manager alive; one left over from another test stops it
    // here.
    ASSERT_EQ(GameLauncher::Manager<::ProfileManager>(), nullptr);
    auto* flow = Vantor::SceneObject::Create("GUIProfileLayer")->AddComponent<GUIProfileLayer>();
    DevRecorder recorder;
    flow->Dev_OnDebug(recorder);
    EXPECT_TRUE(recorder.Pages().empty());
    Vantor::Object::DestroyImmediate(flow->sceneObject());
}

// The stored seconds printed as they are, whatever the device zone.
std::string StoredText(int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

TEST_F(DebugPagesTest, MonthDatesShowTheStoredValue) {
    // An offset of 19800 seconds, five and a half hours, so a date converted to device time would
    // differ visibly from the stored one.
    const int32_t zone = 5 * 3600 + 1800;
    DateGlobal::SetDeviceZone([zone](DateTime) { return std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(zone)); });
    GameTests::Monthly::Import(GameTests::Monthly::SetupDefault, "MONTHS\n2026|12,30,Calendar,1,10\n");
    const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(DateUtils::ExtUnixTime(DateGlobal::UtcNow())).count();
    // The month starts 172793 seconds before now and ends 30 days after its start, so the present
    // moment lies well inside it.
    const int64_t begin = now - 2 * 86400 + 7, finish = begin + 30 * 86400;
    StackLog log;
    auto month = std::make_shared<DataMonthlyMonth>("2026|12", begin, finish, 0, 99, false);
    auto monthly = ProfileMonthly::New(log, std::make_shared<DataMonthly>(month, DataList<DataMonthlyLevel>(), DataList<DataMonthlyReward>(),
                                                                          DataList<DataMonthlyMonth>(), TimeTable::Zero, 1, 2, true));
    // The list is bound by reference so that the swap below replaces the profile's own monthly
    // section, which is the one the page reads.
    auto& list = const_cast<ProfileUser<>::SegmentList&>(Root()->Segments());
    for (auto& segment : list)
        if (dynamic_cast<ProfileMonthly*>(segment.get()) != nullptr) segment = monthly;
    // The section was built outside the profile, so its link to the user is set by hand before the
    // page is collected.
    monthly->user = Root();
    const auto labels = Labels("Monthly Challenges");
    // The zone is shared by the whole process. It is reset before the first assertion that could
    // leave the test early, and the labels are already plain strings by then.
    DateGlobal::SetDeviceZone(nullptr);
    ASSERT_GE(labels.size(), 3u);
    EXPECT_EQ(labels[0], "Month=2026|12");
    EXPECT_EQ(labels[1], "Date begin=" + StoredText(begin));
    EXPECT_EQ(labels[2], "Date finish=" + StoredText(finish));
}


}  // namespace
