/*
 * Runs the rewarded, interstitial, double interstitial and app-open commands from start to result
 * and compares the listener notices, the result given to the caller and the log. Each test fills
 * chosen units or queues show answers, executes a command and moves time forward. The monetization
 * area is shared by the command and the recorded results, which reveals whether the caller hears
 * back before or after the area is left. Listeners that throw check that a command still ends with
 * one result and leaves the area.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "QX/Ads/AppOpenCommand.h"
#include "QX/Ads/DoubleInterstitialCommand.h"
#include "QX/Ads/MonetizationAreaHandling.h"
#include "QX/Ads/MultiUnitDoubleInterstitialCommand.h"
#include "QX/Ads/MultiUnitInterstitialCommand.h"
#include "QX/Ads/MultiUnitRewardedCommand.h"
#include "QX/Ads/PostbidController.h"
#include "QX/Ads/Tools/MultiUnitSelection.h"
#include "QX/Ads/Tools/TimeoutController.h"
#include "tests/QX/Support/ControllerRig.h"
#include "tests/QX/Support/QxFixture.h"

using namespace QX::Ads;
using Network = Vantor::MediationNetworkFake;
using Flags = RewardedCommand::StrategyFlags;
using InterFlags = InterstitialCommand::StrategyFlags;

// The multi-unit and double commands over a started controller with scripted units that load
// only when a test says so.
class MultiUnitCommandsTest : public QxFixture {
protected:
    // Owns what the commands refer to: the rig, the selection, the area and the timeout. It
    // therefore has to outlive a running command, and it must not be moved, because the callback
    // from Keep holds its address.
    struct Live {
        explicit Live(std::vector<std::shared_ptr<Config::AdUnitSettings>> inters,
                      std::vector<std::shared_ptr<Config::AdUnitSettings>> rewards = {Unit("reward")},
                      std::vector<std::shared_ptr<Config::AdUnitSettings>> appOpen = {}) {
            rig.config->adUnits->Interstitials = std::move(inters);
            rig.config->adUnits->RewardedAds = std::move(rewards);
            rig.config->adUnits->AppOpen = std::move(appOpen);
            // Starts from the disabled preset and switches on just what is needed, so postbid
            // units can be chosen. The reserve channel is opened too, for the fallback tests.
            rig.config->postbid = Config::PostbidConfig::Disabled();
            rig.config->postbid->Enabled = true;
            rig.config->postbid->ConsecutiveShowLimit = 5;
            rig.config->useReserveAdChannel = true;
            // Without this, units could start loading with the controller, and a test could not
            // decide which one is ready.
            rig.controller->preloadAdsOnStart = false;
            rig.Initialize();
            Vantor::Player::Step(3);
            // A non-fatal check, because a fatal one returns from the function and cannot be used
            // in a constructor.
            EXPECT_TRUE(rig.controller->IsInitialized());
            // Made after the start because it needs references taken from the running controller.
            selection = std::make_unique<Tools::MultiUnitSelection>(*rig.controller, *rig.controller->PostbidController());
        }
        ControllerRig rig;
        std::unique_ptr<Tools::MultiUnitSelection> selection;
        MonetizationAreaHandling area;
        Tools::TimeoutController timeout;
        std::vector<std::string> results;
        // Adds ":in area" when the area is still held as the callback runs. Rewarded and double
        // commands answer inside the area, interstitial and app-open commands after leaving it,
        // and the expected strings depend on that.
        Providers::AdCallback Keep() {
            return [this](const AdCallbackResult& r) {
                results.push_back(Outcome(r) + (area.IsInArea() ? ":in area" : ""));
            };
        }
        std::shared_ptr<MultiUnitRewardedCommand> Rewarded(RewardListener& listener, std::optional<double> seconds,
                                                           Flags strategy, double limit = 10.0) {
            std::optional<Quorvik::Engine::TimeSpan> span;
            // Null and zero differ: null passes no timeout, so the limit bounds the wait, while
            // 0.0 is a given timeout that ends at once.
            if (seconds) span = AdsControllerConfig::Seconds(static_cast<float>(*seconds));
            return std::make_shared<MultiUnitRewardedCommand>(*selection, listener, *rig.controller->LoadingObserver(),
                                                              *rig.controller->AdsLoader(), timeout, area, span, "shop",
                                                              strategy, Keep(), limit);
        }
    };
};

TEST_F(MultiUnitCommandsTest, RewardedWaitsForALoadUnderItsTimeout) {
    Live live({Unit("inter")}, {Unit("reward"), Unit("reward2")});
    RewardListener listener;
    auto command = live.Rewarded(listener, 5.0, Flags::FallbackToInterstitials);
    auto task = command->Execute();
    Seconds(2);
    // The area is held during the wait for a load, not only during the show, and no result is
    // given yet.
    EXPECT_TRUE(live.area.IsInArea());
    EXPECT_TRUE(live.results.empty());
    // The fill arrives after 2 of the 5 seconds, and the command shows the new unit without
    // waiting for the timeout to end. The first unit, reward, is never filled.
    live.rig.Fill("reward2", 0.02);
    Seconds(1);
    EXPECT_EQ(live.results, std::vector<std::string>{"ok:in area"});
    EXPECT_FALSE(live.area.IsInArea());
    // The load+ and load- notices bracket the wait, and load- comes before the show starts.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"step1:none", "load+", "load-", "step2:reward2", "will",
                                                        "success:reward2:ok"}));
    EXPECT_TRUE(log->Has("Load rewarded, channel=main:\n"));
}

TEST_F(MultiUnitCommandsTest, RewardedAfterANoFillTimesOutAndFallsBackToTheInterstitial) {
    Live live({Unit("inter")});
    live.rig.Fill("inter");
    // The no-fill happens before the command runs, so the command finds a unit that has already
    // failed and has to report that reason.
    live.rig.network.QueueLoad("reward", Network::LoadAnswer::NoFill());
    live.rig.Find("reward")->Load();
    Vantor::Player::Step(3);
    RewardListener listener;
    auto command = live.Rewarded(listener, 5.0, Flags::FallbackToInterstitials);
    auto task = command->Execute();
    // At 4.5 s the 5 s timeout is still running, so nothing may be reported. The next 1.5 s pass
    // it and leave time for the interstitial.
    Seconds(4.5);
    EXPECT_TRUE(live.results.empty());
    Seconds(1.5);
    EXPECT_EQ(live.results, std::vector<std::string>{"ok:in area"});
    // The error names the unit's real failure, NoFill. A unit that merely has not loaded gives
    // NotReady, as in the outcomes test below.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"step1:none", "load+", "error:Rewarded:reward:NoFill", "load-",
                                                        "step5:inter", "will", "success:inter:ok"}));
    EXPECT_TRUE(log->Has("failed to load rewarded ad, reason=NoFill, placement=shop, channel=main"));
    EXPECT_TRUE(log->Has("falling back to interstitial"));
}

TEST_F(MultiUnitCommandsTest, RewardedOutcomes) {
    struct Case {
        const char* name;
        bool postbidReady;
        bool dismiss;
        bool refuseLoaded;  // the unit that loads is refused by the gate
        std::vector<std::string> calls;
        std::string result;
    };
    // A dismissed rewarded ad counts as a success with its own result, so no interstitial follows
    // it. In the refused case the load itself succeeds, so there is no error notice, yet nothing
    // may be shown and the interstitial takes over. In the postbid case a ready interstitial is
    // passed over, since the postbid unit comes first.
    const std::vector<Case> cases = {
        {"a ready postbid after a failed load is shown", true, false, false,
         {"step1:none", "load+", "error:Rewarded:reward:NotReady", "load-", "step2:rpost", "will", "success:rpost:ok"}, "ok"},
        {"a dismissal succeeds without a fallback", false, true, false,
         {"step1:none", "load+", "load-", "step2:reward", "will", "success:reward:Dismissed"}, "Dismissed"},
        {"a load nobody may show ends NotReady and falls back", false, false, true,
         {"step1:none", "load+", "load-", "step5:inter", "will", "success:inter:ok"}, "ok"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Live live({Unit("inter")}, {Unit("reward"), Unit("reward2"), Unit("rpost", AdChannel::Postbid)});
        live.rig.Fill("inter");
        if (c.postbidReady) live.rig.Fill("rpost", 0.05);
        // Without a postbid, exactly one main unit gets an ad: reward2 when it is to be refused,
        // reward otherwise.
        if (!c.postbidReady) live.rig.Fill(c.refuseLoaded ? "reward2" : "reward");
        if (c.dismiss) live.rig.network.QueueShow("reward", {Network::ShowKind::Dismissed, 0});
        if (c.refuseLoaded) live.rig.conditions->refused = {"reward2"};
        RewardListener listener;
        // With a postbid ready, no main unit loads within the zero-length wait.
        auto command = live.Rewarded(listener, c.postbidReady ? std::optional<double>(0.0) : 5.0,
                                     Flags::FallbackToInterstitials);
        auto task = command->Execute();
        Seconds(1);
        EXPECT_EQ(listener.calls, c.calls);
        EXPECT_EQ(live.results, std::vector<std::string>{c.result + ":in area"});
        EXPECT_FALSE(live.area.IsInArea());
    }
}

TEST_F(MultiUnitCommandsTest, RewardedWithoutATimeoutWaitsAtMostTheLimit) {
    Live live({Unit("inter")});
    RewardListener listener;
    // No timeout and no fallback: the only bound is the 10 s limit. At 9.5 s the command is still
    // waiting, and by 10.5 s it must have ended.
    auto command = live.Rewarded(listener, std::nullopt, Flags::None, 10.0);
    auto task = command->Execute();
    Seconds(9.5);
    EXPECT_TRUE(live.area.IsInArea());
    Seconds(1);
    EXPECT_EQ(live.results, std::vector<std::string>{"NotReady:in area"});
    EXPECT_FALSE(live.area.IsInArea());
    EXPECT_EQ(listener.calls.back(), "fail:NotReady");
}

TEST_F(MultiUnitCommandsTest, AnErrorInsideTheRewardedCommandEndsItOnce) {
    Live live({Unit("inter")});
    live.rig.Fill("reward");
    RewardListener listener;
    // The listener throws after a unit has been chosen and just before its show. The error is
    // logged and must not leave the area held or the caller without an answer.
    listener.throwOnWillShow = true;
    auto command = live.Rewarded(listener, 5.0, Flags::FallbackToInterstitials);
    auto task = command->Execute();
    Seconds(1);
    EXPECT_TRUE(log->Has("listener broke"));
    EXPECT_FALSE(live.area.IsInArea());
    // The load's success is no show: the caller gets a failure.
    EXPECT_EQ(live.results, std::vector<std::string>{"NotReady:in area"});
    EXPECT_EQ(listener.calls.back(), "fail:NotReady");
}

TEST_F(MultiUnitCommandsTest, InterstitialReserveFallbackAndWhereItCompletes) {
    struct Case {
        const char* name;
        bool reserveFails;
        std::vector<std::string> calls;
        std::string result;
    };
    // With a reserve success the main failure is not reported to the listener as an error. When
    // both fail, the error and the result belong to m2, the main unit, and the reserve's own
    // failure is left out.
    const std::vector<Case> cases = {
        {"main fails, reserve succeeds", false, {"main:m2", "reserve:r", "complete:r:ok"}, "ok"},
        {"both fail: one error, for main", true,
         {"main:m2", "reserve:r", "error:m2:FailedToDisplay", "complete:m2:FailedToDisplay"}, "FailedToDisplay"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Live live({Unit("m1"), Unit("m2"), Unit("r", AdChannel::Reserve)});
        live.rig.Fill("m1", 0.01);
        // Both main units are ready, and m2 is chosen for its higher value, 0.03 against 0.01.
        live.rig.Fill("m2", 0.03);
        live.rig.Fill("r");
        live.rig.network.QueueShow("m2", {Network::ShowKind::DisplayFailed, 5});
        if (c.reserveFails) live.rig.network.QueueShow("r", {Network::ShowKind::DisplayFailed, 6});
        InterListener listener;
        listener.area = &live.area;
        auto command = std::make_shared<MultiUnitInterstitialCommand>(*live.selection, InterFlags::FallbackToReserve,
                                                                      listener, live.area, "level", live.Keep());
        auto task = command->Execute();
        // The area is taken inside Execute itself, before any frame passes, so a second command
        // could not slip in between.
        EXPECT_TRUE(live.area.IsInArea());
        Seconds(1);
        EXPECT_EQ(listener.calls, c.calls);
        // There is no ":in area" here: the area is left before the caller hears back, unlike in
        // the rewarded command.
        EXPECT_EQ(live.results, std::vector<std::string>{c.result});
    }
    // The log is not cleared between the two cases, so these lines may come from either of them.
    EXPECT_TRUE(log->Has("show reserve interstitial, placement=level, unit=r"));
    EXPECT_TRUE(log->Has("interstitial was shown, time="));
}

TEST_F(MultiUnitCommandsTest, AnErrorInsideTheInterstitialOrAppOpenCommandCompletesOnce) {
    Live live({Unit("m1"), Unit("m2")}, {Unit("reward")}, {Unit("open")});
    live.rig.Fill("m1");
    live.rig.Fill("open");
    InterListener inter;
    inter.throwOnStep = true;
    inter.area = &live.area;
    auto command = std::make_shared<MultiUnitInterstitialCommand>(*live.selection, InterFlags::None, inter, live.area,
                                                                  "level", live.Keep());
    auto task = command->Execute();
    Seconds(1);
    // The listener throws at its first notice, yet completion still arrives once, for the unit
    // that had been chosen, with NotReady.
    EXPECT_EQ(inter.calls, (std::vector<std::string>{"main:m1", "complete:m1:NotReady"}));
    AppOpenListener open;
    open.throwOnStep = true;
    auto appOpen = std::make_shared<AppOpenCommand>(*live.selection, open, live.area, "resume", live.Keep());
    auto appOpenTask = appOpen->Execute();
    Seconds(1);
    // The same error ends the app-open command with NotInitialized instead, so the two commands
    // differ in the result they fall back to.
    EXPECT_EQ(open.calls, (std::vector<std::string>{"start:open", "complete:open:NotInitialized"}));
    // One logged error per command: neither is swallowed and neither is reported twice.
    EXPECT_EQ(log->Count("listener broke"), 2);
    EXPECT_EQ(live.results, (std::vector<std::string>{"NotReady", "NotInitialized"}));
    EXPECT_FALSE(live.area.IsInArea());
}

TEST_F(MultiUnitCommandsTest, DoubleOutcomesLinesAndTheCurtain) {
    struct Case {
        const char* name;
        bool firstFails, secondFails, noSecond;
        // A part of the expected log line; empty means that no line about a shown double may
        // appear.
        std::string line;
        std::string result;
    };
    // One shown ad of the two is enough for an ok result. The log line then names the channel that
    // worked and the reason and code of the one that did not, 7 being the code queued for the
    // failing show. A missing second unit reads as NotReady with code 0.
    const std::vector<Case> cases = {
        {"both", false, false, false, "double interstitial was shown, time=", "ok"},
        {"second only", true, false, false, ", success channel=SecondInter, fail reason=FailedToDisplay, errorCode=7", "ok"},
        {"first only", false, true, false, ", success channel=Main, fail reason=FailedToDisplay, errorCode=7", "ok"},
        {"neither", true, true, false, "", "FailedToDisplay"},
        {"no second unit", false, false, true, ", success channel=Main, fail reason=NotReady, errorCode=0", "ok"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one log and the lines are counted below, so each case must begin with an
        // empty one.
        log->Clear();
        std::vector<std::shared_ptr<Config::AdUnitSettings>> inters = {Unit("m")};
        // Here the second unit is left out of the config altogether, which is not the same as a
        // configured unit that fails.
        if (!c.noSecond) inters.push_back(Unit("s", AdChannel::SecondInter));
        Live live(inters);
        live.rig.Fill("m");
        if (!c.noSecond) live.rig.Fill("s");
        if (c.firstFails) live.rig.network.QueueShow("m", {Network::ShowKind::DisplayFailed, 7});
        if (c.secondFails) live.rig.network.QueueShow("s", {Network::ShowKind::DisplayFailed, 7});
        DoubleListener listener;
        auto keep = live.Keep();
        auto command = std::make_shared<DoubleInterstitialCommand>(
            *live.rig.controller->AdUnits(), listener, live.area, "level",
            [&](const AdCallbackResult& r) {
                keep(r);
                listener.calls.push_back("callback");
            },
            InterFlags::None);
        auto task = command->Execute();
        // Leaves time for two shows, one after the other.
        Seconds(3);
        // Exactly one result is required, and the test stops here otherwise, because the next line
        // reads the first entry.
        ASSERT_EQ(live.results.size(), 1u);
        EXPECT_EQ(live.results[0], c.result + ":in area");
        EXPECT_FALSE(live.area.IsInArea());
        // The curtain drops once, after the callback.
        EXPECT_EQ(std::count(listener.calls.begin(), listener.calls.end(), "curtain-"), 1);
        EXPECT_EQ(std::vector<std::string>(listener.calls.end() - 2, listener.calls.end()),
                  (std::vector<std::string>{"callback", "curtain-"}));
        EXPECT_EQ(log->Count("double interstitial was shown"), c.line.empty() ? 0 : 1);
        if (!c.line.empty()) {
            EXPECT_TRUE(log->Has(c.line));
        }
        if (c.noSecond) {
            EXPECT_TRUE(log->Has("show second interstitial, placement=level, unit=null"));
            EXPECT_TRUE(log->Has("second interstitial not ready"));
            // Even without a unit, this command sends the full set of second-show notices: start,
            // error and done, each with none. The multi-unit double in the next test leaves out
            // the first two.
            EXPECT_EQ(std::vector<std::string>(listener.calls.end() - 6, listener.calls.end()),
                      (std::vector<std::string>{"start:second:none", "error:none:NotReady", "done:second:none:NotReady",
                                                "complete:ok:NotReady", "callback", "curtain-"}));
        }
    }
}

TEST_F(MultiUnitCommandsTest, MultiUnitDoubleWithoutASecondUnitSendsNoSecondNotices) {
    // Both units are in the main channel. The richer m2 takes the first show, and m1, though
    // ready, is not used as the second.
    Live live({Unit("m1"), Unit("m2")});
    live.rig.Fill("m1", 0.01);
    live.rig.Fill("m2", 0.02);
    DoubleListener listener;
    auto command = std::make_shared<MultiUnitDoubleInterstitialCommand>(
        *live.selection, listener, live.area, "level", InterFlags::None,
        Tools::AdShowContext::UsagePurpose::DoubleInterstitial, live.Keep());
    auto task = command->Execute();
    Seconds(1);
    // The second show gives only a done notice, without start or error, and the total is still ok
    // because the first show worked.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"curtain+", "start:first:m2", "done:first:m2:ok",
                                                        "done:second:none:NotReady", "complete:ok:NotReady", "curtain-"}));
    EXPECT_EQ(live.results, std::vector<std::string>{"ok:in area"});
    EXPECT_TRUE(log->Has("show second interstitial, placement=level, unit=null"));
    EXPECT_TRUE(log->Has("double interstitial was shown but only one worked out, time="));
    EXPECT_TRUE(log->Has(", unit=m2"));
}

TEST_F(MultiUnitCommandsTest, AnErrorInsideADoubleDropsTheCurtainOnceAndCallsBackOnce) {
    Live live({Unit("m"), Unit("s", AdChannel::SecondInter)});
    live.rig.Fill("m");
    DoubleListener listener;
    // The throw comes at the first step, after the curtain has gone up, so the error path has to
    // lower it again.
    listener.throwOnStep = true;
    auto command = std::make_shared<DoubleInterstitialCommand>(*live.rig.controller->AdUnits(), listener, live.area,
                                                               "level", live.Keep(), InterFlags::None);
    auto task = command->Execute();
    Seconds(1);
    EXPECT_TRUE(log->Has("listener broke"));
    // Neither show took place, so both halves complete as NotReady. The unit s appears nowhere:
    // the command does not go on to the second show after the error.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"curtain+", "start:first:m", "complete:NotReady:NotReady",
                                                        "curtain-"}));
    EXPECT_EQ(live.results, std::vector<std::string>{"NotReady:in area"});
    EXPECT_FALSE(live.area.IsInArea());
}

TEST_F(MultiUnitCommandsTest, AppOpenShowsTheRicherUnitOrReportsNone) {
    {
        SCOPED_TRACE("no unit");
        // No app-open unit is configured. The command reports an error and a completion without a
        // start notice, and the caller still gets its one NotReady.
        Live live({Unit("inter")});
        AppOpenListener listener;
        auto command = std::make_shared<AppOpenCommand>(*live.selection, listener, live.area, "resume", live.Keep());
        auto task = command->Execute();
        Seconds(1);
        EXPECT_TRUE(log->Has("app-open is not ready"));
        EXPECT_EQ(listener.calls, (std::vector<std::string>{"error:none:NotReady", "complete:none:NotReady"}));
        EXPECT_EQ(live.results, std::vector<std::string>{"NotReady"});
    }
    {
        SCOPED_TRACE("two ready");
        Live live({Unit("inter")}, {Unit("reward")}, {Unit("open1"), Unit("open2")});
        // Both are ready, so the choice rests on the value alone: 0.04 beats 0.01, although open1
        // comes first in the config.
        live.rig.Fill("open1", 0.01);
        live.rig.Fill("open2", 0.04);
        AppOpenListener listener;
        auto command = std::make_shared<AppOpenCommand>(*live.selection, listener, live.area, "resume", live.Keep());
        auto task = command->Execute();
        Seconds(1);
        EXPECT_EQ(listener.calls, (std::vector<std::string>{"start:open2", "complete:open2:ok"}));
        // The poorer unit must not be shown at all, neither before the chosen one nor after it.
        EXPECT_EQ(live.rig.network.ShowCount("open1"), 0);
        EXPECT_TRUE(log->Has("app-open was shown, time="));
    }
}
