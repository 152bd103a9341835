/*
 * Runs the front tracker with both service fakes behind it and compares the text of what each
 * service received. That text depends on the flags and tokens in the catalogue, the parameters
 * given to the tracker, and values the tracker adds itself, such as time_spent. Reading through
 * Firebase() or Adjust() also empties the fake, so a later check starts from nothing. The last
 * tests need no tracker: they parse catalogues from JSON and check the text forms of the records.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <fstream>
#include <string>
#include <vector>

#include "QX/Analytics/AnalyticsData.h"
#include "QX/Analytics/BasicEventTracker.h"
#include "tests/QX/Analytics/AnalyticsRig.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace QX::Analytics;

namespace {

class AnalyticsTrackersTest : public AnalyticsRig {
protected:
    // Only what the revenue tests vary is a parameter: format, currency and mediation. Text can
    // hold nullopt, which lets a test tell a missing value from an empty one.
    static AdShowInfo Show(const char* format, Text currency = std::string("USD"), Text mediation = std::string("MAX")) {
        AdShowInfo info;
        info.Revenue = 0.0125;
        info.Currency = std::move(currency);
        info.Placement = std::string("level_end");
        info.AdFormat = std::string(format);
        info.Network = std::string("Vungle");
        info.NetworkPlacementId = std::string("np1");
        info.AdReviewCreativeId = std::string("cr1");
        info.AdUnitIdentifier = std::string("unit1");
        info.Mediation = std::move(mediation);
        return info;
    }
};

TEST_F(AnalyticsTrackersTest, EventsReachOnlyTheServicesTheirFlagsName) {
    Build();
    tracker->ButtonTapEvent(std::string("play")).Track();  // Adjust only
    EXPECT_THAT(Firebase(), IsEmpty());
    EXPECT_THAT(Adjust(), ElementsAre("TrackEvent tbuttn button_name=play"));

    tracker->SessionStartEvent(3, std::string("cold")).Track();  // flags 0
    EXPECT_THAT(Firebase(), IsEmpty());
    EXPECT_THAT(Adjust(), IsEmpty());

    tracker->HintUseEvent(std::string("4"), std::string("magnet")).Track();  // Firebase only
    // time_spent is added by the tracker; the test passes only the level and the hint type.
    EXPECT_THAT(Firebase(), ElementsAre("LogEvent hint_use level_id=4 hint_type=magnet time_spent=0"));
    EXPECT_THAT(Adjust(), IsEmpty());
}

TEST_F(AnalyticsTrackersTest, AnAttributionEventWithoutTokenIsNotSentAndWarnsOnce) {
    // A token of blanks counts as none. Adjust is skipped with one warning, while Firebase still
    // gets the event under its name.
    data->eventButtonTap = AnalyticEvent(Flags::Firebase | Flags::Adjust, "button_tap", std::string("  "));
    Build();
    log->Clear();
    tracker->ButtonTapEvent(std::string("play")).Track();
    EXPECT_THAT(Adjust(), IsEmpty());
    EXPECT_THAT(Firebase(), ElementsAre("LogEvent button_tap button_name=play"));
    EXPECT_EQ(log->Count("without a token"), 1);
}

TEST_F(AnalyticsTrackersTest, BannerRevenueSkipsAServiceMissingFromTheBannerTrackers) {
    Build();
    // The revenue event names both services, but a banner also needs the service in
    // bannerMonetizationTrackers, which holds only Firebase. The other format, inter, goes to
    // both.
    tracker->TrackRevenue(Show("BANNER"));
    EXPECT_EQ(Firebase().size(), 2u);  // the revenue event and "ad_impression"
    EXPECT_THAT(Adjust(), IsEmpty());
    tracker->TrackRevenue(Show("inter"));
    EXPECT_EQ(Firebase().size(), 2u);
    EXPECT_EQ(Adjust().size(), 1u);
}

TEST_F(AnalyticsTrackersTest, RevenueCarriesSourceCurrencyAndPlatform) {
    Build();
    struct Case {
        Text mediation;
        Text currency;
        std::string source;
        std::string currencySent;
        bool logs;
    };
    // Mediation is compared with case: AdMob becomes admob, while admob falls through to
    // applovin_max_sdk. A null currency is logged and replaced by USD; an empty one is logged as
    // well but sent empty.
    const Case cases[] = {
        {std::string("AdMob"), std::string("EUR"), "admob", "EUR", false},
        {std::string("admob"), std::string("USD"), "applovin_max_sdk", "USD", false},
        {std::string("MAX"), std::nullopt, "applovin_max_sdk", "USD", true},
        {std::string("MAX"), std::string(""), "applovin_max_sdk", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mediation.value_or("null") + "/" + c.currency.value_or("null"));
        log->Clear();
        tracker->TrackRevenue(Show("inter", c.currency, c.mediation));
        const auto adjust = Adjust();
        ASSERT_EQ(adjust.size(), 1u);
        EXPECT_EQ(adjust[0], "TrackAdRevenue " + c.source + " revenue=0.0125 currency=" + c.currencySent +
                                 " network=Vungle unit=unit1 placement=level_end ad_format=inter"
                                 " ad_review_creative_id=cr1 placement_id=np1");
        // Calls reads without emptying the fake, so the Firebase() at the end of the loop is
        // needed: without it the second row would find 4 calls instead of 2.
        const auto calls = Vantor::FirebaseFake::Instance().Calls("LogEvent");
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].subject, "ad_revenue");
        EXPECT_EQ(calls[0].At("currency"), c.currencySent);
        EXPECT_EQ(calls[1].subject, "ad_impression");
        // Firebase gets the mediation text as given, not the source name that Adjust gets, so
        // AdMob stays AdMob here.
        EXPECT_EQ(calls[1].At("ad_platform"), c.mediation.value_or(""));
        EXPECT_EQ(log->Count("Ad revenue reported without currency code"), c.logs ? 2 : 0);  // one per service
        Firebase();
    }
}

TEST_F(AnalyticsTrackersTest, ANullPlacementAddsNoParameter) {
    Build();
    auto info = Show("inter");
    info.Placement.reset();
    tracker->TrackRevenue(info);
    for (const auto& call : Vantor::FirebaseFake::Instance().Calls("LogEvent")) EXPECT_EQ(call.Find("placement"), nullptr);
    // Adjust keeps the key with an empty value, where Firebase leaves the parameter out.
    EXPECT_THAT(Adjust()[0], ::testing::HasSubstr(" placement= "));

    tracker->LevelStartEvent(std::string("7"), std::string("1"), std::nullopt, std::nullopt).Track();
    // The revenue calls are still in the fake, so the level event is the last one rather than the
    // only one.
    const auto start = Vantor::FirebaseFake::Instance().Calls("LogEvent").back();
    EXPECT_EQ(start.Text(), "LogEvent level_start level_id=7 position=1 internet_connection=1");
}

TEST_F(AnalyticsTrackersTest, LevelReachedAndMilestoneNames) {
    Build();
    tracker->TrackLevelReachedIfNecessary(5);
    tracker->TrackLevelReachedIfNecessary(6);  // no entry
    tracker->TrackLevelReachedIfNecessary(120);
    // Levels are padded to two digits, so 5 gives 05 and 120 stays whole.
    EXPECT_THAT(Firebase(), ElementsAre("LogEvent complete_level_05", "LogEvent complete_level_120"));
    EXPECT_THAT(Adjust(), ElementsAre("TrackEvent tlvl05", "TrackEvent tlv120"));

    tracker->TrackInterstitialPlacementWatched(25);
    tracker->TrackInterstitialPlacementWatched(26);
    // 25 is a milestone and sends a second event after the general one; 26 sends only the general
    // one.
    EXPECT_THAT(Firebase(), ElementsAre("LogEvent ad_watch_int", "LogEvent ad_watch_25_int", "LogEvent ad_watch_int"));
    EXPECT_THAT(Adjust(), ElementsAre("TrackEvent tint25"));
    tracker->TrackRewardedAdPlacementWatched(1);
    EXPECT_THAT(Firebase(), ElementsAre("LogEvent ad_watch_rw", "LogEvent ad_watch_1_rw"));
}

TEST_F(AnalyticsTrackersTest, ConsentReachesBothServicesWhateverTheFlags) {
    Build();
    tracker->SetConsent(false);
    EXPECT_THAT(Firebase(), ElementsAre("SetConsent AnalyticsStorage=Denied"));
    EXPECT_THAT(Adjust(), ElementsAre("TrackMeasurementConsent false", "TrackThirdPartySharing enabled=false"));
}

TEST_F(AnalyticsTrackersTest, AdNotShownAndClickParameters) {
    Build();
    AdFailInfo fail;
    fail.Placement = std::string("shop");
    fail.CountInRow = 2;
    fail.Reason = std::string("NoFill");
    fail.ErrorCode = 204;
    fail.AdFormat = std::string("rewarded");
    fail.Network = std::string("MAX");
    fail.Mediation = std::string("MAX");
    // An empty text adds no parameter: no game mode appears in either expected line.
    fail.GameMode = std::string("");
    fail.WaterfallInfo.Name = std::string("wf");
    fail.WaterfallInfo.Latency = 120;
    tracker->TrackAdNotShown(fail);
    EXPECT_THAT(Firebase(), ElementsAre("LogEvent ad_not_shown placement=shop count_in_row=2 reason=NoFill error_code=204 "
                                        "ad_format=rewarded network=MAX mediation=MAX waterfall_name=wf "
                                        "waterfall_latency=120 waterfall_network_latency=0"));
    // Adjust gets the parameters in key order and without the waterfall values, while Firebase has
    // its own order and sends waterfall_network_latency=0 although the test never set it.
    EXPECT_THAT(Adjust(), ElementsAre("TrackEvent tnshow ad_format=rewarded count_in_row=2 error_code=204 mediation=MAX "
                                      "network=MAX placement=shop reason=NoFill"));
}

TEST_F(AnalyticsTrackersTest, TrackWithoutAnEventSendsNothingAndLogsCheckLogic) {
    Build();
    TrackEventBuilder builder(10, tracker);
    builder.Add("level_id", std::string("3"));
    builder.Track();
    EXPECT_THAT(Firebase(), IsEmpty());
    EXPECT_THAT(Adjust(), IsEmpty());
    EXPECT_TRUE(log->Has("Check logic"));
}

TEST_F(AnalyticsTrackersTest, ATemplateWithoutLevelStatisticsInitialisesWithoutThem) {
    Build(false);
    EXPECT_TRUE(tracker->IsInitialized());
    EXPECT_EQ(tracker->LevelStatsTracker(), nullptr);
    EXPECT_TRUE(log->Has("No level statistics"));
    tracker->LevelExitEvent(std::string("3"), std::string("1"), std::string("map")).Track();
    // time_spent and hints_used are still sent, as 0, when there is no stats component to supply
    // them.
    EXPECT_THAT(Firebase(), ElementsAre("LogEvent level_exit level_id=3 position=1 placement=map time_spent=0 hints_used=0"));
}

TEST(AnalyticsCatalogueTest, TokensThatAreNotSixCharactersOrRepeatAreDropped) {
    // eventHintUse repeats the token of eventButtonTap, and abc1234 has seven characters. The
    // first holder keeps its token; the other two end up with nullopt.
    auto json = nlohmann::ordered_json::parse(R"({
        "eventButtonTap": {"affectedAnalytics": 3, "eventName": "button_tap", "adjustToken": "abc123"},
        "eventHintUse": {"affectedAnalytics": 3, "eventName": "hint_use", "adjustToken": "abc123"},
        "eventLevelStarted": {"affectedAnalytics": 3, "eventName": "level_start", "adjustToken": "abc1234"},
        "interstitialAdWatchMilestones": [{"AffectedAnalytics": 3, "WatchCount": 25, "AdjustToken": "int025"}],
        "bannerMonetizationTrackers": 1
    })");
    AnalyticsData data;
    std::string error;
    // A dropped token is not a parse error: the events stay and FromJson returns true. A value of
    // the wrong type, such as the number 3 for an event at the end of this test, does make it
    // return false.
    ASSERT_TRUE(AnalyticsData::FromJson(json, data, error)) << error;
    EXPECT_EQ(data.EventButtonTap().GetAdjustToken(), std::optional<std::string>("abc123"));
    EXPECT_EQ(data.EventHintUse().GetAdjustToken(), std::nullopt);
    EXPECT_EQ(data.EventLevelStarted().GetAdjustToken(), std::nullopt);
    EXPECT_EQ(data.InterstitialAdWatchMilestones().at(0).WatchCount, 25);
    EXPECT_EQ(data.BannerMonetizationTrackers(), AffectedAnalytics::Firebase);

    EXPECT_FALSE(AnalyticsData::FromJson(nlohmann::ordered_json::parse(R"({"eventButtonTap": 3})"), data, error));
}

TEST(AnalyticsCatalogueTest, TheShippedCatalogueHoldsDistinctSixCharacterTokens) {
    std::ifstream file(std::string(TREVALO_SOURCE_DIR) + "/Assets/Resources/Ondrel/AnalyticsData.json");
    ASSERT_TRUE(file.good());
    auto json = nlohmann::ordered_json::parse(file);
    // A dropped token does not make FromJson fail, so a logger is attached for the parse and its
    // log searched afterwards. It is removed again because the provider is shared with other
    // tests.
    auto log = std::make_shared<RecordingLogger>();
    QX::Utilities::LogProvider::Shared().AddLogger(log);
    AnalyticsData data;
    std::string error;
    EXPECT_TRUE(AnalyticsData::FromJson(json, data, error)) << error;
    QX::Utilities::LogProvider::Shared().RemoveLogger(log);
    EXPECT_FALSE(log->Has("dropped"));
    std::vector<int32_t> counts;
    for (const auto& m : data.InterstitialAdWatchMilestones()) counts.push_back(m.WatchCount);
    EXPECT_THAT(counts, ElementsAre(1, 5, 10, 25, 50));
    counts.clear();
    for (const auto& m : data.RewardedAdWatchMilestones()) counts.push_back(m.WatchCount);
    EXPECT_THAT(counts, ElementsAre(1, 5, 10, 25, 50));
}

TEST(AnalyticsRecordsTest, TextForms) {
    EXPECT_EQ(ToString(AffectedAnalytics::Nothing), "Nothing");
    EXPECT_EQ(ToString(AffectedAnalytics::Everything), "Everything");
    // Everything is a different value from Firebase and Adjust combined, as the same function
    // gives them different texts.
    EXPECT_EQ(ToString(AffectedAnalytics::Firebase | AffectedAnalytics::Adjust), "Firebase, Adjust");
    // The name is trimmed and an empty token reads as null.
    EXPECT_EQ(AnalyticEvent(AffectedAnalytics::Adjust, " tap ", std::string("")).ToString(),
              "event=tap, token=null, target=Adjust");
    EXPECT_EQ(AnalyticParameter("n", int64_t{42}).ToString(), "param=n, value=42 [(Long)]");
    EXPECT_EQ(BasicEventTracker::LevelReachedName(7), "complete_level_07");
}

}  // namespace
