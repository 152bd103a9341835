/*
 * Pins down the small value records of the ads layer: the log names of three enums, the named
 * callback results, the waterfall text and the show-context factories. The enum and result checks
 * run from tables, so a new value or a new named result calls for a row there and not for another
 * test. Each test builds its own values and compares plain fields or text. The enum test also
 * reads the fixture's log to prove that naming an unknown value stays silent.
 */
#include <gtest/gtest.h>

#include "QX/Ads/AdCallbackResult.h"
#include "QX/Ads/AdChannelExtensions.h"
#include "QX/Ads/AdExtensions.h"
#include "QX/Ads/AdFailureReasonExtensions.h"
#include "QX/Ads/Info/RevenueWaterfallInfo.h"
#include "QX/Ads/Tools/AdShowContext.h"
#include "tests/QX/Support/QxFixture.h"

using namespace QX::Ads;

class AdRecordsTest : public QxFixture {};

TEST_F(AdRecordsTest, LogNamesCoverEveryValueAndNameTheRestUnknown) {
    struct Case {
        int value;
        const char* ad;
        const char* channel;
        const char* reason;
    };
    // One integer is cast to all three enums, so a row can name a value of one and test the
    // fallback of another. For 4 all three have a name; for 5 just the reason still has one.
    // Unnamed ads and channels become "unknown", while an unnamed reason prints its number, so 12
    // gives "12" and -3 gives "-3".
    const Case cases[] = {
        {0, "banner", "unknown", "not_initialized"},  {1, "interstitial", "main", "no_connection"},
        {2, "rewarded", "reserve", "not_ready"},      {3, "audio", "postbid", "not_ready_failed"},
        {4, "app_open", "second_inter", "failed_to_load"}, {5, "unknown", "unknown", "failed_to_display"},
        {6, "unknown", "unknown", "timeout"},         {7, "unknown", "unknown", "dismissed"},
        {8, "unknown", "unknown", "skipped"},         {9, "unknown", "unknown", "busy"},
        {10, "unknown", "unknown", "no_fill"},        {11, "unknown", "unknown", "age_restricted"},
        {12, "unknown", "unknown", "12"},             {-3, "unknown", "unknown", "-3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(AdExtensions::ToLogString(static_cast<Ad>(c.value)), c.ad);
        EXPECT_EQ(AdChannelExtensions::ToLogString(static_cast<AdChannel>(c.value)), c.channel);
        EXPECT_EQ(AdFailureReasonExtensions::ToLogString(static_cast<AdFailureReason>(c.value)), c.reason);
    }
    EXPECT_TRUE(log->Messages().empty());  // a soft failure logs nothing
}

TEST_F(AdRecordsTest, NamedResultsAndTheirDerivedFlags) {
    struct Case {
        AdCallbackResult result;
        bool success;
        AdFailureReason reason;
        bool dismissed;
        bool skipped;
    };
    // Completed carries NotInitialized as its reason, the same as a real NotInitialized result, so
    // the reason means something only when Success is false.
    const Case cases[] = {
        {AdCallbackResult::Completed(), true, AdFailureReason::NotInitialized, false, false},
        {AdCallbackResult::NotInitialized(), false, AdFailureReason::NotInitialized, false, false},
        {AdCallbackResult::Dismissed(), false, AdFailureReason::Dismissed, true, false},
        {AdCallbackResult::Busy(), false, AdFailureReason::Busy, false, false},
        {AdCallbackResult::Skipped(), false, AdFailureReason::Skipped, false, true},
        {AdCallbackResult::NotReady(), false, AdFailureReason::NotReady, false, false},
        {AdCallbackResult::FromFailure(AdFailure::Dismissed()), false, AdFailureReason::Dismissed, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result.Success, c.success);
        EXPECT_EQ(c.result.Failure.Reason, c.reason);
        EXPECT_EQ(c.result.IsDismissed(), c.dismissed);
        EXPECT_EQ(c.result.IsSkipped(), c.skipped);
        EXPECT_EQ(c.result.Failure.ErrorCode, 0);
        EXPECT_FALSE(c.result.Failure.Network.has_value());
    }
    AdFailure full(AdFailureReason::NoFill, 204, std::string("netA"), Info::RevenueWaterfallInfo("w", "t", 5, "n", 3),
                   std::string("max"));
    EXPECT_EQ(AdCallbackResult::FromFailure(full).Failure, full);  // copied whole
}

TEST_F(AdRecordsTest, WaterfallTextPrintsNullsAndEndsWithOneBlank) {
    EXPECT_EQ(Info::RevenueWaterfallInfo("w1", std::nullopt, 120, "netA", 95).ToString(),
              "waterfallName=w1, waterfallTestName=null, waterfallLatency=120, waterfallNetworkName=netA, "
              "waterfallNetworkLatency=95 ");
    // A default record still prints all of its keys, with missing strings as null and latencies as
    // 0.
    EXPECT_EQ(Info::RevenueWaterfallInfo().ToString(),
              "waterfallName=null, waterfallTestName=null, waterfallLatency=0, waterfallNetworkName=null, "
              "waterfallNetworkLatency=0 ");
}

TEST_F(AdRecordsTest, ShowContextFactories) {
    using Usage = Tools::AdShowContext::UsagePurpose;
    // The flag is the fallback mark. AppOpen takes no such argument and leaves it false.
    EXPECT_EQ(Tools::AdShowContext::Interstitial("p", true), Tools::AdShowContext("p", Usage::Interstitial, true));
    EXPECT_EQ(Tools::AdShowContext::RewardedAd(std::nullopt, false),
              Tools::AdShowContext(std::nullopt, Usage::RewardedAd, false));
    auto appOpen = Tools::AdShowContext::AppOpen("resume");
    EXPECT_EQ(appOpen.Usage, Usage::AppOpen);
    EXPECT_FALSE(appOpen.Fallback);
}
