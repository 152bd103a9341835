/*
 * Checks that the store and ad network fakes answer later, as scripted, and not inside the call.
 * The store's answers arrive while the main thread's queue is drained, one drain counting as a
 * frame. The ad network reports from worker threads, so these are joined before results are read.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Vantor/Async/MainThread.h"
#include "Vantor/Services/Ads/AdNetworkFake.h"
#include "Vantor/Services/Store/PlatformStoreFake.h"
#include "tests/Vantor/Async/AsyncFixture.h"

using Vantor::AdNetworkFake;
using Vantor::PlatformStoreFake;

class ServiceFakesTest : public AsyncFixture {};

TEST_F(ServiceFakesTest, StoreBuysEndAsScriptedAfterTheirFrames) {
    PlatformStoreFake store;
    store.AddProduct({"gems", "EUR", 1.99, "1,99 €", "Gems", ""});
    // The first Buy takes this queued answer; the second finds none and succeeds. The success
    // arrives in the first drain and the cancellation in the third, so the answers come in the
    // reverse order of the buys.
    store.QueueBuy("gems", PlatformStoreFake::BuyAnswer::Cancelled().After(3));
    std::vector<std::string> answers;
    store.Buy("gems", [&](const PlatformStoreFake::BuyAnswer& a) { answers.push_back(a.kind == PlatformStoreFake::BuyKind::Cancelled ? "cancelled" : "other"); });
    store.Buy("gems", [&](const PlatformStoreFake::BuyAnswer& a) { answers.push_back(a.receipt.transactionId); });
    Vantor::MainThread::Drain();
    EXPECT_EQ(answers, std::vector<std::string>{"fake-1"});
    Vantor::MainThread::Drain();
    Vantor::MainThread::Drain();
    EXPECT_EQ(answers, (std::vector<std::string>{"fake-1", "cancelled"}));
    // A cancelled buy counts as a buy but leaves no transaction.
    EXPECT_EQ(store.Transactions("gems"), std::vector<std::string>{"fake-1"});
    EXPECT_EQ(store.BuyCount("gems"), 2);
    PlatformStoreFake::Product product;
    EXPECT_TRUE(store.TryProduct("gems", product));
    EXPECT_EQ(product.isoCode, "EUR");
    EXPECT_FALSE(store.TryProduct("none", product));
    // A fake that is gone answers nothing.
    bool late = false;
    {
        PlatformStoreFake gone;
        gone.Buy("x", [&](const PlatformStoreFake::BuyAnswer&) { late = true; });
    }
    Settle();
    EXPECT_FALSE(late);
}

TEST_F(ServiceFakesTest, AdNetworkReportsFromItsWorkerAndWatchesOnce) {
    AdNetworkFake network;
    network.AddUnit(AdNetworkFake::Format::Reward, {"r"});
    EXPECT_FALSE(network.Allow({"r"}));
    network.Want({"r"}, true);
    EXPECT_TRUE(network.Allow({"r"}));
    network.SetAllow("r", false);
    EXPECT_FALSE(network.Allow({"r"}));
    network.SetLoaded("r", true);
    // One loaded unit in the list is enough; the unknown "x" is passed over.
    EXPECT_TRUE(network.Loaded({"x", "r"}));
    std::vector<std::pair<bool, bool>> results;
    std::thread::id from;
    network.QueueWatch("r", {true, false, 1, false, true});
    network.Watch({"r"}, "p", [&](bool shown, bool status) {
        results.emplace_back(shown, status);
        from = std::this_thread::get_id();
    });
    // Starting a watch uses up the loaded ad, even before the callback has reported.
    EXPECT_FALSE(network.Loaded({"r"}));
    Vantor::MainThread::Drain();
    // The callback writes results and from on a worker without a lock, so they may be read only
    // after this join.
    network.JoinWorkers();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], std::make_pair(true, false));
    EXPECT_NE(from, std::this_thread::get_id());
    for (int i = 0; i < 3; ++i) network.ReportRevenue({"s", "r", 0.1 * i, "USD", "n", std::to_string(i), ""});
    network.ReportError({"s", 10, 204, "e", "no fill"});
    network.JoinWorkers();
    const auto revenues = network.TakeRevenues();
    ASSERT_EQ(revenues.size(), 3u);
    EXPECT_EQ(revenues[2].adId, "2");
    // Taking the reports also empties the list.
    EXPECT_TRUE(network.TakeRevenues().empty());
    EXPECT_EQ(network.TakeErrors().size(), 1u);
}
