/*
 * Checks how waiters for an ad group are completed by a load or a cancelled token, and in what
 * order the preload command starts channels and ad kinds. Waiters are driven by hand: a unit is
 * loaded, frames are stepped, then CheckPromises is called. The preload test puts in a factory
 * whose preloaders write to one shared call list and hold back their initialization, so the test
 * chooses when the command may go on.
 */
#include <gtest/gtest.h>

#include "QX/Ads/PreloadAdsCommand.h"
#include "QX/Ads/Tools/AdsLoadingObserver.h"
#include "Vantor/Async/CancellationTokenSource.h"
#include "tests/QX/Support/AdsRig.h"
#include "tests/QX/Support/QxFixture.h"

using namespace QX::Ads;
using Network = Vantor::MediationNetworkFake;

class LoadingObserverTest : public QxFixture {};

TEST_F(LoadingObserverTest, WaitersResolveOnLoadOrWithTheGroupStateWhenTheirTokenFires) {
    AdsRig rig;
    Tools::AdsLoadingObserver observer(*rig.controller);
    auto reward = rig.Reward("r");
    rig.Inter("i");
    auto first = observer.WhenLoaded(Ad::Rewarded, AdChannel::Main);
    auto second = observer.WhenLoaded(Ad::Rewarded, AdChannel::Main);
    auto other = observer.WhenLoaded(Ad::Interstitial, AdChannel::Main);
    EXPECT_EQ(observer.Pending(), 3u);
    observer.CheckPromises();  // nothing loaded: all stay
    EXPECT_EQ(observer.Pending(), 3u);
    rig.network.QueueLoad("r", Network::LoadAnswer::Filled(0.01));
    reward->Load();
    Vantor::Player::Step(3);
    observer.CheckPromises();
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_TRUE(first.Result().Success);
    EXPECT_TRUE(second.Result().Success);
    EXPECT_FALSE(other.IsCompleted());
    // Down from 3: both rewarded waiters were removed after the one load, and the interstitial one
    // stays.
    EXPECT_EQ(observer.Pending(), 1u);

    // A loaded group answers at once, without subscribing.
    auto now = observer.WhenLoaded(Ad::Rewarded, AdChannel::Main);
    EXPECT_TRUE(now.IsCompleted());
    EXPECT_EQ(observer.Pending(), 1u);

    // A fired token ends the wait with the first unit's last failure, else NotReady.
    Vantor::CancellationTokenSource none;
    // No reserve unit is registered, so there is no failure to report and the answer is NotReady.
    auto empty = observer.WhenLoaded(Ad::Rewarded, AdChannel::Reserve, none.Token());
    none.Cancel();
    ASSERT_TRUE(empty.IsCompleted());
    EXPECT_EQ(empty.Result().Failure.Reason, AdFailureReason::NotReady);
    rig.network.QueueLoad("i", Network::LoadAnswer::NoFill());
    // The NoFill happens before this wait starts. WhenLoaded keeps waiting all the same, and the
    // cancelled token then brings the earlier failure out.
    rig.controller->units->MainInterstitial[0]->Load();
    Vantor::Player::Step(3);
    Vantor::CancellationTokenSource cancel;
    auto failed = observer.WhenLoaded(Ad::Interstitial, AdChannel::Main, cancel.Token());
    cancel.Cancel();
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_EQ(failed.Result().Failure.Reason, AdFailureReason::NoFill);
    EXPECT_EQ(observer.Pending(), 1u);  // only the first interstitial waiter is left
}

namespace {

// Initialize stores its callback instead of calling it, while the three preload calls report
// completion at once. Only initialization can therefore hold the command up.
struct CountingPreloader : Preloader::IAdsPreloader {
    explicit CountingPreloader(std::vector<std::string>& calls, std::string channel) : calls(calls), channel(std::move(channel)) {}
    void Initialize(std::function<void(bool)> done) override {
        calls.push_back("init:" + channel);
        pending.push_back([done] { done(true); });
    }
    void PreloadBanner(std::function<void()> done) override { Record("banner", done); }
    void PreloadInterstitial(std::function<void()> done) override { Record("inter", done); }
    void PreloadRewardedAd(std::function<void()> done) override { Record("reward", done); }
    void Record(const std::string& what, std::function<void()> done) {
        calls.push_back(what + ":" + channel);
        done();
    }
    // Refers to the factory's list, so the calls of all channels land in one sequence. The factory
    // must outlive any use of its preloaders.
    std::vector<std::string>& calls;
    std::string channel;
    std::vector<std::function<void()>> pending;
};

struct CountingFactory : Preloader::IAdsPreloaderFactory {
    std::shared_ptr<Preloader::IAdsPreloader> CreateProvider(AdChannel channel) override {
        // Names the channel by its enum number, the 1 and 4 seen in the expected calls.
        auto preloader = std::make_shared<CountingPreloader>(calls, std::to_string(static_cast<int>(channel)));
        made.push_back(preloader);
        return preloader;
    }
    std::vector<std::string> calls;
    std::vector<std::shared_ptr<CountingPreloader>> made;
};

}  // namespace

TEST_F(LoadingObserverTest, PreloadCommandWaitsForEveryEnabledChannelThenPreloadsItsKinds) {
    AdsRig rig;
    rig.controller->config->postbid = Config::PostbidConfig::Disabled();
    rig.controller->config->useDoubleInterstitials = true;
    CountingFactory factory;
    PreloadAdsCommand command(*rig.controller, &factory);
    auto task = command.Execute();
    // Reserve and postbid are off: only main and second interstitial get a preloader.
    ASSERT_EQ(factory.made.size(), 2u);
    EXPECT_FALSE(task.IsCompleted());
    for (auto& p : factory.made)
        for (auto& done : p->pending) done();
    ASSERT_TRUE(task.IsCompleted());
    // Both initializations come first. Then the kinds follow one after another: interstitials on
    // channels 1 and 4, rewarded and banner on 1 only.
    EXPECT_EQ(factory.calls, (std::vector<std::string>{"init:1", "init:4", "inter:1", "inter:4", "reward:1", "banner:1"}));
    EXPECT_TRUE(log->Has("Ad preloading complete"));

    // Without a factory every enabled channel gets a do-nothing preloader.
    PreloadAdsCommand bare(*rig.controller, nullptr);
    EXPECT_TRUE(bare.Execute().IsCompletedSuccessfully());
}
