/*
 * These tests cover the rules by which ad revenue, finished games and return days turn into
 * AppsFlyer and Firebase events. A subclass records the sends and sets the retention day, while
 * remote settings come from local overrides and progress is kept in prefs. Most tests set the
 * cumulative revenue or the day and then report an ad revenue, since that call is what makes the
 * manager check its thresholds. Firebase events are captured separately, and only in tests that
 * call WithFirebase.
 */
#include "Pelvane/AppsFlyerManager.h"

#include "Pelvane/Analytics/AppsFlyerAnalyticsTracker.h"
#include "Pelvane/Analytics/FirebaseAnalyticsTracker.h"
#include "Pelvane/Core/PlayerPrefsEx.h"
#include "Pelvane/Core/SDKStats.h"
#include "Pelvane/RemoteConfig/RemoteConfig.h"
#include "tests/Pelvane/PelvaneFixture.h"

namespace Pelvane::Tests {
namespace {

using Analytics::FirebaseAnalyticsTracker;

// The manager with its sends recorded and the retention day chosen by the test.
class RecordingAppsFlyer : public AppsFlyerManager {
public:
    std::vector<std::string> sent;
    int32_t day = 0;
    // Only the name is kept, so these tests check which events are sent and in what order, not
    // their payloads.
    void SendEvent(const std::string& eventName, const std::optional<Payload>&) override { sent.push_back(eventName); }
    int32_t RetentionDay() const override { return day; }
};

Analytics::Event Named(const std::string& name) {
    Analytics::Event e;
    e.Name = name;
    return e;
}

class AppsFlyerManagerTest : public PelvaneFixture {
protected:
    void SetUp() override {
        PelvaneFixture::SetUp();
        manager = std::make_shared<RecordingAppsFlyer>();
        // The manager is installed in the SDK as well, because events logged through
        // SDK::Analytics have to reach it in the game-count test.
        SDK::SetAppsFlyer(manager);
        SDK::Stats().Init();
    }
    void Remote(const std::string& json) { SDK::RemoteConfig().SetLocalOverrides(json); }
    void WithFirebase() {
        // Installing this log also makes the static Firebase senders active; tests that leave it
        // out run with Firebase unavailable.
        FirebaseAnalyticsTracker::SetFirebaseLogForTests(
            [this](const std::string& name, const JSON::Json& parameters) { firebase.push_back({name, parameters}); });
    }
    void Revenue(const std::string& format = "interstitial", double revenue = 0.01) {
        manager->SendAdRevenue("max", "network", "unit", format, revenue);
    }
    std::vector<std::string> FirebaseNames() const {
        std::vector<std::string> names;
        for (const auto& [name, parameters] : firebase) names.push_back(name);
        return names;
    }

    std::shared_ptr<RecordingAppsFlyer> manager;
    std::vector<std::pair<std::string, JSON::Json>> firebase;
};

TEST_F(AppsFlyerManagerTest, CumulativeThresholdsAreCrossedOneAtATimeWithExactDecimals) {
    WithFirebase();
    // 0.07 + 0.02 is 0.09000000000000001 in doubles; as decimals it is 0.09.
    Remote(R"({"ccrtcumulative_thresholds": [0.07, 0.02]})");
    // The thresholds add up: the first is crossed at 0.07 and the second at 0.07 + 0.02 = 0.09,
    // which a sum in doubles would miss. Each call reports at most one crossing. The third call
    // finds nothing, as the next crossing lies at 0.11.
    manager->SetCumulativeRevenue(0.09);
    for (int i = 0; i < 3; ++i) Revenue("banner");
    ASSERT_EQ(FirebaseNames(), (std::vector<std::string>{"ccrtcumulative", "ccrtcumulative"}));
    EXPECT_EQ(firebase[0].second["revenue"], 0.07);
    EXPECT_EQ(firebase[1].second["revenue"], 0.02);
    EXPECT_EQ(firebase[0].second["ad_platform"], "max");
    EXPECT_EQ(firebase[0].second["currency"], "USD");
    EXPECT_EQ(manager->ReachedThresholdsCount(), 2);
    EXPECT_EQ(manager->SavedRevenueThresholds(), (std::vector<double>{0.07, 0.02}));
    // The list of the first crossing stays, whatever the server says later.
    Remote(R"({"ccrtcumulative_thresholds": [0.001]})");
    // Past the end of the list its last entry repeats: 0.09 + 0.02 = 0.11 is the third crossing.
    manager->SetCumulativeRevenue(0.11);
    Revenue("banner");
    EXPECT_EQ(manager->ReachedThresholdsCount(), 3);
    EXPECT_EQ(firebase.back().second["revenue"], 0.02);
}

TEST_F(AppsFlyerManagerTest, AnEmptyThresholdListCountsAsAbsent) {
    WithFirebase();
    Remote(R"({"ccrtcumulative_thresholds": []})");
    PlayerPrefsEx::SetObject(AppsFlyerManager::SavedRevenueThresholdsPrefsKey, std::vector<double>{});
    // Both the remote and the saved list are empty, so the built-in steps apply: crossings at 0.05
    // and 0.07, with the next at 0.09 out of reach of 0.08.
    manager->SetCumulativeRevenue(0.08);
    Revenue("banner");
    Revenue("banner");
    Revenue("banner");
    ASSERT_EQ(firebase.size(), 2u);
    EXPECT_EQ(firebase[0].second["revenue"], 0.05);
    EXPECT_EQ(firebase[1].second["revenue"], 0.02);
    EXPECT_EQ(manager->ReachedThresholdsCount(), 2);
}

TEST_F(AppsFlyerManagerTest, OnlyTheFirstHundredInterstitialRevenuesAreKept) {
    // The values run from 0 to 100. The last one is dropped once a hundred are stored, so 99 stays
    // at the end and the oldest are not pushed out.
    for (int i = 0; i < 101; ++i) Revenue("interstitial", i);
    Revenue("rewarded", 7);
    const auto values = manager->RevenueValues();
    ASSERT_EQ(values.size(), 100u);
    EXPECT_EQ(values.back(), 99);
}

TEST_F(AppsFlyerManagerTest, RetentionDaysSendTheirEventsOnce) {
    struct Step {
        int32_t day;
        const char* format;
        std::vector<std::string> sent;
    };
    // A banner on day 1 neither sends nor uses up the day, as the rewarded ad after it still sends
    // both events. Day 3 comes before day 2 here, so its cumulative event is missing: that one
    // needs each day before it. Day 9 is marked without an event, and 15 and -2 fall outside the
    // days 0 to 14.
    const std::vector<Step> steps = {
        {0, "interstitial", {}},
        {1, "banner", {}},
        {1, "rewarded", {"retention_d1", "cumulative_ret_d1"}},
        {3, "interstitial", {"retention_d3"}},
        {3, "interstitial", {}},
        {2, "interstitial", {"retention_d2", "cumulative_ret_d2"}},
        {9, "interstitial", {}},
        {15, "interstitial", {}},
        {-2, "interstitial", {}},
    };
    for (const auto& step : steps) {
        manager->sent.clear();
        manager->day = step.day;
        Revenue(step.format);
        EXPECT_EQ(manager->sent, step.sent) << "day " << step.day << " " << step.format;
    }
    const auto days = manager->DaysRetentionTargetReached();
    ASSERT_EQ(days.size(), 15u);
    EXPECT_TRUE(days[0] && days[1] && days[2] && days[3] && days[9]);
    EXPECT_FALSE(days[4] || days[14]);
}

TEST_F(AppsFlyerManagerTest, AStoredDayListOfAnyLengthIsReadAsFifteenDays) {
    // Three stored entries mark days 0 to 2, so day 3 completes the row and sends its cumulative
    // event too. The missing entries are read as not reached, and day 14 can be marked without
    // running past the end.
    PlayerPrefsEx::SetObject(AppsFlyerManager::DaysRetentionTargetReachedPrefsKey, std::vector<bool>{true, true, true});
    manager->day = 3;
    Revenue();
    EXPECT_EQ(manager->sent, (std::vector<std::string>{"retention_d3", "cumulative_ret_d3"}));
    manager->day = 14;
    Revenue();
    EXPECT_EQ(manager->DaysRetentionTargetReached().size(), 15u);
    EXPECT_TRUE(manager->DaysRetentionTargetReached()[14]);
}

TEST_F(AppsFlyerManagerTest, TheCustomRetentionEventFiresOnTheThirdReturnWithinFiveDays) {
    Remote(R"({"appsflyer_retention_event_settings": {"TargetReturnTimes": 3, "TargetTimeFrame": 5}})");
    // Day 0 counts as a return, so day 4 is the third. Day 5 is still within the time frame but
    // must not send the event again.
    for (int32_t day : {0, 2, 4, 5}) {
        manager->sent.clear();
        manager->day = day;
        Revenue();
        const bool custom = std::count(manager->sent.begin(), manager->sent.end(), "cumulative_ret_dx") == 1;
        EXPECT_EQ(custom, day == 4) << day;
    }
    EXPECT_TRUE(manager->CustomRetentionEventWasSent());
}

TEST_F(AppsFlyerManagerTest, GcProNeedsGamesRevenuesAndAFirstStartAndFiresOnce) {
    WithFirebase();
    Remote(R"({"appsflyer_gc_pro_events": [{"Games": 2, "InterstitialCount": 2, "InterstitialAvgCpm": 0.15}]})");
    manager->Init();  // the first app start: a fresh user
    EXPECT_TRUE(manager->IsFreshUserFireGcProEvent());
    // With no trackers in the list, the game ends still reach the manager, so its counting does
    // not depend on any tracker.
    SDK::Analytics().SetTrackers({});
    SDK::Analytics().Init();
    SDK::Analytics().LogGameEnd(Analytics::GameEndReason::Win, std::nullopt);
    // The CPM is the mean revenue times 1000: (0.0001 + 0.0002) / 2 * 1000 = 0.15, which just
    // meets the setting. After these two only the second game is missing.
    Revenue("interstitial", 0.0001);
    Revenue("interstitial", 0.0002);  // mean 0.00015, CPM 0.15 exactly as decimals
    EXPECT_TRUE(manager->sent.empty());
    SDK::Analytics().LogGameEnd(Analytics::GameEndReason::Win, std::nullopt);
    EXPECT_EQ(manager->sent, (std::vector<std::string>{"GC_pro"}));
    EXPECT_EQ(FirebaseNames(), (std::vector<std::string>{"GC_pro"}));
    // A third game still raises the count but must not send the event again.
    SDK::Analytics().LogGameEnd(Analytics::GameEndReason::Win, std::nullopt);
    EXPECT_EQ(manager->sent.size(), 1u);
    EXPECT_EQ(manager->CompletedGamesCount(), 3);
    EXPECT_TRUE(manager->GcProEventLogged());
}

TEST_F(AppsFlyerManagerTest, GcProWithoutInterstitialsToAverageNeverFires) {
    // The average of no revenues is given as -1, which is above the -5 asked for here. A plain
    // comparison would let the event through, so a count of zero has to be refused on its own.
    Remote(R"({"appsflyer_gc_pro_events": [{"Games": 0, "InterstitialCount": 0, "InterstitialAvgCpm": -5}]})");
    PlayerPrefsEx::SetBool(AppsFlyerManager::IsFreshUserFireGcProEventPrefsKey, true);
    for (int i = 0; i < 3; ++i) manager->ProcessEvent(Named("Game_End"));
    EXPECT_TRUE(manager->sent.empty());
    EXPECT_EQ(manager->AverageInterstitialRevenue(0), -1);
}

TEST_F(AppsFlyerManagerTest, TheClientThresholdIsReportedOnceWithinTheTimeframe) {
    WithFirebase();
    Remote(R"({"appsflyer_client_ad_revenue_threshold": 1.5})");
    manager->SetCumulativeRevenue(1.4);
    Revenue("banner");
    EXPECT_TRUE(manager->sent.empty());
    // Reaching the threshold exactly is enough. The second call at the same revenue shows that the
    // report is not repeated.
    manager->SetCumulativeRevenue(1.5);
    Revenue("banner");
    Revenue("banner");
    EXPECT_EQ(manager->sent, (std::vector<std::string>{"CustomClientRevenueThresholdReached"}));
    std::vector<JSON::Json> reported;
    // The cumulative thresholds send Firebase events of their own on these calls, so the one under
    // test is picked out by name.
    for (const auto& [name, parameters] : firebase)
        if (name == "CustomClientRevenueThresholdReached") reported.push_back(parameters);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0]["cumulative_revenue"], 1.5);
}

TEST_F(AppsFlyerManagerTest, WithoutFirebaseTheStaticSendersAreSilent) {
    manager->SetCumulativeRevenue(100);
    Revenue();
    FirebaseAnalyticsTracker::SendGcProEvent();
    FirebaseAnalyticsTracker::SendAdRevenue("max", "n", "u", "interstitial", 1);
    EXPECT_FALSE(FirebaseAnalyticsTracker::IsFirebaseAvailable());
    EXPECT_TRUE(firebase.empty());
    EXPECT_EQ(manager->ReachedThresholdsCount(), 1);  // the counts move all the same
}

TEST_F(AppsFlyerManagerTest, TheTrackerAdaptsNamesAndPassesAllowListedOnes) {
    Analytics::AppsFlyerAnalyticsTracker tracker;
    // The outer blank and underscore are trimmed, the apostrophe is dropped and the inner blank
    // becomes an underscore.
    EXPECT_EQ(tracker.AdaptEventName(" Level won's_"), "Level_wons");
    Remote(R"({"appsflyer_event_whitelist": "level_won, tutorial_done"})");
    tracker.Init();
    // The text form is split at commas alone, so the blank stays in the second entry and
    // "tutorial_done" does not match it below. "Level_won" does match "level_won": case is ignored
    // in the lookup but kept in the name that is sent.
    EXPECT_EQ(tracker.EventWhitelist(), (std::set<std::string>{"level_won", " tutorial_done"}));
    tracker.LogEvent(Named(" Level won_"), std::nullopt);
    tracker.LogEvent(Named("tutorial_done"), std::nullopt);
    EXPECT_EQ(manager->sent, (std::vector<std::string>{"Level_won"}));
    // When both settings are present the array wins, and a second Init replaces the earlier set
    // and does not add to it.
    Remote(R"({"appsflyer_event_allowlist": ["tutorial_done"], "appsflyer_event_whitelist": "level_won"})");
    tracker.Init();
    EXPECT_EQ(tracker.EventWhitelist(), (std::set<std::string>{"tutorial_done"}));
}

}  // namespace
}  // namespace Pelvane::Tests
