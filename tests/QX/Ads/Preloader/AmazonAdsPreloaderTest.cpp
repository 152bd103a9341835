/*
 * Drives the Amazon pre-bid loads against fakes of the Amazon service and the mediation network,
 * and checks what is requested, what is attached to mediation and when callbacks run. The fixture
 * puts one settings object per network into a factory; a test scripts the answers, creates a
 * preloader by channel, starts loads and steps frames or time. Requests are identified by Amazon
 * slot id, while results are read back as extra parameters of the mediation ad unit.
 */
#include <gtest/gtest.h>

#include <limits>

#include "QX/Ads/AppLovin/ApplovinStaticAdsSettings.h"
#include "QX/Ads/Config/AmazonAdsSettings.h"
#include "QX/Ads/Preloader/AmazonAdsPreloaderFactory.h"
#include "Vantor/Services/Mediation/ApsFake.h"
#include "Vantor/Services/Mediation/MediationNetworkFake.h"
#include "tests/QX/Support/QxFixture.h"

using namespace QX::Ads;
using Aps = Vantor::ApsFake;
using Max = Vantor::MediationNetworkFake;

class AmazonAdsPreloaderTest : public QxFixture {
protected:
    void SetUp() override {
        QxFixture::SetUp();
        // Both fakes are shared by the whole process, so scripts, requests and parameters of an
        // earlier test have to go before this one sets anything up.
        Aps::Instance().Reset();
        Max::Max()->Reset();
        amazon = std::make_shared<Config::AmazonAdsSettings>();
        amazon->androidAmazonAppId = "app";
        amazon->androidInterstitialSlotId = "slot-inter";
        amazon->androidRewardedSlotId = "slot-reward";
        amazon->androidBannerPhoneSlotId = "slot-phone";
        amazon->androidBannerTabletSlotId = "slot-tablet";
        max = std::make_shared<Providers::ApplovinStaticAdsSettings>();
        // Answers are attached under these mediation ids and not under the slot ids: a bid for
        // slot-inter ends up on inter_main.
        max->InterstitialAdUnitIdValue = "inter_main";
        max->RewardedAdUnitIdValue = "rew_main";
        max->BannerAdUnitIdValue = "banner";
        factory.amazonAdsSettings = amazon;
        factory.applovinAdsSettings = max;
    }
    void TearDown() override {
        Aps::Instance().Reset();
        Max::Max()->Reset();
        QxFixture::TearDown();
    }

    std::shared_ptr<Config::AmazonAdsSettings> amazon;
    std::shared_ptr<Providers::ApplovinStaticAdsSettings> max;
    Preloader::AmazonAdsPreloaderFactory factory;
};

TEST_F(AmazonAdsPreloaderTest, ReserveGetsTheNoopPreloaderAndNoAmazonCall) {
    auto preloader = factory.CreateProvider(AdChannel::Reserve);
    int done = 0;
    // No frame is stepped before the check, so the callback has to run inside this call.
    preloader->PreloadInterstitial([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Aps::Instance().Requests().empty());
}

TEST_F(AmazonAdsPreloaderTest, BannerSizeAndSlotFollowTheDevice) {
    for (bool tablet : {false, true}) {
        // Requests pile up in the fake; without a reset per pass the second device kind would see
        // two of them.
        Aps::Instance().Reset();
        Max::Max()->SetTablet(tablet);
        auto preloader = factory.CreateProvider(AdChannel::Main);
        preloader->PreloadBanner({});
        auto requests = Aps::Instance().Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].width, tablet ? 728 : 320);
        EXPECT_EQ(requests[0].height, tablet ? 90 : 50);
        EXPECT_EQ(requests[0].slotId, tablet ? "slot-tablet" : "slot-phone");
        EXPECT_EQ(requests[0].network, Aps::NetworkMax);
    }
}

TEST_F(AmazonAdsPreloaderTest, AFailureAttachesTheErrorAndCompletesOnceWithoutASecondRequest) {
    Aps::Instance().Script("slot-inter", Aps::Answer::Failure);
    auto preloader = factory.CreateProvider(AdChannel::Main);
    int done = 0;
    preloader->PreloadInterstitial([&] { ++done; });
    // The steps give the scripted failure time to arrive, and they would also expose a second
    // completion.
    Vantor::Player::Step(3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Max::Max()->LocalExtraParameter("inter_main", "amazon_ad_error"), std::optional<std::string>("aps-error:slot-inter"));
    EXPECT_TRUE(log->Has("Failed to load amazon interstitial with message No bid for slot-inter"));
    // The first answer settles the Amazon part for this preloader: the second load completes
    // inside the call, taking done from 1 to 2, while the request count stays at 1.
    preloader->PreloadInterstitial([&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_EQ(Aps::Instance().Requests().size(), 1u);
}

// A silent service frees the first loads after the bound; its late answer is dropped.
TEST_F(AmazonAdsPreloaderTest, AsyncSilentServiceEndsAfterTheTimeoutAndALateAnswerIsDropped) {
    Aps::Instance().SetWorkerThread(true);
    Aps::Instance().Script("slot-reward", Aps::Answer::Silent);
    Aps::Instance().Script("slot-inter", Aps::Answer::Success);
    amazon->prebidTimeoutSeconds = 3.0f;
    auto preloader = factory.CreateProvider(AdChannel::Main);
    int rewarded = 0, inter = 0;
    preloader->PreloadRewardedAd([&] { ++rewarded; });
    preloader->PreloadInterstitial([&] { ++inter; });
    // Frames and joins alternate, so an answer left by a worker in one pass can be handled by the
    // main thread in the next.
    for (int i = 0; i < 4; ++i) {
        Vantor::Player::Step(1);
        Aps::Instance().JoinWorkers();
    }
    EXPECT_EQ(inter, 1);
    EXPECT_EQ(Max::Max()->LocalExtraParameter("inter_main", "amazon_ad_response"), std::optional<std::string>("aps-bid:slot-inter"));
    // Each load waits for its own answer: the interstitial is through while the silent rewarded
    // one still holds its callback.
    EXPECT_EQ(rewarded, 0);
    Seconds(3.5);
    EXPECT_EQ(rewarded, 1);
    EXPECT_TRUE(log->Has("Amazon rewarded ad pre-bid timed out after 3 s"));
    EXPECT_EQ(inter, 1);  // the interstitial's own time-out finds it answered
    EXPECT_FALSE(Max::Max()->LocalExtraParameter("rew_main", "amazon_ad_response"));
}

// A stored bound that is not a time waits the default 3 s instead of holding the loads for good.
TEST_F(AmazonAdsPreloaderTest, ABoundThatIsNotATimeWaitsTheDefault) {
    // One sign check would not sort out all three: NaN fails every ordered comparison, and
    // infinity is greater than zero.
    for (float bound : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -1.0f}) {
        SCOPED_TRACE(bound);
        Aps::Instance().Reset();
        Aps::Instance().Script("slot-reward", Aps::Answer::Silent);
        amazon->prebidTimeoutSeconds = bound;
        auto preloader = factory.CreateProvider(AdChannel::Main);
        int rewarded = 0;
        preloader->PreloadRewardedAd([&] { ++rewarded; });
        // 2.5 s is short of the default and the next 1.0 s makes 3.5 s, so the load has to end
        // between the two checks. A bound of -1 taken literally would have ended it before the
        // first.
        Seconds(2.5);
        EXPECT_EQ(rewarded, 0);
        Seconds(1.0);
        EXPECT_EQ(rewarded, 1);
        EXPECT_TRUE(log->Has("Amazon rewarded ad pre-bid timed out after 3 s"));
    }
}
