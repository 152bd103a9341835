/*
 * Drives the interstitial and rewarded show commands against a fake mediation network and compares
 * the recorded listener calls, the callback result and the state of the monetization area with
 * what is expected. A test builds an AdsRig, scripts load and show answers by unit id, runs the
 * command, then steps player frames so the asynchronous flow can finish. Answers are queued ahead
 * of the load or show that uses them. Two of the tests are tables whose rows hold the full call
 * sequence, so a changed order fails a row just as a missing call does.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "QX/Ads/InterstitialCommand.h"
#include "QX/Ads/MonetizationAreaHandling.h"
#include "QX/Ads/RewardedCommand.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Frame/Time.h"
#include "tests/QX/Support/AdsRig.h"
#include "tests/QX/Support/QxFixture.h"
#include "tests/QX/Support/RecordingListeners.h"

using namespace QX::Ads;
using Network = Vantor::MediationNetworkFake;
using Quorvik::Engine::EnumUtils;

class ShowCommandsTest : public QxFixture {
protected:
    static void Frames(int n = 3) { Vantor::Player::Step(n); }
    // Brings a unit to the ready state. The fill is queued first because Load takes the answer
    // scripted for that unit id. ASSERT_TRUE needs a void function and, on failure, leaves only
    // this helper, not the test that called it.
    template <class Unit>
    static void Fill(AdsRig& rig, Unit& unit) {
        rig.network.QueueLoad(unit->AdUnitId(), Network::LoadAnswer::Filled(0.01));
        unit->Load();
        Frames();
        ASSERT_TRUE(unit->IsReady());
    }
};

TEST_F(ShowCommandsTest, InterstitialListenerSeesEachOutcome) {
    // FirstNotReady puts an unfilled unit r0 ahead of the filled r. The expected calls then hold
    // no reserve step, which pins the rule that a later reserve unit is not tried when the first
    // is not ready.
    enum class Reserve { None, Ready, FirstNotReady };
    struct Case {
        const char* name;
        bool withMain;
        bool mainFails;
        bool reserveFlag;
        Reserve reserve;
        bool reserveFails;
        std::vector<std::string> calls;
        std::string callback;
    };
    // In the row where both fail, m fails and is reported, r is tried and also reported, yet
    // complete names m again and not r. When r succeeds instead, complete names r and the callback
    // gets ok, so the earlier error of m does not reach the callback.
    const std::vector<Case> cases = {
        {"main shown", true, false, true, Reserve::Ready, false, {"main:m", "complete:m:ok"}, "ok"},
        {"no reserve flag", true, true, false, Reserve::Ready, false,
         {"main:m", "error:m:FailedToDisplay", "complete:m:FailedToDisplay"}, "FailedToDisplay"},
        {"first reserve not ready", true, true, true, Reserve::FirstNotReady, false,
         {"main:m", "error:m:FailedToDisplay", "complete:m:FailedToDisplay"}, "FailedToDisplay"},
        {"reserve shown", true, true, true, Reserve::Ready, false,
         {"main:m", "error:m:FailedToDisplay", "reserve:r", "complete:r:ok"}, "ok"},
        {"both fail", true, true, true, Reserve::Ready, true,
         {"main:m", "error:m:FailedToDisplay", "reserve:r", "error:r:FailedToDisplay", "complete:m:FailedToDisplay"},
         "FailedToDisplay"},
        {"no main unit", false, false, true, Reserve::None, false, {"error:none:NotReady", "complete:none:NotReady"},
         "NotReady"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdsRig rig;
        if (c.withMain) {
            auto main = rig.Inter("m");
            Fill(rig, main);
            if (c.mainFails) rig.network.QueueShow("m", {Network::ShowKind::DisplayFailed, 5});
        }
        if (c.reserve == Reserve::FirstNotReady) rig.Inter("r0", AdChannel::Reserve);
        if (c.reserve != Reserve::None) {
            auto reserve = rig.Inter("r", AdChannel::Reserve);
            Fill(rig, reserve);
            if (c.reserveFails) rig.network.QueueShow("r", {Network::ShowKind::DisplayFailed, 6});
        }
        InterListener listener;
        MonetizationAreaHandling area;
        std::vector<std::string> results;
        auto strategy = c.reserveFlag ? InterstitialCommand::StrategyFlags::FallbackToReserve
                                      : InterstitialCommand::StrategyFlags::None;
        auto command = std::make_shared<InterstitialCommand>(*rig.controller->units, listener, area, std::nullopt,
                                                             strategy,
                                                             [&](const AdCallbackResult& r) { results.push_back(Outcome(r)); });
        auto task = command->Execute();
        command.reset();  // the flow keeps itself alive
        // Checked before a frame is stepped: with a main unit the area is entered inside Execute,
        // while without one the command is not in it when Execute returns.
        EXPECT_EQ(area.IsInArea(), c.withMain);
        Frames(6);
        // A failed ad is an ordinary result passed through the listener and callback, so the task
        // completes without an error in the failing rows too.
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_FALSE(area.IsInArea());
        EXPECT_EQ(listener.calls, c.calls);
        EXPECT_EQ(results, std::vector<std::string>{c.callback});
        EXPECT_EQ(rig.network.ShowCount("r0"), 0);
    }
    EXPECT_TRUE(log->Has("show interstitial, placement=null, channel=main"));
    EXPECT_TRUE(log->Has("interstitial failed on main channel, switching to reserve channel"));
    EXPECT_TRUE(log->Has("interstitial was shown, time="));
}

TEST_F(ShowCommandsTest, AnErrorInsideACommandIsLoggedTheAreaLeftAndTheCallbackRunsOnce) {
    AdsRig rig;
    auto main = rig.Inter("m");
    Fill(rig, main);
    InterListener listener;
    listener.throwOnComplete = true;
    MonetizationAreaHandling area;
    std::vector<std::string> results;
    auto command = std::make_shared<InterstitialCommand>(*rig.controller->units, listener, area, "lobby",
                                                         InterstitialCommand::StrategyFlags::None,
                                                         [&](const AdCallbackResult& r) { results.push_back(Outcome(r)); });
    command->Execute();
    Frames(6);
    EXPECT_FALSE(area.IsInArea());
    // The result stays ok although the listener threw: the exception is caught and logged, and
    // neither changes the outcome nor stops the callback.
    EXPECT_EQ(results, std::vector<std::string>{"ok"});
    EXPECT_TRUE(log->Has("listener broke"));

    // A callback that throws runs once too.
    Fill(rig, main);
    int calls = 0;
    RewardListener rewardListener;
    auto reward = rig.Reward("rw");
    Fill(rig, reward);
    QX::Ads::Tools::TimeoutController timeouts;
    auto rewarded = std::make_shared<RewardedCommand>(*rig.controller->units, rewardListener, timeouts, area,
                                                      std::nullopt, "shop", RewardedCommand::StrategyFlags::None,
                                                      [&](const AdCallbackResult&) {
                                                          // Counted before the throw, so a second run would
                                                          // show up even though no run returns normally.
                                                          ++calls;
                                                          throw std::runtime_error("callback broke");
                                                      });
    rewarded->Execute();
    Frames(6);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(area.IsInArea());
    EXPECT_TRUE(log->Has("callback broke"));
}

TEST_F(ShowCommandsTest, RewardedOutcomes) {
    using Flags = RewardedCommand::StrategyFlags;
    struct Case {
        const char* name;
        std::function<void(AdsRig&)> setup;
        Flags strategy;
        // Seconds. With nullopt no limit is passed, which differs from 0, a limit that has already
        // run out.
        std::optional<float> timeout;
        // load+ and load- bracket the loading phase, and an error raised in it falls between them.
        // step1 and step2 belong to the main unit, step3 appears only in the row with
        // FallbackToReserve, and step5 only where the interstitial fallback is tried. An absent
        // unit is written as none.
        std::vector<std::string> calls;
        std::string result;
    };
    auto mainFills = [](AdsRig& rig) {
        rig.Reward("main");
        rig.network.QueueLoad("main", Network::LoadAnswer::Filled(0.02));
    };
    const std::vector<Case> cases = {
        {"strategy 0", mainFills, Flags::None, std::nullopt,
         {"step1:main", "load+", "load-", "step2:main", "will", "success:main:ok"}, "ok"},
        {"already loaded",
         [](AdsRig& rig) {
             // Loaded ahead of the command. The expected calls still hold load+ and load-, so the
             // listener sees the same sequence whether or not a load was needed.
             auto unit = rig.Reward("main");
             rig.network.QueueLoad("main", Network::LoadAnswer::Filled(0.02));
             unit->Load();
             Vantor::Player::Step(3);
         },
         Flags::None, 5.0f, {"step1:main", "load+", "load-", "step2:main", "will", "success:main:ok"}, "ok"},
        {"zero time-out", mainFills, Flags::None, 0.0f,
         {"step1:main", "load+", "error:Rewarded:main:NotReady", "load-", "fail:NotReady"}, "NotReady"},
        {"time-out fires",
         [](AdsRig& rig) {
             rig.Reward("main");
             rig.network.QueueLoad("main", Network::LoadAnswer::Never());
         },
         Flags::None, 1.0f, {"step1:main", "load+", "error:Rewarded:main:Timeout", "load-", "fail:Timeout"}, "Timeout"},
        {"dismissed without fallback",
         [&](AdsRig& rig) {
             // A dismissed ad counts as shown: the call is success with the outcome Dismissed, and
             // the loaded interstitial stays unused although the fallback flag is set.
             mainFills(rig);
             rig.network.QueueShow("main", {Network::ShowKind::Dismissed, 0});
             auto inter = rig.Inter("inter");
             rig.network.QueueLoad("inter", Network::LoadAnswer::Filled(0.01));
             inter->Load();
             Vantor::Player::Step(3);
         },
         Flags::FallbackToInterstitials, std::nullopt,
         {"step1:main", "load+", "load-", "step2:main", "will", "success:main:Dismissed"}, "Dismissed"},
        {"interstitial fallback",
         [](AdsRig& rig) {
             // NoFill on main leads to the reserve step, which finds no unit, and then to the
             // interstitial, whose ok becomes the result of the whole command.
             rig.Reward("main");
             rig.network.QueueLoad("main", Network::LoadAnswer::NoFill());
             auto inter = rig.Inter("inter");
             rig.network.QueueLoad("inter", Network::LoadAnswer::Filled(0.01));
             inter->Load();
             Vantor::Player::Step(3);
         },
         Flags::FallbackToInterstitials | Flags::FallbackToReserve, std::nullopt,
         {"step1:main", "load+", "error:Rewarded:main:NoFill", "load-", "step3:none", "step5:inter", "will",
          "success:inter:ok"},
         "ok"},
        {"no unit, every fallback fails", [](AdsRig&) {}, Flags::FallbackToInterstitials, std::nullopt,
         {"step1:none", "load+", "error:Rewarded:none:NotReady", "load-", "step5:none", "fail:NotReady"}, "NotReady"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        AdsRig rig;
        c.setup(rig);
        // Taken after setup, so a load made by the row itself is not counted against the command.
        std::size_t loadsBefore = rig.network.Loads().size();
        RewardListener listener;
        MonetizationAreaHandling area;
        QX::Ads::Tools::TimeoutController timeouts;
        std::optional<Quorvik::Engine::TimeSpan> span;
        // Tests for presence, not value: 0.0f still gives a span of zero, while nullopt leaves
        // span empty.
        if (c.timeout) span = AdsControllerConfig::Seconds(*c.timeout);
        std::vector<std::string> results;
        double started = Vantor::Time::timeAsDouble(), ended = -1;
        auto command = std::make_shared<RewardedCommand>(*rig.controller->units, listener, timeouts, area, span, "shop",
                                                         c.strategy, [&](const AdCallbackResult& r) {
                                                             // The callback runs while the area is still held;
                                                             // the check after the wait shows that it is left
                                                             // afterwards.
                                                             EXPECT_TRUE(area.IsInArea());
                                                             results.push_back(Outcome(r));
                                                             ended = Vantor::Time::timeAsDouble();
                                                         });
        command->Execute();
        command.reset();
        Seconds(3);
        EXPECT_FALSE(area.IsInArea());
        EXPECT_EQ(listener.calls, c.calls);
        EXPECT_EQ(results, std::vector<std::string>{c.result});
        // These extra checks are chosen by row name. Rename a row in the table only together with
        // its string here, or its block stops running without a failing test.
        if (std::string(c.name) == "already loaded") {
            EXPECT_TRUE(log->Has("rewarded ad is already loaded, placement=shop, channel=main"));
            EXPECT_EQ(rig.network.Loads().size(), loadsBefore);
        }
        if (std::string(c.name) == "zero time-out") {
            // A limit of zero fails with NotReady without asking the network for a load.
            EXPECT_EQ(rig.network.Loads().size(), loadsBefore);
        }
        if (std::string(c.name) == "time-out fires") {
            // The end is seen on a frame rather than at the exact moment, so 0.74 to 1.26 seconds
            // is accepted.
            EXPECT_NEAR(ended - started, 1.0, 0.26);
            auto unit = std::static_pointer_cast<ScriptedRewardedAdUnit>(rig.controller->units->MainRewardedAd[0]);
            EXPECT_EQ(unit->PendingLoadCallbacks(), 0u);  // StopLoading completed them
        }
        if (std::string(c.name) == "dismissed without fallback") {
            EXPECT_EQ(rig.network.ShowCount("inter"), 0);
        }
        if (std::string(c.name) == "no unit, every fallback fails") {
            // The same reason has two spellings: NotReady in listener calls and results, not_ready
            // in the log.
            EXPECT_TRUE(log->Has("rewarded ad failed, reason=not_ready, placement=shop, unit=none"));
        }
    }
}

TEST_F(ShowCommandsTest, AnUnreachableDeviceFailsTheLoadAtOnce) {
    SetReachability("NotReachable");
    AdsRig rig;
    rig.Reward("main");
    RewardListener listener;
    MonetizationAreaHandling area;
    QX::Ads::Tools::TimeoutController timeouts;
    std::vector<std::string> results;
    // The ten second limit plays no part: the reachability test ends the command within Execute. A
    // main unit is registered, so the failure is not due to a missing one.
    auto command = std::make_shared<RewardedCommand>(*rig.controller->units, listener, timeouts, area,
                                                     AdsControllerConfig::Seconds(10), "shop",
                                                     RewardedCommand::StrategyFlags::None,
                                                     [&](const AdCallbackResult& r) { results.push_back(Outcome(r)); });
    command->Execute();
    EXPECT_EQ(results, std::vector<std::string>{"NoConnection"});  // before any frame
    EXPECT_TRUE(rig.network.Loads().empty());
    EXPECT_TRUE(log->Has("can't show rewarded ad while internet not reachable, placement=shop"));
}
