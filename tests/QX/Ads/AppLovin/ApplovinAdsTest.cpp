/*
 * Checks the AppLovin ad units, their provider and the SDK info conversions against a fake
 * mediation SDK. A test scripts or queues the fake's answers, calls a unit, steps a few frames so
 * that the answers arrive, and then compares the recorded SDK calls or the callbacks received. The
 * fake is reached through Sdk::Max() and shared between tests, so the fixture resets it before and
 * after each one. Expectations placed before Settle() cover what happens synchronously, and those
 * after it cover what arrives by way of later frames.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>

#include "QX/Ads/AdsControllerConfig.h"
#include "QX/Ads/AppLovin/ApplovinAdsProvider.h"
#include "QX/Ads/AppLovin/ApplovinAppOpenAdUnit.h"
#include "QX/Ads/AppLovin/ApplovinBannerAdUnit.h"
#include "QX/Ads/AppLovin/ApplovinInterstitialProvider.h"
#include "QX/Ads/AppLovin/ApplovinRewardedAdProvider.h"
#include "QX/Ads/AppLovin/ApplovinStaticAdsSettings.h"
#include "QX/Ads/AppLovin/MaxSdkAdInfoUtils.h"
#include "Vantor/Async/MainThread.h"
#include "tests/QX/Support/QxFixture.h"

using namespace QX::Ads;
using namespace QX::Ads::Providers;
using Sdk = Vantor::MediationNetworkFake;

namespace {

// The id fills all three leading text arguments, so a test can match SDK calls and events on one
// short string.
std::shared_ptr<Config::AdUnitSettings> Unit(const std::string& id, bool forceB2b = false,
                                            AdChannel channel = AdChannel::Main) {
    auto settings = std::make_shared<Config::AdUnitSettings>(id, id, id, channel, AdsProviderId::Applovin);
    settings->ForceBackToBackLoading = forceB2b;
    return settings;
}

// Gives the arguments of the recorded calls with this name, in recorded order. The record runs
// from the last Reset, so later expectations in a test must list the earlier calls again.
std::vector<std::string> Calls(const std::string& name) {
    std::vector<std::string> found;
    for (const auto& call : Sdk::Max()->SdkCalls())
        if (call.name == name) found.push_back(call.argument);
    return found;
}

}  // namespace

// Holds one settings asset per test and brackets the test with resets of the shared fake.
class ApplovinAdsTest : public QxFixture {
protected:
    void SetUp() override {
        QxFixture::SetUp();
        // Scripts, queued answers and recorded calls of an earlier test would otherwise show up in
        // this one's expectations.
        Sdk::Max()->Reset();
        asset = std::make_shared<ApplovinStaticAdsSettings>();
    }
    void TearDown() override {
        Sdk::Max()->Reset();
        QxFixture::TearDown();
    }
    // Frames for an answer to cross the fake's delivery and the unit's post.
    static void Settle() { Vantor::Player::Step(3); }
    template <class U>
    std::shared_ptr<U> Make(const std::string& id) {
        // The constructor and SetSettings receive two separate but equal settings records, while
        // the asset is the fixture's own. Tests that need another timeout change the asset before
        // calling Make.
        auto unit = std::make_shared<U>(*Unit(id), asset);
        unit->SetSettings(Unit(id));
        return unit;
    }

    std::shared_ptr<ApplovinStaticAdsSettings> asset;
};

// With back-to-back loading off, the full-screen ids that do not force it are joined into one
// disable parameter. That gives i1,r1,i3: i2 forces back-to-back loading and drops out, and banner
// b and app-open o are not listed. With loading on, or with no full-screen units, no such
// parameter is sent.
TEST_F(ApplovinAdsTest, BackToBackIdsAreSetBeforeTheSdkStartsWithEveryIdInCreationOrder) {
    struct Case {
        bool enableBackToBack;
        bool fullscreen;
        std::vector<std::string> b2b;
    } cases[] = {{false, true, {"disable_b2b_ad_unit_ids=i1,r1,i3"}}, {true, true, {}}, {false, false, {}}};
    for (const auto& c : cases) {
        Sdk::Max()->Reset();
        // A new provider per case keeps the creation order, and thus the expected id list, free of
        // the previous case's units.
        ApplovinAdsProvider provider(asset, {});
        if (c.fullscreen) {
            provider.CreateInterstitialAdUnit(Unit("i1"));
            provider.CreateInterstitialAdUnit(Unit("i2", true));
            provider.CreateRewardedAdUnit(Unit("r1"));
            provider.CreateInterstitialAdUnit(Unit("i3"));
        }
        provider.CreateBannerAdUnit(Unit("b"));
        provider.CreateAppOpenAdUnit(Unit("o"));
        auto config = std::make_shared<AdsControllerConfig>();
        config->enableBackToBackLoading = c.enableBackToBack;
        // Empty means no answer yet, which keeps a missing callback apart from one that reported
        // false.
        std::optional<bool> started;
        provider.Initialize(config, [&](bool ok) { started = ok; });
        // Must be checked before Settle, because another SetExtraParameter call is recorded once
        // the SDK has started.
        EXPECT_EQ(Calls("SetExtraParameter"), c.b2b);
        const auto calls = Sdk::Max()->SdkCalls();
        ASSERT_FALSE(calls.empty());
        // InitializeSdk being the last call so far proves that the disable parameter went out
        // ahead of it.
        EXPECT_EQ(calls.back().name, "InitializeSdk");
        // Unlike the disable list, the start list holds all created ids, including i2, the banner
        // and the app-open unit.
        EXPECT_EQ(calls.back().argument, c.fullscreen ? "i1,i2,r1,i3,b,o" : "b,o");
        Settle();
        EXPECT_EQ(started, true);
        // Muting and the safe area parameter appear only after the frames that deliver the SDK's
        // start.
        EXPECT_EQ(Calls("SetMuted"), std::vector<std::string>{"true"});
        EXPECT_EQ(Calls("SetExtraParameter").back(), "use_legacy_safe_area=true");
    }
}

// A floor is a price per impression and is sent as a CPM, times 1000 with at most two decimals:
// 0.0025 becomes 2.5, and 0.001125 becomes 1.125, whose tie goes to the even 1.12. Missing,
// negative and NaN floors count as none, and so does 1e306, since its CPM overflows a double. The
// repeated last case shows that a floor can return after having been cleared.
TEST_F(ApplovinAdsTest, FloorAndAutoRetryReachTheNextLoad) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::optional<double> floor;
        std::optional<std::string> sent;
    } cases[] = {{0.0025, "2.5"}, {0.001125, "1.12"}, {std::nullopt, std::nullopt}, {-0.001, std::nullopt}, {nan, std::nullopt},
                   // CPMs out of the double's range are none; one just inside has no cents to round.
                   {1e306, std::nullopt}, {1e305, "1e+308"}, {0.0025, "2.5"}};
    auto unit = Make<ApplovinInterstitialProvider>("i");
    for (const auto& c : cases) {
        // An unfilled load leaves the unit without an ad, so the next case's Load reaches the SDK
        // again with its own floor.
        Sdk::Max()->Scripts().Set("i", {Vantor::AdScript::Kind::NoFill});
        EXPECT_TRUE(unit->SetPriceFloor(c.floor));
        unit->Load();
        // The outer optional is engaged in each case: without a floor the parameter is still sent,
        // with a null value. Skipping the call instead would leave the previous case's floor in
        // force.
        EXPECT_EQ(Sdk::Max()->ExtraParameter("i", "jC7Fp"), std::optional<std::optional<std::string>>(c.sent));
        Settle();
    }
    // The parameter is worded as a disable switch, so the override is inverted: auto retry false
    // is sent as "true".
    unit->OverrideAutoRetry(false);
    unit->Load();
    EXPECT_EQ(Sdk::Max()->ExtraParameter("i", "disable_auto_retries"), std::optional<std::string>("true"));
    Settle();
    // Removing the override falls back to the unit's settings, where auto retry is on, hence
    // "false".
    unit->OverrideAutoRetry(std::nullopt);
    // No Settle follows, so the unit is still loading when the last Load of this test is made.
    unit->Load();
    EXPECT_EQ(Sdk::Max()->ExtraParameter("i", "disable_auto_retries"), std::optional<std::string>("false"));
    // A load while loading sends nothing.
    const auto loads = Calls("LoadInterstitial").size();
    unit->Load();
    EXPECT_EQ(Calls("LoadInterstitial").size(), loads);
}

TEST_F(ApplovinAdsTest, ErrorCodesGiveTheirReasons) {
    using R = AdFailureReason;
    // The second argument is the reason proposed by the caller. Codes -1009 and 204 replace it
    // with their own, while -5001 comes back with the reason that was passed in.
    EXPECT_EQ(MaxSdkAdInfoUtils::LoadFailure(-1009, R::NotReadyFailed).Reason, R::NoConnection);
    EXPECT_EQ(MaxSdkAdInfoUtils::LoadFailure(-5001, R::NotReadyFailed).Reason, R::NotReadyFailed);
    EXPECT_EQ(MaxSdkAdInfoUtils::LoadFailure(204, R::NotReady).Reason, R::NoFill);
    // The same 204 that means NoFill for a load is FailedToDisplay for a show, whereas a
    // connection code such as -1001 keeps its meaning in both.
    EXPECT_EQ(MaxSdkAdInfoUtils::DisplayFailure({204, "", std::nullopt}, {}).Reason, R::FailedToDisplay);
    EXPECT_EQ(MaxSdkAdInfoUtils::DisplayFailure({-1001, "", std::nullopt}, {}).Reason, R::NoConnection);

    // Through a rewarded unit: the failure is its last one, and a show answers with it.
    auto reward = Make<ApplovinRewardedAdProvider>("r");
    std::vector<AdFailureReason> failures;
    reward->LoadFailed += [&](IAdUnit&, const AdFailure& f) { failures.push_back(f.Reason); };
    for (int32_t code : {-1009, -5001, 204}) {
        // One answer is queued per load and settled before the next, because a load made while
        // another is running sends nothing.
        Sdk::Max()->QueueLoad("r", Sdk::LoadAnswer::NoFill(code));
        reward->Load();
        Settle();
    }
    EXPECT_EQ(failures, (std::vector<R>{R::NoConnection, R::NotReadyFailed, R::NoFill}));
    std::optional<AdCallbackResult> shown;
    reward->Show(std::string("p"), [&](const AdCallbackResult& r) { shown = r; });
    // Asserted without stepping a frame: a show with nothing loaded answers inside the call. Its
    // reason is that of the last of the three failures, code 204.
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Failure.Reason, R::NoFill);
}

TEST_F(ApplovinAdsTest, WaterfallNamesTheFirstSlowestNetworkAndNoRecordIsEmpty) {
    Sdk::MaxAdInfo info;
    // B and C tie at 300, so the result tells whether the first or the last of the slowest wins.
    // The total of 720 is the sum of the three latencies, 120 + 300 + 300.
    info.WaterfallInfo = Sdk::MaxWaterfall{"wf", "ab", {{"A", 120}, {"B", 300}, {"C", 300}}, 720};
    auto waterfall = MaxSdkAdInfoUtils::WaterfallFromAdInfo(info);
    EXPECT_EQ(waterfall, Info::RevenueWaterfallInfo("wf", "ab", 720, "B", 300));
    info.WaterfallInfo.reset();
    EXPECT_EQ(MaxSdkAdInfoUtils::WaterfallFromAdInfo(info), Info::RevenueWaterfallInfo());
    // An error without any info converts like an ad without a waterfall, into an empty record.
    EXPECT_EQ(MaxSdkAdInfoUtils::WaterfallFromErrorInfo(nullptr), Info::RevenueWaterfallInfo());
}

// Of the four amounts only 0.0 and 0.02 come through: zero is a valid revenue, while -1.0 and
// infinity are dropped.
TEST_F(ApplovinAdsTest, NegativeOrNonFiniteRevenueIsNeverReported) {
    auto unit = Make<ApplovinInterstitialProvider>("i");
    std::vector<double> paid;
    unit->RevenuePaid += [&](const Info::RevenuePaidInfo& info) { paid.push_back(info.Revenue); };
    auto& events = Sdk::Max()->Events(Sdk::MaxFormat::Interstitial);
    for (double revenue : {-1.0, 0.0, std::numeric_limits<double>::infinity(), 0.02}) {
        Sdk::MaxAdInfo info;
        info.AdUnitIdentifier = "i";
        info.Revenue = revenue;
        events.OnAdRevenuePaidEvent.Raise("i", info);
        // The event is shared by the units of one format, so a unit has to filter by id. The info
        // still names "i" here, which shows that the event's first argument decides. Without the
        // filter the valid amounts would be counted twice.
        events.OnAdRevenuePaidEvent.Raise("other", info);
    }
    Settle();
    EXPECT_EQ(paid, (std::vector<double>{0.0, 0.02}));
    // The conversion follows the same rule, leaving the revenue empty rather than passing on a
    // negative number.
    Sdk::MaxAdInfo negative;
    negative.Revenue = -1.0;
    auto details = MaxSdkAdInfoUtils::ToAdDetails(negative);
    EXPECT_FALSE(details.Revenue);
    EXPECT_EQ(details.Mediation, "AppLovin");
}

// Each round loads, shows twice and settles. The first show is answered Busy as soon as the second
// one replaces it, and the second gets the real outcome: completed for the Fill script, dismissed
// for the Dismiss script.
TEST_F(ApplovinAdsTest, RewardedCloseIsCompletedOnlyAfterTheRewardAndASupersededShowIsBusy) {
    auto reward = Make<ApplovinRewardedAdProvider>("r");
    std::vector<std::string> seen;
    reward->Shown += [&](IFullscreenAdUnit&, const Placement& p, const AdCallbackResult& r) {
        seen.push_back(p.value_or("") + (r.Success ? " completed" : r.IsDismissed() ? " dismissed" : " failed"));
    };
    for (auto kind : {Vantor::AdScript::Kind::Fill, Vantor::AdScript::Kind::Dismiss}) {
        Sdk::Max()->Scripts().Set("r", {kind});
        std::optional<AdCallbackResult> loaded;
        reward->Load([&](const AdCallbackResult& r) { loaded = r; });
        Settle();
        ASSERT_TRUE(loaded && loaded->Success);
        EXPECT_EQ(reward->Status(), AdUnitStatus::Filled);
        std::optional<AdCallbackResult> first, second;
        reward->Show(std::string("a"), [&](const AdCallbackResult& r) { first = r; });
        reward->Show(std::string("b"), [&](const AdCallbackResult& r) { second = r; });
        // Checked before any frame passes, so the superseded callback must run within the second
        // Show call.
        ASSERT_TRUE(first);
        EXPECT_EQ(first->Failure.Reason, AdFailureReason::Busy);
        Settle();
        ASSERT_TRUE(second);
        EXPECT_EQ(second->Success, kind == Vantor::AdScript::Kind::Fill);
        // Closing uses up the ad, which is why the next round has to load again.
        EXPECT_EQ(reward->Status(), AdUnitStatus::Empty);
    }
    // Shown is raised only for the placement that took over. The superseded "a" answers its own
    // callback but raises no event.
    EXPECT_EQ(seen, (std::vector<std::string>{"b completed", "b dismissed"}));
}

TEST_F(ApplovinAdsTest, AppOpenSupersededShowIsBusyAndClicksAreNotDelayed) {
    // Two seconds is far longer than Settle is meant to cover, so a click that waited for this
    // timeout would be missing below.
    asset->adReviewCreativeIdTimeout = 2.0f;
    // This unit is built from its settings alone and does not receive the asset that carries the
    // timeout.
    auto unit = std::make_shared<ApplovinAppOpenAdUnit>(*Unit("o"));
    unit->SetSettings(Unit("o"));
    Sdk::Max()->Scripts().Set("o", {});
    unit->Load();
    Settle();
    std::optional<AdCallbackResult> first;
    unit->Show(std::string("a"), [&](const AdCallbackResult& r) { first = r; });
    unit->Show(std::string("b"), {});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Failure.Reason, AdFailureReason::Busy);
    int clicks = 0;
    unit->Clicked += [&](const Info::ClickInfo&) { ++clicks; };
    Sdk::Max()->Events(Sdk::MaxFormat::AppOpen).OnAdClickedEvent.Raise("o", {});
    Settle();
    EXPECT_EQ(clicks, 1);
}

// The click is held until the timeout has run out, even though the creative id arrives earlier,
// and then reports that id.
TEST_F(ApplovinAdsTest, ClickWaitsForTheReviewCreativeIdTimeout) {
    asset->adReviewCreativeIdTimeout = 2.0f;
    auto unit = Make<ApplovinInterstitialProvider>("i");
    std::vector<std::string> clicks;
    unit->Clicked += [&](const Info::ClickInfo& info) { clicks.push_back(info.AdReviewCreativeId); };
    auto& events = Sdk::Max()->Events(Sdk::MaxFormat::Interstitial);
    events.OnAdClickedEvent.Raise("i", {});
    Settle();
    // The id comes after the click, so reporting the click at once would have sent it without an
    // id.
    events.OnAdReviewCreativeIdGeneratedEvent.Raise("i", "creative", {});
    // About one second in, the two-second wait is still open; the next 1.5 seconds bring the total
    // to about 2.5 and close it.
    Seconds(1.0);
    EXPECT_TRUE(clicks.empty());
    Seconds(1.5);
    EXPECT_EQ(clicks, std::vector<std::string>{"creative"});
}

TEST_F(ApplovinAdsTest, BannerIsCreatedOnceAndItsRefreshRoundsToEven) {
    auto banner = Make<ApplovinBannerAdUnit>("b");
    // Set before the first load, the floor goes out with the creation of the banner: 0.002 per
    // impression is a CPM of 2.
    banner->SetPriceFloor(0.002);
    banner->Load();
    // The second load must not create the banner again, hence the single CreateBanner entry below.
    banner->Load();
    EXPECT_EQ(Calls("CreateBanner"), std::vector<std::string>{"b BottomCenter"});
    EXPECT_EQ(Calls("SetBannerExtraParameter"), std::vector<std::string>{"b jC7Fp=2"});
    // The banner already exists, so this floor is not sent; the unchanged parameter list further
    // down confirms it.
    banner->SetPriceFloor(0.005);
    // A floor whose CPM is not finite is none: the next creation would send no floor.
    auto unbounded = Make<ApplovinBannerAdUnit>("u");
    unbounded->SetPriceFloor(1e306);
    unbounded->Load();
    EXPECT_EQ(Calls("SetBannerExtraParameter"), std::vector<std::string>{"b jC7Fp=2"});
    // Each rate is sent at once, in whole seconds with ties going to the even number: 30.5 gives
    // 30, 31.5 gives 32, and 45.0 stays 45.
    for (double seconds : {30.5, 31.5, 45.0}) banner->SetRefreshRate(Quorvik::Engine::TimeSpan(std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000))));
    EXPECT_EQ(Calls("SetBannerExtraParameter"), (std::vector<std::string>{"b jC7Fp=2", "b ad_refresh_seconds=30",
                                                                          "b ad_refresh_seconds=32", "b ad_refresh_seconds=45"}));
    banner->Show(std::string("level"));
    EXPECT_EQ(banner->Status(), AdUnitStatus::Showing);
    // Hiding returns the banner to Filled instead of Empty and keeps its last placement, so it
    // does not need a new load.
    banner->Hide();
    EXPECT_EQ(banner->Status(), AdUnitStatus::Filled);
    EXPECT_EQ(banner->CurrentPlacement(), std::optional<std::string>("level"));
}

// SDK answers from the fake's worker thread reach the unit only on the main thread, in order.
TEST_F(ApplovinAdsTest, AsyncWorkerAnswersTouchTheUnitOnlyOnTheMainThread) {
    Sdk::Max()->SetWorkerThread(true);
    auto inter = Make<ApplovinInterstitialProvider>("i");
    std::vector<std::string> events;
    // Collected in the handlers and checked once at the end, so one call off the main thread is
    // enough to fail the test.
    bool offMain = false;
    inter->Loaded += [&](IAdUnit&) {
        offMain |= !Vantor::MainThread::IsMain();
        events.push_back("loaded");
    };
    inter->LoadFailed += [&](IAdUnit&, const AdFailure&) {
        offMain |= !Vantor::MainThread::IsMain();
        events.push_back("failed");
    };
    inter->Shown += [&](IFullscreenAdUnit&, const Placement&, const AdCallbackResult&) {
        offMain |= !Vantor::MainThread::IsMain();
        events.push_back("shown");
    };
    // Queued answers are used in order: the first load fails, the second is filled.
    Sdk::Max()->QueueLoad("i", Sdk::LoadAnswer::NoFill());
    Sdk::Max()->QueueLoad("i", Sdk::LoadAnswer::Filled(0.01));
    inter->Load();
    // The wait ends as soon as the event is in. The bound of ten rounds turns a lost answer into a
    // failed expectation instead of an endless loop.
    for (int i = 0; i < 10 && events.empty(); ++i) {
        Vantor::Player::Step(1);
        Sdk::Max()->JoinWorkers();
    }
    inter->Load();
    for (int i = 0; i < 10 && events.size() < 2; ++i) {
        Vantor::Player::Step(1);
        Sdk::Max()->JoinWorkers();
    }
    // Show comes only after the loaded event has been waited for, since a show without an ad would
    // answer with a failure instead.
    inter->Show(std::string("p"), {});
    for (int i = 0; i < 10 && events.size() < 3; ++i) {
        Vantor::Player::Step(1);
        Sdk::Max()->JoinWorkers();
    }
    EXPECT_EQ(events, (std::vector<std::string>{"failed", "loaded", "shown"}));
    EXPECT_FALSE(offMain);
}

// A review-creative-id timeout that is not a time reports at once rather than never.
TEST_F(ApplovinAdsTest, ATimeoutThatIsNotATimeReportsTheClickAtOnce) {
    // Neither value can be waited out: comparisons with NaN are false, and no elapsed time reaches
    // infinity.
    for (float timeout : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(timeout);
        // Set before Make, so the unit is built with this timeout already in place.
        asset->adReviewCreativeIdTimeout = timeout;
        auto unit = Make<ApplovinInterstitialProvider>("i");
        int clicks = 0;
        unit->Clicked += [&](const Info::ClickInfo&) { ++clicks; };
        Sdk::Max()->Events(Sdk::MaxFormat::Interstitial).OnAdClickedEvent.Raise("i", {});
        Settle();
        EXPECT_EQ(clicks, 1);
    }
}
