/*
 * Covers the ad units that work without any network: loads and shows succeed inside the call, and
 * a finished fullscreen show loads the unit again. One provider creates the units, and the tests
 * drive them through the common unit interfaces and the task wrappers, comparing events, status
 * and results. Scheduled loads are the part that needs time, which the tests step by hand. The
 * last test adds the banner, the no-op preloader and the component that creates providers.
 */
#include <gtest/gtest.h>

#include "QX/Ads/Preloader/AdsPreloaderExtensions.h"
#include "QX/Ads/Preloader/NoopAdsPreloader.h"
#include "QX/Ads/Providers/AdUnitExtensions.h"
#include "QX/Ads/Providers/AdsProviderExtensions.h"
#include "QX/Ads/Providers/NoAdsProviderFactory.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Time.h"
#include "tests/QX/Support/QxFixture.h"

using namespace QX::Ads;
using Providers::AdUnitStatus;

class NoopProviderTest : public QxFixture {
protected:
    // The name is derived from the id, so Settings("r") carries name_r and r, the pair that shows
    // up in the log details.
    std::shared_ptr<Config::AdUnitSettings> Settings(std::string id) {
        return std::make_shared<Config::AdUnitSettings>("name_" + id, "", id, AdChannel::Reserve,
                                                        Providers::AdsProviderId::Unknown);
    }
    Providers::NoAdsProvider provider;
};

TEST_F(NoopProviderTest, FullscreenShowCompletesBeforeReturningAndLoadsAgain) {
    // Both fullscreen kinds run through the same body behind the common interface, since they have
    // to behave alike.
    for (int kind = 0; kind < 2; ++kind) {
        std::shared_ptr<Providers::IFullscreenAdUnit> unit;
        if (kind == 0) unit = provider.CreateInterstitialAdUnit(Settings("i"));
        else unit = provider.CreateRewardedAdUnit(Settings("r"));
        int loaded = 0, shown = 0, failed = 0, paid = 0;
        unit->Loaded += [&](Providers::IAdUnit&) { ++loaded; };
        unit->LoadFailed += [&](Providers::IAdUnit&, const AdFailure&) { ++failed; };
        unit->ShowFailed += [&](auto&, auto&, auto&) { ++failed; };
        unit->RevenuePaid += [&](const Info::RevenuePaidInfo&) { ++paid; };
        unit->Shown += [&](Providers::IFullscreenAdUnit&, const Providers::Placement& p, const AdCallbackResult& r) {
            EXPECT_EQ(p, "lobby");
            EXPECT_TRUE(r.Success);
            ++shown;
        };
        EXPECT_EQ(unit->Channel(), AdChannel::Reserve);
        // The details are there before the first load, and they carry a network name but no
        // revenue.
        EXPECT_EQ(unit->LoadedAdDetails()->Network, "TestNetwork");
        EXPECT_FALSE(unit->LoadedAdDetails()->Revenue);
        unit->Load();
        EXPECT_EQ(unit->Status(), AdUnitStatus::Filled);
        auto task = Providers::AdsProviderExtensions::ShowAsync(*unit, "lobby");
        ASSERT_TRUE(task.IsCompletedSuccessfully());  // before the operation returned
        EXPECT_EQ(task.Result(), AdCallbackResult::Completed());
        EXPECT_TRUE(unit->IsReady());
        // One event comes from the explicit Load and one from the reload after the show, which is
        // also why the unit is ready again.
        EXPECT_EQ(loaded, 2);
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(failed + paid, 0);
        EXPECT_FALSE(unit->LastFailure());
    }
    // A show on an Empty unit succeeds the same way.
    auto fresh = provider.CreateInterstitialAdUnit(Settings("e"));
    EXPECT_TRUE(Providers::AdsProviderExtensions::ShowAsync(*fresh, std::nullopt).Result().Success);
    // Without any earlier load the unit still ends Filled, because the reload follows this show
    // too.
    EXPECT_EQ(fresh->Status(), AdUnitStatus::Filled);
}

TEST_F(NoopProviderTest, RewardedLoadCallbackAndUnsupportedOperations) {
    auto unit = provider.CreateRewardedAdUnit(Settings("r"));
    auto loaded = Providers::AdsProviderExtensions::LoadAsync(*unit);
    // The task is complete without a frame step because the unit calls back from inside its load.
    ASSERT_TRUE(loaded.IsCompleted());
    EXPECT_TRUE(loaded.Result().Success);
    EXPECT_FALSE(unit->IsNotReadyDebug());
    // Unsupported operations answer false and leave a log line with the class name; they do not
    // throw.
    EXPECT_FALSE(unit->Burn());
    EXPECT_FALSE(unit->SetPriceFloor(1.0));
    EXPECT_FALSE(unit->OverrideAutoRetry(true));
    EXPECT_TRUE(log->Has("Couldn't burn ad unit r because NoopRewardedAdUnit class does not support this operation."));
    EXPECT_TRUE(log->Has("NoopRewardedAdUnit doesn't support price floor setting."));
    EXPECT_TRUE(log->Has("NoopRewardedAdUnit doesn't support auto retry setting."));
    unit->SetSettings(Settings("r"));
    EXPECT_EQ(Providers::AdUnitExtensions::GetLogDetails(*unit), "unit=r (name_r), network=TestNetwork");
    // The provider has no audio or app-open unit and returns null, so a caller has to check the
    // result before using it.
    EXPECT_FALSE(provider.CreateAudioAdUnit(Settings("a")));
    EXPECT_FALSE(provider.CreateAppOpenAdUnit(Settings("o")));
}

TEST_F(NoopProviderTest, ScheduleLoadWaitsRealTimeOnlyFromEmptyAndHoldsTheUnitWeakly) {
    auto unit = provider.CreateInterstitialAdUnit(Settings("i"));
    unit->ScheduleLoad(AdsControllerConfig::Seconds(1.0));
    EXPECT_EQ(unit->Status(), AdUnitStatus::LoadingScheduled);
    Vantor::Time::SetTimeScale(0.0f);  // real time: game time does not matter
    // The two waits add up to 1.25 s, so the checks fall on both sides of the 1 s delay. A wait in
    // game time would never end at scale 0.
    Seconds(0.75);
    EXPECT_EQ(unit->Status(), AdUnitStatus::LoadingScheduled);
    Seconds(0.5);
    EXPECT_EQ(unit->Status(), AdUnitStatus::Filled);
    unit->ScheduleLoad(AdsControllerConfig::Seconds(1.0));  // filled: nothing
    EXPECT_EQ(unit->Status(), AdUnitStatus::Filled);

    auto now = provider.CreateInterstitialAdUnit(Settings("z"));
    // A delay of zero loads inside the call, with no frame in between.
    now->ScheduleLoad(AdsControllerConfig::Seconds(0));
    EXPECT_EQ(now->Status(), AdUnitStatus::Filled);

    // A unit gone before its wait ends is not touched.
    auto gone = provider.CreateInterstitialAdUnit(Settings("g"));
    gone->ScheduleLoad(AdsControllerConfig::Seconds(1.0));
    // Drops the test's reference while the wait is still pending. The 2 s below run past its end,
    // where a wait holding a plain pointer would reach a destroyed unit.
    gone.reset();
    Seconds(2);
    EXPECT_FALSE(log->Has("Check logic"));
}

TEST_F(NoopProviderTest, BannerPreloaderAndFactory) {
    auto banner = provider.CreateBannerAdUnit(Settings("b"));
    EXPECT_EQ(banner->Type(), Ad::Banner);
    banner->Load();
    EXPECT_EQ(banner->Status(), AdUnitStatus::Filled);
    banner->Show("lobby");
    EXPECT_EQ(banner->Status(), AdUnitStatus::Showing);
    banner->Hide();
    // Hiding goes back to Filled and not to Empty: unlike a finished fullscreen show, it does not
    // use up the ad.
    EXPECT_EQ(banner->Status(), AdUnitStatus::Filled);

    Preloader::NoopAdsPreloader preloader;
    EXPECT_TRUE(Preloader::AdsPreloaderExtensions::InitializeAsync(preloader).Result());
    // The wrappers turn callbacks into tasks, so a task that is complete at once means the
    // preloader called back within the call.
    EXPECT_TRUE(Preloader::AdsPreloaderExtensions::PreloadBannerAsync(preloader).IsCompleted());
    EXPECT_TRUE(Preloader::AdsPreloaderExtensions::PreloadInterstitialAsync(preloader).IsCompleted());
    EXPECT_TRUE(Preloader::AdsPreloaderExtensions::PreloadRewardedAdAsync(preloader).IsCompleted());

    auto* factory = Vantor::SceneObject::Create("ads")->AddComponent<Providers::NoAdsProviderFactory>();
    EXPECT_EQ(factory->Id(), Providers::AdsProviderId::Unknown);
    auto first = factory->CreateProvider();
    // Each call makes a new provider. Holding the first one keeps its address from being reused,
    // which would spoil the comparison.
    EXPECT_NE(first, factory->CreateProvider());
    EXPECT_TRUE(Providers::AdsProviderExtensions::InitializeAsync(*first, nullptr).Result());
}
