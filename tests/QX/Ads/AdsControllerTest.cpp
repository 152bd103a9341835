/*
 * Drives the ads controller from start-up to shown ads and checks its stages, callbacks, events
 * and log lines. Most tests build a rig of controller, scripted providers, fake network and
 * switchable conditions, change its config or queue network answers, call Initialize and then step
 * the player's clock. Unit lists are changed before Initialize, because the units are created from
 * them during start-up. Timeouts and posted work need a step to run, so a check placed before the
 * step sees the earlier state. Events and results are collected as strings in shared lists, so one
 * comparison covers both their order and their contents.
 */
#include <gtest/gtest.h>

#include <functional>

#include "QX/Ads/AdsController.h"
#include "QX/Ads/AdsPluginBase.h"
#include "QX/Ads/Providers/NoAdsProviderFactory.h"
#include "QX/Ads/Providers/NoopBannerAdUnit.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "tests/QX/Support/ControllerRig.h"
#include "tests/QX/Support/QxFixture.h"
#include "tests/QX/Support/ScriptedAdsProvider.h"

using namespace QX::Ads;
using Network = Vantor::MediationNetworkFake;
using Providers::AdsProviderId;
using Quorvik::Engine::EnumUtils;
using Stage = AdsInitializationStage;

namespace {

// Counts how often it is enabled, which shows whether the controller turns a plugin on at
// registration or later, when start-up gets that far.
class TestPlugin : public AdsPluginBase {
public:
    using AdsPluginBase::AdsPluginBase;
    int enables = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override {}
};

}  // namespace

class AdsControllerTest : public QxFixture {
protected:
    using Rig = ControllerRig;
    // Messages that start with `prefix`, in order.
    std::vector<std::string> Lines(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& m : log->Messages())
            if (m.rfind(prefix, 0) == 0) found.push_back(m);
        return found;
    }
};

TEST_F(AdsControllerTest, HeadlessStartUpWithTheNoopProvider) {
    auto* object = Vantor::SceneObject::Create("ads");
    // The factory is a component on the same scene object, and the controller is never handed a
    // provider directly, so this also covers how it finds one.
    object->AddComponent<Providers::NoAdsProviderFactory>();
    auto* controller = object->AddComponent<AdsController>();
    std::vector<Stage> stages;
    // Subscribed before Initialize, which does part of its work before it returns; a later
    // subscription could miss the first stages.
    controller->InitializationStageChanged += [&](Stage s) { stages.push_back(s); };
    std::vector<bool> callbacks;
    controller->Initialize(MakeConfig(AdsProviderId::Unknown), Vantor::Tasks::FromResult(std::string("user")),
                           [&](bool ok) { callbacks.push_back(ok); });
    // The user id task is already complete, so no waiting time is needed and two steps carry
    // start-up to its end.
    Vantor::Player::Step(2);
    EXPECT_EQ(controller->InitializationStage(), Stage::AllReady);
    EXPECT_EQ(callbacks, std::vector<bool>{true});
    EXPECT_EQ(stages, (std::vector<Stage>{Stage::ConfigReady, Stage::UnitsReady, Stage::PreStepsReady,
                                          Stage::NetworksReady, Stage::PluginsReady, Stage::AllReady}));
    auto updates = Lines("Ads initialization update: ");
    ASSERT_EQ(updates.size(), 6u);
    const char* names[] = {"ConfigReady", "UnitsReady", "PreStepsReady", "NetworksReady", "PluginsReady", "AllReady"};
    // Only the start of the line is compared, because the rest holds a measured time. A search
    // backwards from position 0 returns 0 just when the text begins with the prefix.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(updates[i].rfind(std::string("Ads initialization update: ") + names[i] + ". It took ", 0), 0u);
    auto report = Lines("Startup ad loading:");
    ASSERT_EQ(report.size(), 1u);
    // The report calls the banner Empty although it is Showing in the check below, so it must be
    // written before loading begins.
    EXPECT_NE(report[0].find("Unit banner (name_banner) status=Empty. Load immediately."), std::string::npos);
    auto banner = controller->AdUnits()->Banner.at(0);
    EXPECT_EQ(banner->Status(), Providers::AdUnitStatus::Showing);
    EXPECT_TRUE(log->Has("show banner, placement=null"));
    EXPECT_FALSE(log->Has("Skipped ShowBanner"));

    std::vector<std::string> events, results;
    controller->RewardedDidShow += [&](const Placement& p, const AdCallbackResult& r) {
        events.push_back("rewarded:" + p.value_or("null") + ":" + Outcome(r));
    };
    // Unlike the rewarded event, this one passes no result, so its entry ends with the placement.
    controller->InterstitialDidShow += [&](const Placement& p) { events.push_back("interstitial:" + p.value_or("null")); };
    controller->LoadAndShowRewardedAd("shop", -1.0f, [&](const AdCallbackResult& r) { results.push_back(Outcome(r)); });
    // No step lies between the two requests, yet neither is turned away as Busy: the rewarded
    // request must not be holding the monetization area at this point.
    controller->ShowInterstitial("level", [&](const AdCallbackResult& r) { results.push_back(Outcome(r)); });
    Vantor::Player::Step(2);
    EXPECT_EQ(results, (std::vector<std::string>{"ok", "ok"}));
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded:shop:ok", "interstitial:level"}));
    EXPECT_FALSE(controller->IsAdsBusy());
}

TEST_F(AdsControllerTest, StartUpFailures) {
    {
        SCOPED_TRACE("no banner");
        Rig rig;
        // The missing banner is found inside Initialize itself. The callback gets false without a
        // single player step, and the stage never leaves NotInitialized.
        rig.config->adUnits->Banner = nullptr;
        rig.Initialize();
        EXPECT_EQ(rig.callbacks, std::vector<bool>{false});
        EXPECT_EQ(rig.controller->InitializationStage(), Stage::NotInitialized);
        EXPECT_TRUE(log->Has("Can't use received ad units because \"Banner ad unit is required\". Initialization failed"));
    }
    {
        SCOPED_TRACE("bad loading strategy");
        Rig rig;
        // The value 7 is cast into the enum to get past the compiler. It has to be rejected before
        // the first stage is set, so the stage check matters as much as the callback.
        rig.config->loadingStrategy = static_cast<AdsLoadingStrategy>(7);
        rig.Initialize();
        EXPECT_EQ(rig.callbacks, std::vector<bool>{false});
        EXPECT_EQ(rig.controller->InitializationStage(), Stage::NotInitialized);
        EXPECT_TRUE(log->Has("Check logic, LoadingStrategy out of range <7>"));
    }
    {
        SCOPED_TRACE("no provider");
        // With no factory at all the caller still gets an answer, and gets it at once, instead of
        // waiting for a provider that cannot come.
        Rig rig(std::vector<AdsProviderId>{});
        rig.Initialize();
        EXPECT_EQ(rig.callbacks, std::vector<bool>{false});
        EXPECT_TRUE(log->Has("No ads provider factory produced a provider. Initialization failed"));
    }
    {
        SCOPED_TRACE("two factories with one id; a bad unit id");
        // Both factories claim the same id and the first one keeps it. The second provider
        // receives no units and no calls, not even Initialize, and start-up still succeeds.
        Rig rig({AdsProviderId::Applovin, AdsProviderId::Applovin});
        rig.config->adUnits->Interstitials.push_back(Unit("  "));
        rig.Initialize();
        Vantor::Player::Step(2);
        EXPECT_EQ(rig.controller->InitializationStage(), Stage::AllReady);
        // The interstitial with the blank id would have been the fourth unit. It is dropped with a
        // log line, so a bad id costs that unit alone and start-up still reaches AllReady.
        EXPECT_EQ(rig.providers[0]->units.size(), 3u);
        EXPECT_TRUE(rig.providers[1]->units.empty());
        EXPECT_EQ(rig.providers[1]->calls, std::vector<std::string>{});
        EXPECT_TRUE(log->Has("ScriptedAdsProviderFactory declares provider Applovin, which is already registered by "
                             "another factory. Keeping the first one."));
        EXPECT_TRUE(log->Has("did not initialize name_  : bad ad unit ID (  )"));
        EXPECT_EQ(rig.controller->AdUnits()->MainInterstitial.size(), 1u);
    }
    // The blocks above have filled the log; from here on each pass must find its own lines.
    log->Clear();
    for (bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "silent provider" : "failing provider");
        // The first provider answers false in one pass and does not answer in the other. Both
        // passes must end alike: stage NetworksReady, one callback with false, and the second
        // provider initialised once.
        Rig rig({AdsProviderId::Applovin, AdsProviderId::AdMob});
        rig.providers[0]->initializeResult = false;
        rig.providers[0]->answerInitialize = !silent;
        rig.Initialize();
        if (silent) {
            // The wait for a silent provider ends between 29.5 and 30.5 seconds. Until then the
            // stage stays at PreStepsReady and the second provider has not been started, which
            // shows that providers are initialised one after another.
            Seconds(29.5);
            EXPECT_EQ(rig.controller->InitializationStage(), Stage::PreStepsReady);
            EXPECT_EQ(std::count(rig.providers[1]->calls.begin(), rig.providers[1]->calls.end(), "Initialize"), 0);
            Seconds(1);
        }
        Vantor::Player::Step(2);
        EXPECT_EQ(rig.controller->InitializationStage(), Stage::NetworksReady);
        EXPECT_EQ(rig.callbacks, std::vector<bool>{false});
        EXPECT_TRUE(log->Has("Applovin provider not initialized"));
        // The other provider still initialised.
        EXPECT_EQ(std::count(rig.providers[1]->calls.begin(), rig.providers[1]->calls.end(), "Initialize"), 1);
        if (silent) {
            rig.providers[0]->pendingInitialize(true);  // too late: ignored
            Vantor::Player::Step(2);
        }
        // Five more seconds give a late answer or a stray loading loop time to show itself.
        // Neither the stage nor the number of callbacks may change.
        Seconds(5);
        EXPECT_EQ(rig.controller->InitializationStage(), Stage::NetworksReady);
        EXPECT_FALSE(rig.controller->IsReadyToLoadAds());
        EXPECT_EQ(rig.callbacks.size(), 1u);
        std::vector<std::string> results;
        auto keep = [&](const AdCallbackResult& r) { results.push_back(Outcome(r)); };
        // After a failed start-up each request is answered inside the call, so the results are
        // compared without a step.
        rig.controller->ShowInterstitial("a", keep);
        rig.controller->LoadAndShowRewardedAd("b", 5, keep);
        rig.controller->ShowAppOpenAd("c", keep);
        EXPECT_EQ(results, (std::vector<std::string>{"NotInitialized", "NotInitialized", "NotInitialized"}));
        EXPECT_TRUE(rig.network.Loads().empty());  // the loading loops never started
        // Without this the "not initialized" line of the failing pass would satisfy the same check
        // in the silent pass.
        log->Clear();
    }
}

TEST_F(AdsControllerTest, InterstitialBeforeAllReadyReportsInOrder) {
    // This rig is never initialized, so the request fails inside the call and no stepping is
    // needed.
    Rig rig;
    std::vector<std::string> order;
    const std::string warning = "can't show interstitial ad while ads not initialized. placement=lobby";
    rig.controller->InterstitialWillShow += [&](const Placement& p) {
        // The ":logged" mark is added when the warning is already in the log. The expected list
        // has it on the error entry but not on the will-show entry, so the warning must be written
        // between those two events.
        order.push_back("will:" + p.value_or("null") + (log->Has(warning) ? ":logged" : ""));
    };
    rig.controller->AnyAdErrorOccured += [&](const Placement&, Ad kind, Providers::IAdUnit* unit, const AdFailure& f) {
        order.push_back("error:" + EnumUtils::Name(kind) + ":" + (unit ? "unit" : "null") + ":" +
                        EnumUtils::Name(f.Reason) + (log->Has(warning) ? ":logged" : ""));
    };
    rig.controller->InterstitialDidFail += [&](const Placement&, const AdCallbackResult& r) {
        order.push_back("fail:" + Outcome(r));
    };
    rig.controller->ShowInterstitial("lobby", [&](const AdCallbackResult& r) { order.push_back("callback:" + Outcome(r)); });
    EXPECT_EQ(order, (std::vector<std::string>{"will:lobby", "error:Interstitial:null:NotInitialized:logged",
                                               "fail:NotInitialized", "callback:NotInitialized"}));
    // Checks the level of the last line, so a line of another level logged after the warning would
    // fail here.
    ASSERT_EQ(log->Lines().back().level, QX::Utilities::LogLevel::Warn);
}

TEST_F(AdsControllerTest, DisabledKindsAnswerCompletedOnlyWhileAdsAreOff) {
    struct Case {
        Ad kind;
        AdsController::DisableAdTypes flag;
    };
    // Each kind runs with its own disable flag, once with ads on and once with ads off. The flag
    // does nothing while ads are on: the request goes ahead and fails as NotInitialized. With ads
    // off it is answered Completed, so the disable check has to come before the initialization
    // check.
    for (const auto& c : {Case{Ad::Interstitial, AdsController::DisableAdTypes::Interstitial},
                          Case{Ad::Rewarded, AdsController::DisableAdTypes::Rewarded},
                          Case{Ad::AppOpen, AdsController::DisableAdTypes::AppOpen}}) {
        for (bool adsEnabled : {true, false}) {
            SCOPED_TRACE(EnumUtils::Name(c.kind) + (adsEnabled ? " ads on" : " ads off"));
            Rig rig;
            rig.controller->disableAdTypes = c.flag;
            rig.controller->SetIsAdsEnabled(adsEnabled);
            int events = 0;
            rig.controller->InterstitialWillShow += [&](const Placement&) { ++events; };
            rig.controller->AppOpenWillShow += [&](const Placement&) { ++events; };
            rig.controller->AnyAdErrorOccured += [&](auto&, auto, auto*, auto&) { ++events; };
            std::vector<std::string> results;
            auto keep = [&](const AdCallbackResult& r) { results.push_back(Outcome(r)); };
            if (c.kind == Ad::Interstitial) rig.controller->ShowInterstitial("p", keep);
            else if (c.kind == Ad::Rewarded) rig.controller->LoadAndShowRewardedAd("p", -1, keep);
            else rig.controller->ShowAppOpenAd("p", keep);
            EXPECT_EQ(results, std::vector<std::string>{adsEnabled ? "NotInitialized" : "ok"});  // ok: Completed
            EXPECT_EQ(rig.controller->IsAdFormatEnabled(c.kind), adsEnabled);
            // A request for a disabled kind must raise no will-show and no error event. With ads
            // on events are expected, so the count is not checked there.
            if (!adsEnabled) {
                EXPECT_EQ(events, 0);
            }
        }
    }
}

TEST_F(AdsControllerTest, GateReasons) {
    using Context = Tools::AdShowContext;
    // Here ask puts a running rig into the state under test and calls one gate, and reason is the
    // exact text it must give. An empty reason means that the gate must allow.
    struct Case {
        const char* name;
        std::function<AdsController::Gate(Rig&)> ask;
        std::string reason;
    };
    auto inter = [](Rig& rig) { return rig.Find("inter").get(); };
    const std::vector<Case> cases = {
        {"null unit", [](Rig& rig) { return rig.controller->IsAdUnitEnabled(nullptr); }, "Ad unit is null"},
        {"kind disabled",
         [&](Rig& rig) {
             // The disable flag takes effect only together with ads switched off, so the case
             // needs both lines.
             rig.controller->disableAdTypes = AdsController::DisableAdTypes::Interstitial;
             rig.controller->SetIsAdsEnabled(false);
             return rig.controller->IsAdUnitEnabled(inter(rig));
         },
         "Ad format is disabled."},
        {"channel off", [](Rig& rig) { return rig.controller->IsAdUnitEnabled(rig.Find("spare").get()); },
         "Ad channel is disabled by config."},
        {"inactive day",
         [&](Rig& rig) {
             // Day 5 lies outside 1 to 3, and both appear in the reason. The settings change on a
             // unit that already exists, so the gate has to read them at the time of the call.
             inter(rig)->Settings()->ActiveDays = Tools::RangeFilter(1, 3);
             rig.controller->SetRetentionDay(5);
             return rig.controller->CanShowAdUnit(inter(rig), Context::Interstitial("p", false));
         },
         "Ad unit is inactive today. today=5, range=(1..3)"},
        {"age show",
         [&](Rig& rig) {
             rig.controller->SetIsAgeRestrictedUser(true);
             return rig.controller->CanShowAdUnit(inter(rig), Context::Interstitial("p", false));
         },
         "Can't show ads to age regulated users"},
        {"progress show",
         [&](Rig& rig) {
             // The range has no upper bound and prints as (10..). Progress 3 is below 10, so the
             // unit is refused.
             inter(rig)->Settings()->ProgressToShow = Tools::RangeFilter(10, std::nullopt);
             rig.controller->SetGameProgress(3);
             // The limit belongs to the interstitial alone, so the rewarded unit must still be
             // loadable, unless it has already left the Empty status.
             EXPECT_TRUE(rig.controller->CanLoadAdUnit(rig.Find("reward").get()).first ||
                         rig.Find("reward")->Status() != Providers::AdUnitStatus::Empty);
             return rig.controller->CanShowAdUnit(inter(rig), Context::Interstitial("p", false));
         },
         "Out of range game progress. current=3, range=(10..)"},
        {"conditions show",
         [&](Rig& rig) {
             rig.conditions->showUnit = false;
             return rig.controller->CanShowAdUnit(inter(rig), Context::Interstitial("p", false));
         },
         "Ad unit is disabled by ads conditions."},
        {"fallback",
         [&](Rig& rig) {
             inter(rig)->Settings()->CanBeFallback = false;
             // The same unit passes an ordinary show and fails a fallback show, so the setting
             // restricts nothing but fallbacks.
             EXPECT_TRUE(rig.controller->CanShowAdUnit(inter(rig), Context::Interstitial("p", false)).first);
             return rig.controller->CanShowAdUnit(inter(rig), Context::Interstitial("p", true));
         },
         "Ad unit can't be a fallback."},
        {"status before age",
         [&](Rig& rig) {
             // Two obstacles exist at once and the status is the one named, which fixes the order
             // of the checks. Swapping them would change the reason to the age text.
             rig.Fill("inter");
             rig.controller->SetIsAgeRestrictedUser(true);
             return rig.controller->CanLoadAdUnit(inter(rig));
         },
         "Status is not Empty."},
        {"age load",
         [&](Rig& rig) {
             rig.controller->SetIsAgeRestrictedUser(true);
             return rig.controller->CanLoadAdUnit(inter(rig));
         },
         "Can't load ads for age regulated users"},
        {"progress load",
         [&](Rig& rig) {
             // Loading has a limit of its own, apart from the one for showing. With no lower bound
             // it prints as (..2), and progress 3 is above it.
             inter(rig)->Settings()->ProgressToLoad = Tools::RangeFilter(std::nullopt, 2);
             rig.controller->SetGameProgress(3);
             return rig.controller->CanLoadAdUnit(inter(rig));
         },
         "Out of range game progress. current=3, range=(..2)"},
        {"conditions load",
         [&](Rig& rig) {
             // Loading is governed by autoload and showing by showUnit, so the conditions can
             // forbid one without the other.
             rig.conditions->autoload = false;
             return rig.controller->CanLoadAdUnit(inter(rig));
         },
         "Ad unit is disabled by ads conditions."},
        {"interstitials disabled",
         [](Rig& rig) {
             rig.controller->disableAdTypes = AdsController::DisableAdTypes::Interstitial;
             rig.controller->SetIsAdsEnabled(false);
             return rig.controller->IsInterstitialPossibleToShowInternal("p");
         },
         "interstitials are disabled"},
        {"busy",
         [](Rig& rig) {
             // The area is entered and not left again, which does no harm because each case gets a
             // new rig.
             rig.controller->MonetizationAreaHandling().EnterArea();
             return rig.controller->IsInterstitialPossibleToShowInternal("p");
         },
         "in monetization area"},
        {"conditions",
         [](Rig& rig) {
             rig.conditions->interstitial = false;
             return rig.controller->IsInterstitialPossibleToShowInternal("p");
         },
         "conditions not met"},
        {"no unit",
         [](Rig& rig) {
             // The conditions refuse each unit, but the gate answers with a summary of its own and
             // not with the reason of a single unit.
             rig.conditions->showUnit = false;
             return rig.controller->IsInterstitialPossibleToShowInternal("p");
         },
         "no unit can show ads"},
        {"allowed though nothing loaded",
         [](Rig& rig) {
             // Possible to show is not the same as ready. Nothing is loaded here, so the readiness
             // check is false while the gate still allows with an empty reason.
             EXPECT_FALSE(rig.controller->IsInterstitialReady("p"));
             return rig.controller->IsInterstitialPossibleToShowInternal("p");
         },
         ""},
    };
    {
        // This check needs a controller that has not started, so it cannot be a row of the table,
        // whose loop first requires the rig to be ready.
        Rig early;
        EXPECT_EQ(early.controller->IsInterstitialPossibleToShowInternal("p").second, "not ready to load ads");
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        // Added for the "channel off" case: the Reserve channel is not enabled in the rig's
        // config. It has to be in the list before Initialize to become a unit.
        rig.config->adUnits->Interstitials.push_back(Unit("spare", AdChannel::Reserve));
        rig.controller->preloadAdsOnStart = false;  // every unit stays Empty
        rig.Initialize();
        Vantor::Player::Step(2);
        ASSERT_TRUE(rig.controller->IsReadyToLoadAds());
        auto [allowed, reason] = c.ask(rig);
        EXPECT_EQ(reason, c.reason);
        // Permission and an empty reason must go together; a gate that refuses without a reason
        // fails here.
        EXPECT_EQ(allowed, c.reason.empty());
    }
}

TEST_F(AdsControllerTest, LateUserIdAndEarlyPrivacyValuesReachEveryProvider) {
    Rig rig({AdsProviderId::Applovin, AdsProviderId::AdMob});
    // The 2 second limit lies between the two checks, at 1.5 and 2.5 seconds. At the first the
    // controller is still waiting in PreStepsReady; at the second it has gone on to AllReady
    // without an id.
    rig.config->userIdTimeout = 2.0f;
    // These three are set before start-up, so the controller has to keep them and pass them on
    // ahead of each provider's Initialize.
    rig.controller->SetHasUserConsent(true);
    rig.controller->SetDoNotSell(false);
    rig.controller->SetIsAgeRestrictedUser(false);
    Vantor::TaskCompletionSource<std::string> userId;
    rig.Initialize(userId.Task());
    Seconds(1.5);
    EXPECT_EQ(rig.controller->InitializationStage(), Stage::PreStepsReady);
    Seconds(1);
    EXPECT_TRUE(log->Has("User ID retrieval timed out. It will be assigned after SDK initialization."));
    EXPECT_EQ(rig.controller->InitializationStage(), Stage::AllReady);
    // The id arrives on another thread. Joining it at once means the result is already set when
    // the next line looks, so that check does not depend on thread timing.
    std::thread([userId] { userId.TrySetResult(std::string("late-user")); }).join();
    EXPECT_EQ(rig.providers[0]->calls.back(), "Initialize");  // posted, not called from the id's thread
    Vantor::Player::Step(2);
    const std::vector<std::string> expected = {"SetHasUserConsent:1", "SetDoNotSell:0", "SetIsAgeRestrictedUser:0",
                                               "Initialize", "SetUserId:late-user"};
    // The whole call list is compared, so the order counts: privacy values first, then Initialize,
    // and the user id last because it came after the timeout. Both providers must get the same
    // list.
    for (auto& provider : rig.providers) EXPECT_EQ(provider->calls, expected);
    EXPECT_EQ(rig.providers[0]->units.size(), 3u);  // the replay came after them
    EXPECT_TRUE(log->Has("Setting user ID: late-user"));
    // Values set now reach the providers at once.
    rig.controller->SetDoNotSell(true);
    EXPECT_EQ(rig.providers[1]->calls.back(), "SetDoNotSell:1");
}

TEST_F(AdsControllerTest, RequestsFromTheRewardedCallbackAreBusyAndEventsAreRouted) {
    Rig rig;
    std::vector<std::string> events, results;
    rig.controller->InterstitialAdLoaded += [&](AdChannel c) { events.push_back("loaded:" + EnumUtils::Name(c)); };
    rig.controller->RewardedAdLoaded += [&](AdChannel c) { events.push_back("reward loaded:" + EnumUtils::Name(c)); };
    rig.controller->RewardLoadingAction += [&](bool on) { events.push_back(on ? "spinner on" : "spinner off"); };
    rig.controller->RewardedWillShow += [&](const Placement&) { events.push_back("will"); };
    rig.controller->RevenuePaid += [&](const Info::RevenuePaidInfo& info) { events.push_back("paid:" + info.AdUnitIdentifier); };
    rig.controller->AnyAdErrorOccured += [&](const Placement&, Ad, Providers::IAdUnit* unit, const AdFailure& f) {
        events.push_back("error:" + (unit ? unit->AdUnitId() : std::string("null")) + ":" + EnumUtils::Name(f.Reason));
    };
    // The rewarded unit gets a fill and a payment, while the interstitial gets no fill. That is
    // why the expected events hold no "loaded:" entry for an interstitial.
    rig.network.QueueLoad("reward", Network::LoadAnswer::Filled(0.03));
    rig.network.QueueRevenue("reward", {0.03, "USD", "FakeNetwork"});
    rig.network.QueueLoad("inter", Network::LoadAnswer::NoFill());
    rig.Initialize();
    Vantor::Player::Step(4);
    rig.controller->LoadAndShowRewardedAd("shop", 10, [&](const AdCallbackResult& r) {
        results.push_back(Outcome(r));
        // This request and the next are made from inside the first one's callback, while the
        // monetization area is still occupied, so both have to come back as Busy.
        rig.controller->LoadAndShowRewardedAd("again", -1, [&](const AdCallbackResult& r2) {
            results.push_back("inner:" + Outcome(r2));
        });
        rig.controller->ShowInterstitial("again", [&](const AdCallbackResult& r2) {
            results.push_back("inner:" + Outcome(r2));
        });
    });
    Seconds(2);
    // The outer result is stored before the inner requests are made, so "ok" comes first.
    EXPECT_EQ(results, (std::vector<std::string>{"ok", "inner:Busy", "inner:Busy"}));
    EXPECT_FALSE(rig.controller->IsAdsBusy());
    // The spinner goes on and off although the ad was already loaded. Payment is reported before
    // the callback runs, as "paid" precedes both Busy errors. Those errors name no unit, and no
    // second "will" appears, so the refusal comes before the will-show event.
    EXPECT_EQ(events, (std::vector<std::string>{"reward loaded:Main", "spinner on", "spinner off", "will",
                                                "paid:reward", "error:null:Busy", "error:null:Busy"}));
    EXPECT_TRUE(log->Has("Failed to load inter (name_inter): NoFill"));
    EXPECT_TRUE(log->Has("Ad loaded. unit=reward (name_reward)"));
    EXPECT_TRUE(log->Has("rewarded ad was shown, time="));
    EXPECT_TRUE(log->Has("can't show rewarded ad while in monetization area. placement=again"));
}

TEST_F(AdsControllerTest, BannerRefreshRateAndPluginsFollowTheStage) {
    Rig rig;
    // The same call is made at three points with different effects. Before Initialize the log says
    // that it can't be done, during start-up the rate is held back until the end, and after
    // AllReady it reaches the banner at once.
    rig.controller->SetBannerRefreshRate(AdsControllerConfig::Seconds(30));
    EXPECT_TRUE(log->Has("Can't set banner refresh rate until ads controller is initialized"));
    // One plugin is registered before start-up and must be enabled once by the time it completes.
    // The other is registered afterwards and must be enabled within RegisterPlugin itself.
    TestPlugin early(*rig.controller), late(*rig.controller);
    rig.controller->RegisterPlugin(&early);
    // Holds start-up open: the provider does not answer until pendingInitialize is called below,
    // which leaves room to set the rate halfway.
    rig.provider().answerInitialize = false;
    rig.Initialize();
    auto banner = rig.Find<ScriptedBannerAdUnit>("banner");
    rig.controller->SetBannerRefreshRate(AdsControllerConfig::Seconds(30));
    EXPECT_TRUE(log->Has("New banner refresh rate will apply when ads controller finishes initialization"));
    EXPECT_FALSE(banner->refreshRate);
    // Queued before the provider answers, because loading can begin as soon as start-up completes.
    rig.network.QueueLoad("banner", Network::LoadAnswer::Filled(0.001));
    rig.provider().pendingInitialize(true);
    Vantor::Player::Step(1);
    EXPECT_EQ(rig.controller->InitializationStage(), Stage::AllReady);
    EXPECT_EQ(banner->refreshRate, AdsControllerConfig::Seconds(30));  // applied by the completion routine
    EXPECT_EQ(early.enables, 1);
    rig.controller->RegisterPlugin(&late);
    EXPECT_EQ(late.enables, 1);
    rig.controller->SetBannerRefreshRate(AdsControllerConfig::Seconds(45));
    EXPECT_EQ(banner->refreshRate, AdsControllerConfig::Seconds(45));
    EXPECT_EQ(rig.conditions->configured, 1);

    // The banner shows once it has loaded, and hides while ads are switched off.
    EXPECT_FALSE(banner->shown);
    Vantor::Player::Step(4);
    EXPECT_TRUE(banner->shown);
    rig.controller->SetIsAdsEnabled(false);
    // No step comes between, so switching ads off has to hide the banner inside the call.
    EXPECT_FALSE(banner->shown);
}

TEST_F(AdsControllerTest, SkippedInterstitialsAndAppOpenOutcomes) {
    Rig rig;
    rig.config->adUnits->AppOpen = {Unit("open")};
    rig.network.QueueLoad("open", Network::LoadAnswer::Filled(0.01));
    rig.Initialize();
    Vantor::Player::Step(4);
    ASSERT_TRUE(rig.controller->IsReadyToLoadAds());
    std::vector<std::string> events, results;
    auto keep = [&](const AdCallbackResult& r) { results.push_back(Outcome(r)); };
    rig.controller->InterstitialDidFail += [&](const Placement&, const AdCallbackResult& r) {
        events.push_back("inter fail:" + Outcome(r));
    };
    rig.controller->AppOpenDidShow += [&](const Placement& p, const AdCallbackResult&) {
        events.push_back("open shown:" + p.value_or("null"));
    };
    rig.controller->AppOpenDidFail += [&](const Placement&, const AdCallbackResult& r) {
        events.push_back("open fail:" + Outcome(r));
    };
    rig.controller->AnyAdErrorOccured += [&](const Placement&, Ad kind, Providers::IAdUnit* unit, const AdFailure& f) {
        events.push_back("error:" + EnumUtils::Name(kind) + ":" + (unit ? unit->AdUnitId() : "null") + ":" +
                         EnumUtils::Name(f.Reason));
    };

    // Conditions refuse: Skipped, no fail event, the skip line.
    rig.conditions->interstitial = false;
    rig.controller->ShowInterstitial("level", keep);
    EXPECT_TRUE(log->Has("skip interstitial show, conditions not met, placement=level"));
    // The placement is remembered even though the interstitial was skipped, so it records the
    // request and not a show.
    EXPECT_EQ(rig.controller->SessionValues().TriggeredAdPlacement(), "level");

    // The ready app-open unit is shown.
    EXPECT_TRUE(rig.controller->IsAppOpenAdReady("resume"));
    rig.controller->ShowAppOpenAd("resume", keep);
    // The controller is busy from the request until the ad has finished, so this must be checked
    // before the player is stepped.
    EXPECT_TRUE(rig.controller->IsAdsBusy());
    Vantor::Player::Step(4);
    EXPECT_TRUE(log->Has("app-open was shown, time="));

    // None ready: NotReady through the error report, the fail event and the callback.
    rig.controller->ShowAppOpenAd(std::nullopt, keep);
    EXPECT_TRUE(log->Has("app-open is not ready"));
    EXPECT_EQ(results, (std::vector<std::string>{"Skipped", "ok", "NotReady"}));
    // One fill was queued for the app-open unit and the first show used that ad, so the second
    // request finds nothing ready. The skipped interstitial leaves no entry: here a skip reaches
    // the callback alone.
    EXPECT_EQ(events, (std::vector<std::string>{"open shown:resume", "error:AppOpen:null:NotReady", "open fail:NotReady"}));
    EXPECT_FALSE(rig.controller->IsAdsBusy());
}

namespace {

// The using-declaration makes the stage setter callable from the test, so it can force transitions
// out of order.
class StagedController : public AdsController {
public:
    using AdsController::UpdateInitializationStage;
};

}  // namespace

TEST_F(AdsControllerTest, StagesOnlyMoveForward) {
    auto* controller = Vantor::SceneObject::Create("ads")->AddComponent<StagedController>();
    int raised = 0;
    controller->InitializationStageChanged += [&](Stage) { ++raised; };
    controller->UpdateInitializationStage(Stage::ConfigReady);
    // Repeating a stage counts as bad order, just like going back. Both calls log a line, leave
    // the stage at ConfigReady and raise no event, so the counter stays at 1.
    controller->UpdateInitializationStage(Stage::ConfigReady);
    controller->UpdateInitializationStage(Stage::NotInitialized);
    EXPECT_EQ(controller->InitializationStage(), Stage::ConfigReady);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(log->Has("Detected bad initialization order: was ConfigReady, became ConfigReady"));
    EXPECT_TRUE(log->Has("Detected bad initialization order: was ConfigReady, became NotInitialized"));
    // An ad kind outside the enum gives None and a log line instead of throwing.
    EXPECT_EQ(AdsController::AdFormatToDisabledAdTypes(static_cast<Ad>(9)), AdsController::DisableAdTypes::None);
    EXPECT_TRUE(log->Has("Check logic, adFormat out of range <9>"));
}

TEST_F(AdsControllerTest, AudioRequestsWithoutAnAudioUnitAreReportedAsNotInitialized) {
    Rig rig;
    std::vector<std::string> results;
    auto keep = [&](const AdCallbackResult& r) { results.push_back(Outcome(r)); };
    int errors = 0;
    // The check inside the handler proves nothing if the handler does not run, so the count of 2
    // at the end is needed as well.
    rig.controller->AnyAdErrorOccured += [&](const Placement&, Ad kind, Providers::IAdUnit*, const AdFailure&) {
        EXPECT_EQ(kind, Ad::Audio);
        ++errors;
    };
    // Refused because start-up has not happened; the later request, after start-up, is refused
    // because there is no audio unit. Both callbacks get NotInitialized, so only the log lines
    // tell the two causes apart.
    rig.controller->ShowAudioIcon("menu", keep);
    EXPECT_TRUE(log->Has("can't play audio ad while ads not initialized. placement=menu"));
    rig.config->adUnits->Audio = Unit("   ");  // no valid id: no audio unit, nothing logged about it
    rig.Initialize();
    Vantor::Player::Step(2);
    EXPECT_FALSE(log->Has("did not initialize"));
    EXPECT_TRUE(rig.controller->AdUnits()->AudioAds.empty());
    rig.controller->ShowAudioIcon("menu", keep);
    EXPECT_TRUE(log->Has("audio unit is missing. placement=menu"));
    EXPECT_EQ(results, (std::vector<std::string>{"NotInitialized", "NotInitialized"}));
    EXPECT_EQ(errors, 2);
}

TEST_F(AdsControllerTest, DoubleListenerRoutingAndTheMultiUnitInterstitial) {
    Rig rig;
    // A second unit on the main channel is what makes the controller choose between units. It gets
    // no queued answer, so just one of the two has a known fill.
    rig.config->adUnits->Interstitials.push_back(Unit("inter2"));
    rig.network.QueueLoad("inter", Network::LoadAnswer::Filled(0.01));
    rig.Initialize();
    Vantor::Player::Step(4);
    std::vector<std::string> events;
    rig.controller->InterstitialDidShow += [&](const Placement& p) { events.push_back("shown:" + p.value_or("null")); };
    rig.controller->InterstitialDidFail += [&](const Placement& p, const AdCallbackResult& r) {
        events.push_back("fail:" + p.value_or("null") + ":" + Outcome(r));
    };
    rig.controller->DoubleInterstitialsDidShow += [&](const Placement&) { events.push_back("double"); };

    // Two main units take the multi-unit command: it shows the loaded one by its selection.
    std::vector<std::string> results;
    for (int i = 0; i < 2; ++i) {
        rig.controller->ShowInterstitial("level", [&](const AdCallbackResult& r) { results.push_back(Outcome(r)); });
        Vantor::Player::Step(4);
    }
    EXPECT_TRUE(log->Has("Selecting ad unit with highest revenue: (postbid strategy = Disable)"));
    EXPECT_TRUE(log->Has("interstitial was shown, time="));
    EXPECT_EQ(results, (std::vector<std::string>{"ok", "NotReady"}));  // the second time nothing was loaded yet

    // The double listener: a skipped step fails; one shown of two records one interstitial show.
    events.clear();
    // Calling the controller through the listener interface lets the test hand it the reports of a
    // double show without running that command.
    DoubleInterstitialCommand::IListener& listener = *rig.controller;
    // Must come before the step report, which carries no placement of its own. The expected
    // "fail:double:Skipped" shows that it is taken from the session values.
    rig.controller->SessionValues().InterstitialTriggered("double");
    // A skipped step raises the fail event here, unlike a single interstitial that the conditions
    // refuse.
    listener.OnStepCompleted(DoubleInterstitialCommand::Step::ShowSecondAd, nullptr, AdCallbackResult::Skipped());
    // A time exists because an interstitial was shown in the loop above; without that show the
    // dereference would have nothing to read.
    double before = *rig.controller->SessionValues().GetLastTimeAdWasShown(Ad::Interstitial);
    // Moves the clock on, so that a newly recorded time is strictly greater than the earlier one.
    Seconds(1);
    listener.OnComplete("double", AdCallbackResult::Completed(), AdCallbackResult::NotReady());
    EXPECT_GT(*rig.controller->SessionValues().GetLastTimeAdWasShown(Ad::Interstitial), before);
    listener.OnComplete("double", AdCallbackResult::Completed(), AdCallbackResult::Completed());
    // With one ad shown out of two, the last-shown time moves but no event is raised. The "double"
    // entry comes from the second report, where both results are Completed.
    EXPECT_EQ(events, (std::vector<std::string>{"fail:double:Skipped", "double"}));
}
