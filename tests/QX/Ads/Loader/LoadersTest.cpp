/*
 * Checks the retry back-off and the two ad loaders on a rig that records which unit asked for a
 * load and when. The parallel loader starts the units of a group side by side, spaced by an
 * interval, and retries each by its own back-off. The sequential loader keeps one current unit per
 * group, moves down on a no-fill, and waits only when it wraps to the top or loses the connection.
 * Tests queue network answers, start a group, run time forward and compare the order of requests
 * and the gaps between them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "QX/Ads/Loader/ParallelAdsLoader.h"
#include "QX/Ads/Loader/SequentialAdsLoader.h"
#include "QX/Ads/Tools/ExponentialBackoff.h"
#include "tests/QX/Support/AdsRig.h"
#include "tests/QX/Support/QxFixture.h"

using namespace QX::Ads;
using Loader::ParallelAdsLoader;
using Loader::SequentialAdsLoader;
using Network = Vantor::MediationNetworkFake;
using Providers::AdUnitStatus;
using Tools::ExponentialBackoff;

namespace {

double Total(Quorvik::Engine::TimeSpan span) { return AdsControllerConfig::TotalSeconds(span); }

// A timed wait started while the main-thread queue drains may end up to one frame early:
// the timers read the previous frame's time there.
constexpr double Frame = 0.25 + 1e-9;

}  // namespace

class LoadersTest : public QxFixture {};

TEST_F(LoadersTest, BackoffDoublesFromItsMinimumUpToItsMaximum) {
    auto backoff = ExponentialBackoff::DefaultFrequency();
    // No failure and one failure both wait 2 s. From then on each failure doubles the delay: the
    // sixth gives 64, and the seventh would give 128 but is held at the maximum.
    EXPECT_EQ(Total(backoff.CalculateDelay()), 2.0);
    std::vector<double> delays;
    for (int i = 0; i < 7; ++i) {
        backoff.RecordFailedAttempt();
        delays.push_back(Total(backoff.CalculateDelay()));
    }
    EXPECT_EQ(delays, (std::vector<double>{2, 4, 8, 16, 32, 64, 64}));
    backoff.failedAttempts = 100000;  // overflows to infinity, clamps
    EXPECT_EQ(Total(backoff.CalculateDelay()), 64.0);

    ExponentialBackoff configured = ExponentialBackoff::DefaultFrequency();
    configured.Configure(0.5f, 10.0f);
    // The delay doubles from 0.5: four failures give 0.5 * 16 = 8, and five would give 16, so the
    // maximum of 10 applies.
    const std::pair<int, double> table[] = {{0, 0.5}, {1, 1.0}, {4, 8.0}, {5, 10.0}};
    for (auto [count, seconds] : table) {
        configured.failedAttempts = count;
        EXPECT_EQ(Total(configured.CalculateDelay()), seconds) << count;
    }
    configured.RecordSuccessfulAttempt();
    EXPECT_EQ(configured.failedAttempts, 0);
}

TEST_F(LoadersTest, ParallelStartupSpacesStartedUnitsAndSkipsRefusedOnes) {
    AdsRig rig;
    rig.controller->config->adUnitsPreloadInterval = 3;
    auto a = rig.Inter("A"), b = rig.Inter("B"), c = rig.Inter("C");
    // B is refused outright, and the others pass only while Empty. The text returned with a
    // refusal is what the loader prints in its report.
    rig.controller->loadGate = [](Providers::IAdUnit* unit) -> std::pair<bool, std::string> {
        if (unit->AdUnitId() == "B") return {false, "refused"};
        return {unit->Status() == AdUnitStatus::Empty, "Status is not Empty."};
    };
    ParallelAdsLoader loader(*rig.controller);
    loader.InitializeAdUnits();
    std::string report;
    // Only started units take up a slot in the spacing. The refused B adds nothing, so C waits one
    // interval of 3 s, not two.
    loader.StartupAll(true, &report);
    // A is loaded inside the startup call itself, so its request is noted here, before time moves,
    // and counts as made at 0.0.
    rig.Note();
    EXPECT_EQ(report,
              "\tUnit A (A) status=Empty. Load immediately.\n"
              "\tUnit B (B) status=Empty. Didn't schedule. refused\n"
              "\tUnit C (C) status=Empty. Scheduled in 3s.\n");
    EXPECT_EQ(c->Status(), AdUnitStatus::LoadingScheduled);
    rig.Run(3.0);
    // Stops the test if a request is missing, since the next lines index into the list.
    ASSERT_EQ(rig.Ids(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(rig.requests[0].second, 0.0);
    EXPECT_EQ(rig.requests[1].second, 3.0);
}

TEST_F(LoadersTest, ReserveGroupWaitsItsStartupDelayThenTheInterval) {
    AdsRig rig;
    auto& config = *rig.controller->config;
    config.adUnitsPreloadInterval = 3;
    config.reserveInterstitialPreloadDelay = 10;
    auto r1 = rig.Inter("R1", AdChannel::Reserve), r2 = rig.Inter("R2", AdChannel::Reserve);
    ParallelAdsLoader loader(*rig.controller);
    loader.InitializeAdUnits();
    loader.StartupAll(true, nullptr);  // reserve channel off: nothing
    EXPECT_EQ(r1->Status(), AdUnitStatus::Empty);
    config.useReserveAdChannel = true;
    loader.StartupAll(true, nullptr);
    // R1 waits the group's own delay of 10 s and R2 one interval more, 10 + 3 = 13, so 14 seconds
    // cover both.
    rig.Run(14);
    ASSERT_EQ(rig.Ids(), (std::vector<std::string>{"R1", "R2"}));
    EXPECT_EQ(rig.requests[0].second, 10.0);
    EXPECT_EQ(rig.requests[1].second, 13.0);
}

TEST_F(LoadersTest, ParallelRetriesAfterTheUnitsOwnBackoffAndReloadsAtOnceAfterAShow) {
    AdsRig rig;
    auto a = rig.Inter("A");
    auto p = rig.Inter("P", AdChannel::Postbid);
    // Index 0 is A, the first unit added. The flag is set before the loader builds its states, and
    // later decides which back-off OverrideRetryDelay may change.
    rig.controller->config->adUnits->Interstitials[0]->CanOverrideRetryDelay = true;
    ParallelAdsLoader loader(*rig.controller);
    loader.InitializeAdUnits();
    // Only A is wired to the loader. P's failure is handed over by hand at the end of the test.
    AdsRig::Wire(loader, *a);
    // The postbid rule holds back the first load only: P may not start with the group, yet it may
    // be retried.
    EXPECT_EQ(loader.CanStartup(*p).second, "Postbid units loading will start when reference eCPM is ready.");
    EXPECT_TRUE(loader.CanRetry(*p).first);
    EXPECT_TRUE(loader.States().at("A").CanOverrideRetryDelay);
    EXPECT_FALSE(loader.States().at("P").CanOverrideRetryDelay);

    // Three no-fills and a fill make four requests, with three growing waits between them.
    for (int i = 0; i < 3; ++i) rig.network.QueueLoad("A", Network::LoadAnswer::NoFill());
    rig.network.QueueLoad("A", Network::LoadAnswer::Filled(1.0));
    loader.StartupGroup(Ad::Interstitial, AdChannel::Main, {}, nullptr);
    rig.Note();
    rig.Run(20);
    ASSERT_EQ(rig.Ids(), (std::vector<std::string>{"A", "A", "A", "A"}));
    // Each answer takes two frames (0.5 s); the waits between are 2 and 4 and 8 seconds.
    const double waits[] = {2, 4, 8};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(rig.requests[i + 1].second - rig.requests[i].second, 0.5 + waits[i], Frame) << i;
    EXPECT_EQ(loader.States().at("A").RetryBackoff.failedAttempts, 0);  // the fill cleared it
    EXPECT_TRUE(log->Has("Reload A in 2s"));

    // A show reloads at once; a failed show too, and its count lengthens the next wait only.
    rig.network.QueueLoad("A", Network::LoadAnswer::Filled(1.0));
    a->Show("p", nullptr);
    rig.Run(1.0);
    EXPECT_EQ(rig.Ids().size(), 5u);
    rig.network.QueueShow("A", {Network::ShowKind::DisplayFailed, 7});
    a->Show("p", nullptr);
    rig.Run(1.0);
    EXPECT_EQ(rig.Ids().size(), 6u);
    // The failed show counts as one failure, but the sixth request came within 1 s, so that reload
    // did not sit out the 2 s minimum.
    EXPECT_EQ(loader.States().at("A").RetryBackoff.failedAttempts, 1);

    // Only states that allow it take the new limits: A now starts from 0.5 s while P keeps 2 s.
    loader.OverrideRetryDelay(0.5f, 10.0f);
    EXPECT_EQ(loader.States().at("A").RetryBackoff.minDelay, 0.5f);
    EXPECT_EQ(loader.States().at("P").RetryBackoff.minDelay, 2.0f);

    // A refused retry is only logged.
    rig.controller->loadGate = [](Providers::IAdUnit*) -> std::pair<bool, std::string> { return {false, "closed"}; };
    loader.OnAdLoadFailed(*p, AdFailure::NoFill());
    EXPECT_TRUE(log->Has("Didn't reload ad unit P: closed"));
    EXPECT_EQ(p->Status(), AdUnitStatus::Empty);
}

TEST_F(LoadersTest, FlushLoadsScheduledUnitsNow) {
    AdsRig rig;
    // With 30 s between units, B cannot load by its own schedule before the flush.
    rig.controller->config->adUnitsPreloadInterval = 30;
    auto a = rig.Inter("A"), b = rig.Inter("B");
    ParallelAdsLoader loader(*rig.controller);
    loader.InitializeAdUnits();
    loader.StartupAll(true, nullptr);
    EXPECT_EQ(b->Status(), AdUnitStatus::LoadingScheduled);
    std::string report;
    // A is already loading, so the flush reports and starts B alone.
    loader.FlushScheduledLoading(Ad::Interstitial, AdChannel::Main, &report);
    EXPECT_EQ(report, "Load B immediately");
    EXPECT_EQ(b->Status(), AdUnitStatus::Loading);
    // Runs past the 30 s at which B's first schedule ends, to show that it does not ask for a
    // second load.
    rig.Run(31);
    EXPECT_EQ(rig.network.Loads("B").size(), 1u);  // the late wait finds it busy
}

TEST_F(LoadersTest, WaterfallMovesDownOnNoFillAndWrapsWithGrowingBackoff) {
    AdsRig rig;
    auto a = rig.Inter("A"), b = rig.Inter("B"), c = rig.Inter("C");
    SequentialAdsLoader loader(*rig.controller);
    loader.InitializeAdUnits();
    // Two no-fills per unit take the waterfall down twice, and the extra fill for A ends it on the
    // third pass.
    for (auto& unit : {a, b, c}) {
        AdsRig::Wire(loader, *unit);
        for (int i = 0; i < 2; ++i) rig.network.QueueLoad(unit->AdUnitId(), Network::LoadAnswer::NoFill());
    }
    rig.network.QueueLoad("A", Network::LoadAnswer::Filled(1.0));
    std::string report;
    loader.StartupGroup(Ad::Interstitial, AdChannel::Main, {}, &report);
    rig.Note();
    EXPECT_EQ(report,
              "Attempting to startup Main Interstitial:\n"
              "Selecting next ad unit to load:\n"
              "\tUnit #0 A (Main Interstitial) status=Empty. Selected!\n"
              "Load A immediately.\n");
    // Six answers of 0.5 s and waits of 2 s and 4 s put the last request at about 9 s and its fill
    // at 9.5 s, so 12 s is enough.
    rig.Run(12);
    ASSERT_EQ(rig.Ids(), (std::vector<std::string>{"A", "B", "C", "A", "B", "C", "A"}));
    // The time between request i and the one after it. Gaps 2 and 5 go from C back to A, which is
    // where the waterfall wraps.
    auto gap = [&](int i) { return rig.requests[i + 1].second - rig.requests[i].second; };
    EXPECT_EQ(gap(0), 0.5);  // a no-fill moves on at once (the answer's two frames)
    EXPECT_EQ(gap(1), 0.5);
    EXPECT_NEAR(gap(2), 0.5 + 2, Frame);  // first wrap
    EXPECT_EQ(gap(3), 0.5);
    EXPECT_NEAR(gap(5), 0.5 + 4, Frame);  // second wrap
    auto* group = loader.Group(Ad::Interstitial, AdChannel::Main);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->WaterfallBackoff().failedAttempts, 0);  // A filled: reset
    EXPECT_EQ(group->CurrentUnitIndex(), 0);
    EXPECT_TRUE(log->Has("Returned back to the top of waterfall. Enforcing exponential backoff."));
    EXPECT_TRUE(log->Has("Ad unit C failed to load. Failure info: NoFill (204)"));

    // A show starts again at the top at once.
    rig.network.QueueLoad("A", Network::LoadAnswer::Filled(1.0));
    a->Show("p", nullptr);
    rig.Run(1);
    EXPECT_EQ(rig.Ids().back(), "A");
    EXPECT_EQ(rig.Ids().size(), 8u);
}

TEST_F(LoadersTest, WaterfallRetriesTheSameUnitOnConnectionLoss) {
    AdsRig rig;
    auto a = rig.Inter("A"), b = rig.Inter("B"), c = rig.Inter("C");
    SequentialAdsLoader loader(*rig.controller);
    loader.InitializeAdUnits();
    for (auto& unit : {a, b, c}) AdsRig::Wire(loader, *unit);
    // The no-fill moves the waterfall from A to B, so the lost connections happen away from the
    // top and a wrong reset to A would show.
    rig.network.QueueLoad("A", Network::LoadAnswer::NoFill());
    for (int i = 0; i < 3; ++i) rig.network.QueueLoad("B", Network::LoadAnswer::NoConnection());
    loader.StartupGroup(Ad::Interstitial, AdChannel::Main, {}, nullptr);
    rig.Note();
    rig.Run(20);
    ASSERT_EQ(rig.Ids(), (std::vector<std::string>{"A", "B", "B", "B", "B"}));
    const double waits[] = {2, 4, 8};
    // Starts at request 1 because the step from A to B has no back-off. A lost connection uses a
    // growing wait of its own and never reaches C.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(rig.requests[i + 2].second - rig.requests[i + 1].second, 0.5 + waits[i], Frame) << i;
    EXPECT_EQ(loader.Group(Ad::Interstitial, AdChannel::Main)->CurrentUnitIndex(), 1);
}

// A is current after the startup, and B's results are passed straight to the loader. A late answer
// of another unit must not move the index, count a failure or start a load.
TEST_F(LoadersTest, ResultsOfUnitsThatAreNotCurrentChangeNothing) {
    AdsRig rig;
    auto a = rig.Inter("A"), b = rig.Inter("B");
    SequentialAdsLoader loader(*rig.controller);
    loader.InitializeAdUnits();
    loader.StartupGroup(Ad::Interstitial, AdChannel::Main, {}, nullptr);
    auto* group = loader.Group(Ad::Interstitial, AdChannel::Main);
    loader.OnAdLoadFailed(*b, AdFailure::NoFill());
    loader.OnAdLoadFailed(*b, AdFailure::NoConnection());
    loader.OnAdLoaded(*b);
    rig.Run(5);
    EXPECT_EQ(group->CurrentUnitIndex(), 0);
    EXPECT_EQ(group->NoConnectionBackoff().failedAttempts, 0);
    EXPECT_EQ(rig.network.Loads("B").size(), 0u);

    // Every unit refused: the loop ends, the index stays, the waterfall back-off grows.
    AdsRig closed;
    closed.Inter("X");
    closed.Inter("Y");
    closed.controller->loadGate = [](Providers::IAdUnit*) -> std::pair<bool, std::string> { return {false, "no"}; };
    SequentialAdsLoader fresh(*closed.controller);
    std::string report;
    fresh.StartupGroup(Ad::Interstitial, AdChannel::Main, {}, &report);
    // Searched for as parts, since the report also holds the lines about X and the start of the
    // group.
    EXPECT_NE(report.find("\tUnit #1 Y (Main Interstitial) status=Empty. Skipped. no\n"), std::string::npos);
    EXPECT_NE(report.find("Failed to find available units. Reset to the first one.\n"), std::string::npos);
    EXPECT_NE(report.find("No ad unit was able to load. Terminating the loop.\n"), std::string::npos);
    // A pass in which no unit may load counts as one failed round, so the next attempt waits
    // instead of looping without end.
    EXPECT_EQ(fresh.Group(Ad::Interstitial, AdChannel::Main)->WaterfallBackoff().failedAttempts, 1);
    EXPECT_EQ(fresh.Group(Ad::Interstitial, AdChannel::Main)->CurrentUnitIndex(), 0);
    // Other groups load as in the parallel loader.
    EXPECT_EQ(fresh.Group(Ad::Interstitial, AdChannel::Reserve), nullptr);
}
