/*
 * Tests the AdMob ad units, provider and prepare step against a scripted fake SDK that records the
 * calls made to it. A test sets a script for an ad unit id, calls the unit and then steps frames,
 * because an answer is delivered later and not inside the call. After that it checks the unit's
 * status, its events and the recorded calls. The conversions of errors, waterfalls and payments
 * are also tested directly on hand-made responses. The fake is a single shared instance, so the
 * fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <limits>

#include "QX/Ads/AdMob/AdMobAdsProvider.h"
#include "QX/Ads/AdMob/AdMobAdsProviderFactory.h"
#include "QX/Ads/AdMob/AdMobExtensions.h"
#include "QX/Ads/AdMob/AdMobInterstitialProvider.h"
#include "QX/Ads/AdMob/AdMobRewardedAdProvider.h"
#include "QX/Ads/AdsControllerAdmobPrepareStep.h"
#include "QX/Ads/AdsPrepareStepRegistry.h"
#include "Vantor/Async/MainThread.h"
#include "tests/QX/Support/QxFixture.h"

using namespace QX::Ads;
using namespace QX::Ads::Providers;
using Sdk = Vantor::MobileAdsFake;

namespace {

// One string fills all three id arguments, so scripts and recorded calls can be matched by it.
Config::AdUnitSettings Unit(const std::string& id) {
    return Config::AdUnitSettings(id, id, id, AdChannel::Main, AdsProviderId::AdMob);
}

// Returns the arguments in call order, so back() is the latest call and size() the number of
// calls.
std::vector<std::string> Calls(const std::string& name) {
    std::vector<std::string> found;
    for (const auto& call : Sdk::Instance().Calls())
        if (call.name == name) found.push_back(call.argument);
    return found;
}

Vantor::AdScript Script(Vantor::AdScript::Kind kind, double revenue = 0.01) {
    Vantor::AdScript script;
    script.kind = kind;
    script.revenue = revenue;
    return script;
}

// A null native stands for an adapter whose native response is gone. The source name differs from
// the class name so that a test can tell which of the two was reported.
std::shared_ptr<Sdk::AdapterResponseInfo> Adapter(const std::string& name, int64_t latency,
                                                  const std::shared_ptr<const int>& native) {
    auto adapter = std::make_shared<Sdk::AdapterResponseInfo>();
    adapter->AdapterClassName = name;
    adapter->AdSourceName = name + " source";
    adapter->LatencyMillis = latency;
    adapter->native = native;
    return adapter;
}

}  // namespace

class AdMobAdsTest : public QxFixture {
protected:
    void SetUp() override {
        QxFixture::SetUp();
        Sdk::Instance().Reset();
    }
    void TearDown() override {
        Sdk::Instance().Reset();
        QxFixture::TearDown();
    }
    // Frames for an answer to cross the fake's delivery and the unit's post.
    static void Settle() { Vantor::Player::Step(3); }
    // The script has to be set before Load, since it decides the answer. On return the answer has
    // arrived, so despite the name a unit made with NoFill comes back empty.
    template <class U>
    std::shared_ptr<U> Filled(const std::string& id, Vantor::AdScript::Kind kind = Vantor::AdScript::Kind::Fill) {
        Sdk::Instance().Scripts().Set(id, Script(kind));
        auto unit = std::make_shared<U>(Unit(id));
        unit->Load();
        Settle();
        return unit;
    }
};

TEST_F(AdMobAdsTest, ErrorCodesGiveTheirReasons) {
    const struct {
        // given is the reason the caller proposes, and some codes override it. Codes 1 and 3
        // become NoFill, 2 and 4 become NoConnection, while 0 and 7 keep what was given.
        int32_t code;
        AdFailureReason given, expected;
    } cases[] = {
        {3, AdFailureReason::NotReady, AdFailureReason::NoFill},
        {1, AdFailureReason::NotReadyFailed, AdFailureReason::NoFill},
        {0, AdFailureReason::NotReady, AdFailureReason::NotReady},
        {0, AdFailureReason::NotReadyFailed, AdFailureReason::NotReadyFailed},
        {2, AdFailureReason::FailedToDisplay, AdFailureReason::NoConnection},
        {4, AdFailureReason::NotReady, AdFailureReason::NoConnection},
        {7, AdFailureReason::FailedToDisplay, AdFailureReason::FailedToDisplay},
    };
    for (const auto& c : cases) {
        const AdFailure failure = AdErrorExtensions::ConvertAdFailure(c.code, c.given, std::nullopt);
        EXPECT_EQ(failure.Reason, c.expected) << c.code;
        EXPECT_EQ(failure.ErrorCode, c.code);
        // Without a response the network is an empty string, not an absent value.
        EXPECT_EQ(failure.Network, std::optional<std::string>(""));
        EXPECT_EQ(failure.WaterfallInfo, Info::RevenueWaterfallInfo());
        EXPECT_EQ(failure.Mediation, std::optional<std::string>("AdMob"));
    }
    // Through the units: a no-fill answer is code 3.
    auto inter = Filled<AdMobInterstitialProvider>("i", Vantor::AdScript::Kind::NoFill);
    ASSERT_TRUE(inter->LastFailure());
    EXPECT_EQ(inter->LastFailure()->Reason, AdFailureReason::NoFill);
    EXPECT_EQ(inter->Status(), AdUnitStatus::Empty);
    // A failed load ends the request, leaving nothing pending.
    EXPECT_FALSE(inter->PendingRequest());
}

TEST_F(AdMobAdsTest, TheFloorReachesTheNextLoadAsRusdAndTheLoadedDetails) {
    // The extra is the floor times 100000 as a whole number: 0.0015 gives 150 and 0.00125 gives
    // 125. One million would give 100000000000, too large for 32 bits.
    const struct {
        std::optional<double> floor;
        std::string load;  // the recorded load call
        std::optional<double> revenue;
    } cases[] = {
        {std::nullopt, "a", std::nullopt},
        {0.0015, "b rusd=150", 0.0015},
        {0.00125, "c rusd=125", 0.00125},
        {1.0e6, "d", 1.0e6},  // past 32 bits: no extra, but the floor is still the details' revenue
        {-1.0, "e", std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), "f", std::nullopt},
    };
    for (const auto& c : cases) {
        // The first letter of the expected call doubles as the unit id: "b rusd=150" is loaded as
        // b.
        const std::string id = c.load.substr(0, 1);
        Sdk::Instance().Scripts().Set(id, Script(Vantor::AdScript::Kind::Fill));
        auto unit = std::make_shared<AdMobInterstitialProvider>(Unit(id));
        // Accepted even for the negative and NaN floors. Those then count as no floor: the load
        // carries no extra and the details no revenue.
        EXPECT_TRUE(unit->SetPriceFloor(c.floor));
        unit->Load();
        // Checked before any frame runs, while the request is still open.
        EXPECT_EQ(unit->Status(), AdUnitStatus::Loading);
        EXPECT_TRUE(unit->PendingRequest());
        Settle();
        EXPECT_EQ(Calls("LoadInterstitialAd").back(), c.load);
        ASSERT_TRUE(unit->LoadedAdDetails()) << c.load;
        EXPECT_EQ(unit->LoadedAdDetails()->Revenue, c.revenue) << c.load;
        // The currency is present exactly when there is a revenue.
        EXPECT_EQ(unit->LoadedAdDetails()->RevenueCurrency,
                  c.revenue ? std::optional<std::string>("USD") : std::nullopt) << c.load;
        EXPECT_EQ(unit->LoadedAdDetails()->Mediation, std::optional<std::string>("AdMob"));
    }
}

TEST_F(AdMobAdsTest, WaterfallNamesTheFirstSlowestLiveAdapterAndNoRecordIsEmpty) {
    EXPECT_EQ(AdErrorExtensions::ConvertWaterfallInfo(std::nullopt), Info::RevenueWaterfallInfo());
    auto native = std::make_shared<const int>(0);
    Sdk::ResponseInfo response;
    response.ResponseId = "r";
    response.MediationAdapterClassName = "Mediator";
    response.LoadedAdapterResponseInfo = Adapter("loaded", 120, native);
    // "first" and "second" tie at 300 ms and the earlier entry wins. "dead" is slower at 900 ms
    // but has no native response, so it does not count, and the null entry must be tolerated.
    response.AdapterResponses = {response.LoadedAdapterResponseInfo, Adapter("first", 300, native),
                                 Adapter("second", 300, native), Adapter("dead", 900, {}), nullptr};
    response.ResponseExtras = std::map<std::string, std::string>{{"mediation_ab_test_variant", "B"}};
    EXPECT_EQ(AdErrorExtensions::ConvertWaterfallInfo(response), Info::RevenueWaterfallInfo("loaded", "B", 120, "first", 300));
    const AdFailure failure = AdErrorExtensions::ConvertAdFailure(3, AdFailureReason::NotReady, response);
    // The failure's own network is the response's mediation adapter class, while the waterfall
    // inside it names the slowest adapter.
    EXPECT_EQ(failure.Network, std::optional<std::string>("Mediator"));
    EXPECT_EQ(failure.WaterfallInfo.NetworkName, std::optional<std::string>("first"));
    // Without a response id the record is empty.
    response.ResponseId.clear();
    EXPECT_EQ(AdErrorExtensions::ConvertAdFailure(3, AdFailureReason::NotReady, response).WaterfallInfo,
              Info::RevenueWaterfallInfo());
    // A loaded adapter whose native response is gone counts as none.
    response.ResponseExtras.reset();
    response.LoadedAdapterResponseInfo = Adapter("gone", 50, {});
    response.AdapterResponses = {response.LoadedAdapterResponseInfo};
    // With no live adapter left, both names are empty and both latencies are -1. The variant is
    // absent because the extras were reset.
    EXPECT_EQ(AdErrorExtensions::ConvertWaterfallInfo(response), Info::RevenueWaterfallInfo("", std::nullopt, -1, "", -1));
}

TEST_F(AdMobAdsTest, NegativePaidValuesAreNeverReported) {
    Sdk::ResponseInfo response;
    // The missing native response does not matter for payments; the network name is still taken
    // from this adapter.
    response.LoadedAdapterResponseInfo = Adapter("net", 1, nullptr);
    EXPECT_FALSE(AdExtensions::ToRevenuePaidInfo({-1, "USD"}, "u", "p", response, Ad::Interstitial));
    // Zero is a valid payment and is reported, so only values below it are dropped.
    auto zero = AdExtensions::ToRevenuePaidInfo({0, "USD"}, "u", "p", response, Ad::Interstitial);
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->Revenue, 0.0);
    // Values arrive in millionths of the currency unit: 15000 becomes 0.015. The currency is
    // passed on as it is, with no conversion to USD.
    auto paid = AdExtensions::ToRevenuePaidInfo({15000, "EUR"}, "u", std::nullopt, response, Ad::Rewarded);
    ASSERT_TRUE(paid);
    EXPECT_DOUBLE_EQ(paid->Revenue, 0.015);
    EXPECT_EQ(paid->Currency, "EUR");
    // Payments name the ad source, where the waterfall uses the adapter's class name.
    EXPECT_EQ(paid->Network, "net source");
    EXPECT_EQ(paid->AdUnitIdentifier, "u");
    EXPECT_EQ(paid->Mediation, "AdMob");
    EXPECT_EQ(paid->Ad, Ad::Rewarded);
}

TEST_F(AdMobAdsTest, ShowsPayCloseAndFailOnce) {
    auto inter = Filled<AdMobInterstitialProvider>("i");
    ASSERT_EQ(inter->Status(), AdUnitStatus::Filled);
    std::vector<std::string> events;
    // The handlers are attached after the fill, so the list holds only what showing causes.
    inter->RevenuePaid += [&](const Info::RevenuePaidInfo& info) { events.push_back("paid " + info.Placement); };
    inter->Shown += [&](IFullscreenAdUnit&, const Placement&, const AdCallbackResult& r) {
        events.push_back(r.Success ? "shown" : "shown failed");
    };
    inter->ShowFailed += [&](IFullscreenAdUnit&, const Placement&, const AdCallbackResult& r) {
        events.push_back(r.Failure.Reason == AdFailureReason::FailedToDisplay ? "failed FailedToDisplay" : "failed other");
    };
    int callbacks = 0;
    inter->Show(std::string("p"), [&](const AdCallbackResult&) { ++callbacks; });
    EXPECT_EQ(inter->Status(), AdUnitStatus::Showing);
    Settle();
    // The payment comes before the close is reported and carries the placement given to Show.
    EXPECT_EQ(events, (std::vector<std::string>{"paid p", "shown"}));
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(inter->Status(), AdUnitStatus::Empty);
    // Not loaded: NotReady at once.
    AdCallbackResult result = AdCallbackResult::Completed();
    inter->Show(std::nullopt, [&](const AdCallbackResult& r) { result = r; });
    EXPECT_EQ(result.Failure.Reason, AdFailureReason::NotReady);

    // With this script the load still succeeds and only the show fails.
    Sdk::Instance().Scripts().Set("i", Script(Vantor::AdScript::Kind::ShowFail));
    inter->Load();
    Settle();
    EXPECT_EQ(Calls("Destroy"), (std::vector<std::string>{"i"}));  // the shown ad goes with the next load
    inter->Show(std::string("q"), [&](const AdCallbackResult&) { ++callbacks; });
    Settle();
    EXPECT_EQ(events.back(), "failed FailedToDisplay");
    // One callback for the first show and one for the failed show. The refused show in between
    // used a callback of its own.
    EXPECT_EQ(callbacks, 2);
    ASSERT_TRUE(inter->LastFailure());
    EXPECT_EQ(inter->LastFailure()->Network, std::optional<std::string>("com.google.ads.mediation.admob.AdMobAdapter"));
}

TEST_F(AdMobAdsTest, RewardedCloseIsCompletedOnlyAfterTheRewardAndListenersWaitForAReport) {
    // Fill grants the reward before the ad closes. Dismiss closes without it, so the result is
    // unsuccessful and marked as dismissed.
    for (auto [kind, expected] : {std::pair{Vantor::AdScript::Kind::Fill, true}, {Vantor::AdScript::Kind::Dismiss, false}}) {
        auto rewarded = Filled<AdMobRewardedAdProvider>("r", kind);
        ASSERT_TRUE(rewarded->IsReady());
        std::optional<AdCallbackResult> result;
        rewarded->Show(std::nullopt, [&](const AdCallbackResult& r) { result = r; });
        Settle();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->Success, expected);
        if (!expected) {
            EXPECT_TRUE(result->IsDismissed());
        }
    }
    // A listener added while filled waits for StopLoading, which answers the last failure or NotReady.
    auto rewarded = Filled<AdMobRewardedAdProvider>("w");
    std::vector<AdCallbackResult> heard;
    // The unit is already filled, so this call merely leaves a listener behind, and stepping
    // frames does not answer it.
    rewarded->Load([&](const AdCallbackResult& r) { heard.push_back(r); });
    Settle();
    EXPECT_TRUE(heard.empty());
    rewarded->StopLoading();
    ASSERT_EQ(heard.size(), 1u);
    // No load of this unit has failed, so there is no last failure to pass on.
    EXPECT_EQ(heard[0].Failure.Reason, AdFailureReason::NotReady);
    // A failed load calls no listener; a rewarded no-fill is NoFill, code 0 NotReadyFailed.
    auto empty = Filled<AdMobRewardedAdProvider>("x", Vantor::AdScript::Kind::NoFill);
    empty->Load([&](const AdCallbackResult& r) { heard.push_back(r); });
    Settle();
    // Still the single entry from StopLoading above: the listener on the empty unit has heard
    // nothing, although the unit did record its failure.
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(empty->LastFailure()->Reason, AdFailureReason::NoFill);
    EXPECT_EQ(AdErrorExtensions::ToAdFailure(Sdk::AdError{0, "", std::nullopt}, AdFailureReason::NotReadyFailed).Reason,
              AdFailureReason::NotReadyFailed);
}

TEST_F(AdMobAdsTest, BurnOnlyALoadedAd) {
    auto inter = std::make_shared<AdMobInterstitialProvider>(Unit("b"));
    // With nothing loaded, burning returns false and does not start a load either.
    EXPECT_FALSE(inter->Burn());
    EXPECT_TRUE(Calls("LoadInterstitialAd").empty());
    inter = Filled<AdMobInterstitialProvider>("b");
    // Burning destroys the loaded ad and starts the next load straight away.
    EXPECT_TRUE(inter->Burn());
    EXPECT_EQ(Calls("Destroy"), (std::vector<std::string>{"b"}));
    // One load comes from Filled and one from the burn.
    EXPECT_EQ(Calls("LoadInterstitialAd").size(), 2u);
    EXPECT_EQ(inter->Status(), AdUnitStatus::Loading);
    // The details belonged to the destroyed ad, and the new load has not been answered yet.
    EXPECT_FALSE(inter->LoadedAdDetails());
}

TEST_F(AdMobAdsTest, TheProviderTellsTheAgeFlagOnceTheSdkStarted) {
    for (auto [flag, tag] : {std::pair<std::optional<bool>, std::string>{std::nullopt, "Unspecified"},
                             {true, "True"},
                             {false, "False"}}) {
        // Clears the recorded calls, so each round finds only its own tag.
        Sdk::Instance().Reset();
        AdMobAdsProvider provider;
        // A flag that was never set is a third case: it is sent as Unspecified, not as False.
        if (flag) provider.SetIsAgeRestrictedUser(*flag);
        std::optional<bool> started;
        provider.Initialize(nullptr, [&](bool ok) { started = ok; });
        Settle();
        EXPECT_EQ(started, std::optional<bool>(true));
        // The configuration is sent exactly once per start.
        EXPECT_EQ(Calls("SetRequestConfiguration"), (std::vector<std::string>{tag}));
    }
    AdMobAdsProvider provider;
    // The provider has no audio or app open units and returns nothing for them, but it does make a
    // banner unit.
    EXPECT_FALSE(provider.CreateAudioAdUnit(std::make_shared<Config::AdUnitSettings>(Unit("a"))));
    EXPECT_FALSE(provider.CreateAppOpenAdUnit(std::make_shared<Config::AdUnitSettings>(Unit("a"))));
    auto banner = provider.CreateBannerAdUnit(std::make_shared<Config::AdUnitSettings>(Unit("a")));
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->AdUnitId(), "a");
    provider.OpenDebugMenu();
    EXPECT_EQ(Calls("OpenAdInspector").size(), 1u);
}

TEST_F(AdMobAdsTest, ThePrepareStepStartsTheSdkOnlyWhenConfigured) {
    // The registry is static. Clearing it here makes the count of one reliable, and clearing it at
    // the end keeps this step out of later tests.
    AdsPrepareStepRegistry::Clear();
    AdsControllerAdmobPrepareStep::Register();
    auto steps = AdsPrepareStepRegistry::CreateAll();
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0]->Order(), 0.0f);
    auto config = std::make_shared<AdsControllerConfig>();
    // With the switch off the task is complete on return and the SDK is never called, so the step
    // costs nothing when AdMob is not configured.
    EXPECT_TRUE(steps[0]->InitializeAsync(config).IsCompletedSuccessfully());
    EXPECT_TRUE(Calls("Initialize").empty());
    config->useAdmobInitialization = true;
    auto task = steps[0]->InitializeAsync(config);
    // The task now waits for the SDK's answer, which takes frames to arrive, so it cannot be
    // complete yet.
    EXPECT_FALSE(task.IsCompleted());
    Settle();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(Calls("Initialize").size(), 1u);
    AdsPrepareStepRegistry::Clear();
}

TEST_F(AdMobAdsTest, AsyncWorkerAnswersTouchTheUnitOnlyOnTheMainThreadInArrivalOrder) {
    // The fake now answers from worker threads, so the unit has to bring each answer back to the
    // main thread itself.
    Sdk::Instance().SetWorkerThread(true);
    auto rewarded = std::make_shared<AdMobRewardedAdProvider>(Unit("r"));
    std::vector<std::string> events;
    bool offMain = false;
    auto note = [&](std::string what) {
        // The flag is only ever raised, so a single event off the main thread is remembered until
        // the final check.
        offMain |= !Vantor::MainThread::IsMain();
        events.push_back(std::move(what));
    };
    rewarded->Loaded += [&](IAdUnit&) { note("loaded"); };
    rewarded->LoadFailed += [&](IAdUnit&, const AdFailure&) { note("failed"); };
    rewarded->RevenuePaid += [&](const Info::RevenuePaidInfo&) { note("paid"); };
    rewarded->Shown += [&](IFullscreenAdUnit&, const Placement&, const AdCallbackResult& r) {
        note(r.Success ? "completed" : "dismissed");
    };
    // Joining the workers after each step ensures that their answers are in before the next frame
    // handles them. The loop ends once count events have been heard in total, or after ten rounds,
    // so a missing event fails the comparison below and does not hang the test.
    auto pump = [&](std::size_t count) {
        for (int i = 0; i < 10 && events.size() < count; ++i) {
            Vantor::Player::Step(1);
            Sdk::Instance().JoinWorkers();
        }
    };
    Sdk::Instance().Scripts().Set("r", Script(Vantor::AdScript::Kind::NoFill));
    rewarded->Load();
    pump(1);
    // The script is replaced only after the first answer was heard, so the failure belongs to the
    // first load and the fill to the second.
    Sdk::Instance().Scripts().Set("r", Script(Vantor::AdScript::Kind::Fill));
    rewarded->Load();
    pump(2);
    rewarded->Show(std::nullopt, {});
    // The target is cumulative: two events from the loads, then the payment and the close.
    pump(4);
    // One more frame gives a surplus or repeated event the chance to appear before the lists are
    // compared.
    Vantor::Player::Step(1);
    EXPECT_EQ(events, (std::vector<std::string>{"failed", "loaded", "paid", "completed"}));
    EXPECT_FALSE(offMain);
}
