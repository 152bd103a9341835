/*
 * Checks how finished ad shows become lifetime watch counts that are stored and reported to a
 * tracker. The tests raise the controller's show events by hand; an enabled plugin reads the
 * stored count, adds one, writes it back and reports the new value. Counts live in the preferences
 * store unless the plugin is given a storage object. The last test uses the analytics rig's
 * tracker to follow a count as far as the events sent.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <limits>
#include <memory>
#include <vector>

#include "QX/Ads/RewardedUaAnalytics/DefaultAdWatchTrackingStorage.h"
#include "QX/Ads/RewardedUaAnalytics/RewardedUaAnalyticsPlugin.h"
#include "Vantor/Prefs/Prefs.h"
#include "tests/QX/Analytics/AnalyticsRig.h"
#include "tests/QX/Support/CountingTracker.h"
#include "tests/QX/Support/TestAdsController.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace QX::Ads;
using namespace QX::Ads::RewardedUaAnalytics;

namespace {

// Holds the counts in public fields, so a test can seed and read them without touching the
// preferences store.
class MemoryStorage : public IAdWatchTrackingStorage {
public:
    int32_t LifetimeInterstitialWatchCount() const override { return inter; }
    void SetLifetimeInterstitialWatchCount(int32_t value) override { inter = value; }
    int32_t LifetimeRewardedAdsWatchCount() const override { return reward; }
    void SetLifetimeRewardedAdsWatchCount(int32_t value) override { reward = value; }
    int32_t inter = 0, reward = 0;
};

class RewardedUaAnalyticsPluginTest : public AnalyticsRig {
protected:
    TestAdsController controller;
    CountingTracker counts;
};

TEST_F(RewardedUaAnalyticsPluginTest, CountsSuccessfulShowsIntoThePreferencesStore) {
    RewardedUaAnalyticsPlugin plugin(controller, &counts);
    plugin.Enable();
    controller.InterstitialDidShow.Raise(std::string("level_end"));
    // The key has to match letter for letter: with another spelling, counts already stored would
    // no longer be found and would start again from 0.
    EXPECT_EQ(Vantor::Prefs::GetInt("LifetimeIntersitialWatchCount"), 1);
    EXPECT_THAT(counts.inters, ElementsAre(1));

    controller.RewardedDidShow.Raise(std::string("shop"), AdCallbackResult::Dismissed());
    // A dismissed rewarded show writes nothing at all, so the key stays absent instead of holding
    // 0.
    EXPECT_FALSE(Vantor::Prefs::HasKey("LifetimeRewardedAdWatchCount"));
    EXPECT_THAT(counts.rewards, IsEmpty());
    controller.RewardedDidShow.Raise(std::string("shop"), AdCallbackResult::Completed());
    EXPECT_EQ(Vantor::Prefs::GetInt("LifetimeRewardedAdWatchCount"), 1);

    // An app-open counts as an interstitial, whatever its result.
    controller.AppOpenDidShow.Raise(std::nullopt, AdCallbackResult::NotReady());
    EXPECT_THAT(counts.inters, ElementsAre(1, 2));
    EXPECT_TRUE(log->Has("LifetimeInterstitialWatchCount increased: 2"));

    plugin.Disable();
    // The event is still raised after Disable, but the plugin no longer listens, so the list keeps
    // its two entries.
    controller.InterstitialDidShow.Raise(std::string("level_end"));
    EXPECT_THAT(counts.inters, ElementsAre(1, 2));
}

TEST_F(RewardedUaAnalyticsPluginTest, AGivenStorageLeavesThePreferencesStoreAlone) {
    auto storage = std::make_shared<MemoryStorage>();
    // Starting from 24 shows that the plugin continues the stored count: one show gives 25 in the
    // storage and in the report.
    storage->inter = 24;
    RewardedUaAnalyticsPlugin plugin(controller, &counts, storage);
    plugin.Enable();
    controller.InterstitialDidShow.Raise(std::nullopt);
    EXPECT_EQ(storage->inter, 25);
    EXPECT_THAT(counts.inters, ElementsAre(25));
    EXPECT_THAT(Vantor::Prefs::Keys(), IsEmpty());
}

TEST_F(RewardedUaAnalyticsPluginTest, StoredCountsSaturateAndNegativesReadAsZero) {
    // One more show has to leave the maximum as it is. Signed overflow is undefined in C++, and a
    // wrapped value would be a negative count.
    Vantor::Prefs::SetInt("LifetimeIntersitialWatchCount", std::numeric_limits<int32_t>::max());
    // The -7 is read as 0, so the next show gives 1 and not -6.
    Vantor::Prefs::SetInt("LifetimeRewardedAdWatchCount", -7);
    RewardedUaAnalyticsPlugin plugin(controller, &counts);
    plugin.Enable();
    controller.InterstitialDidShow.Raise(std::nullopt);
    controller.RewardedDidShow.Raise(std::nullopt, AdCallbackResult::Completed());
    EXPECT_THAT(counts.inters, ElementsAre(std::numeric_limits<int32_t>::max()));
    EXPECT_THAT(counts.rewards, ElementsAre(1));
}

TEST_F(RewardedUaAnalyticsPluginTest, TheFrontTrackerSendsTheWatchThenTheMilestone) {
    Build();
    // The show takes the count from 24 to 25, which triggers the milestone. Firebase gets the
    // plain watch event and then the milestone, while Adjust gets the milestone alone.
    Vantor::Prefs::SetInt("LifetimeIntersitialWatchCount", 24);
    RewardedUaAnalyticsPlugin plugin(controller, AnalyticsRig::tracker);
    plugin.Enable();
    controller.InterstitialDidShow.Raise(std::nullopt);
    EXPECT_THAT(Firebase(), ElementsAre("LogEvent ad_watch_int", "LogEvent ad_watch_25_int"));
    EXPECT_THAT(Adjust(), ElementsAre("TrackEvent tint25"));
}

}  // namespace
