/*
 * Checks that ad network answers produced on worker threads are applied to ad units on the main
 * thread, in a fixed order. An interstitial and a rewarded unit share one fake network, and their
 * events go to one recorder that also notes a call from a wrong thread. The test queues answers,
 * starts the loads and later the shows, and steps frames and joins workers until the results are
 * in. An answer has to be queued before the load or show that uses it.
 */
#include <gtest/gtest.h>

#include <thread>

#include "QX/Ads/Providers/AdsProviderExtensions.h"
#include "Vantor/Async/MainThread.h"
#include "tests/QX/Support/AdsRig.h"
#include "tests/QX/Support/QxFixture.h"

using namespace QX::Ads;
using Network = Vantor::MediationNetworkFake;
using Providers::AdUnitStatus;

// Network answers from worker threads reach the units only on the main thread, in arrival
// order (run under ThreadSanitizer by the test script).
class AdNetworkAsyncTest : public QxFixture {};

TEST_F(AdNetworkAsyncTest, WorkerThreadAnswersChangeUnitsOnlyOnTheMainThread) {
    AdsRig rig;
    rig.network.SetWorkerThread(true);
    rig.network.SetDelayFrames(2);
    auto inter = rig.Inter("I");
    auto reward = rig.Reward("R");
    std::vector<std::string> events;
    bool offMain = false;
    // One list for both units keeps the order across them, and offMain stays set once any handler
    // has run on another thread.
    auto note = [&](std::string what) {
        if (!Vantor::MainThread::IsMain()) offMain = true;
        events.push_back(std::move(what));
    };
    // The casts give the braced list a single element type, the interface both units share.
    for (auto* unit : {static_cast<Providers::IFullscreenAdUnit*>(inter.get()),
                       static_cast<Providers::IFullscreenAdUnit*>(reward.get())}) {
        unit->Loaded += [&](Providers::IAdUnit& u) { note("loaded " + u.AdUnitId()); };
        unit->LoadFailed += [&](Providers::IAdUnit& u, const AdFailure&) { note("failed " + u.AdUnitId()); };
        unit->Shown += [&](auto& u, auto&, const AdCallbackResult& r) {
            note("shown " + u.AdUnitId() + (r.IsDismissed() ? " dismissed" : ""));
        };
        unit->RevenuePaid += [&](const Info::RevenuePaidInfo& info) { note("paid " + info.AdUnitIdentifier); };
        unit->Clicked += [&](const Info::ClickInfo&) { note("click"); };
    }
    // Answers for one unit are used in the order queued: the first load of R gets no fill, the
    // second gets the ad at 3.0.
    rig.network.QueueLoad("R", Network::LoadAnswer::NoFill());
    rig.network.QueueLoad("R", Network::LoadAnswer::Filled(3.0));
    rig.network.QueueLoad("I", Network::LoadAnswer::Filled(1.5));
    std::vector<AdCallbackResult> loadResults;
    reward->Load([&](const AdCallbackResult& r) { loadResults.push_back(r); });
    inter->Load();
    // The limit of 20 frames turns a lost answer into a failed comparison below instead of an
    // endless loop.
    for (int i = 0; i < 20 && events.size() < 2; ++i) {
        Vantor::Player::Step(1);
        rig.network.JoinWorkers();
        // The workers are joined here, so an answer may already be waiting, but the unit must not
        // change until Drain runs.
        EXPECT_NE(inter->Status(), AdUnitStatus::Filled) << "changed before the main thread ran";
        Vantor::MainThread::Drain();
    }
    EXPECT_EQ(events, (std::vector<std::string>{"failed R", "loaded I"}));
    ASSERT_EQ(loadResults.size(), 1u);  // a failed load completes the pending callback with its failure
    EXPECT_EQ(loadResults[0].Failure.Reason, AdFailureReason::NoFill);
    EXPECT_EQ(inter->LoadedAdDetails()->Revenue, 1.5);

    reward->Load();
    rig.network.QueueShow("R", {Network::ShowKind::Dismissed, 0});
    rig.network.QueueRevenue("I", {0.02, "USD", "FakeNetwork"});
    rig.network.QueueClick("I");
    rig.Run(3);
    rig.network.JoinWorkers();
    Vantor::MainThread::Drain();
    ASSERT_EQ(reward->Status(), AdUnitStatus::Filled);
    auto shownI = Providers::AdsProviderExtensions::ShowAsync(*inter, "level");
    auto shownR = Providers::AdsProviderExtensions::ShowAsync(*reward, "bonus");
    EXPECT_EQ(inter->Status(), AdUnitStatus::Showing);
    // There is no Drain in this loop: stepping the player has to deliver the answers to the main
    // thread by itself.
    for (int i = 0; i < 20 && !(shownI.IsCompleted() && shownR.IsCompleted()); ++i) {
        Vantor::Player::Step(1);
        rig.network.JoinWorkers();
    }
    ASSERT_TRUE(shownI.IsCompleted() && shownR.IsCompleted());
    EXPECT_TRUE(shownI.Result().Success);
    EXPECT_TRUE(shownR.Result().IsDismissed());
    EXPECT_EQ(events, (std::vector<std::string>{"failed R", "loaded I", "loaded R", "click", "paid I", "shown I",
                                                "shown R dismissed"}));
    EXPECT_FALSE(offMain);
    // A finished show uses up the ad, and nothing loads the next one here, so the unit ends Empty.
    EXPECT_EQ(inter->Status(), AdUnitStatus::Empty);
    EXPECT_EQ(rig.network.ShowPlacements("I"), std::vector<std::string>{"level"});
}
