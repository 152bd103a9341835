/*
 * Checks the plain configuration records of the ads controller: range filters, ad unit lists,
 * delays and channel switches, and reading them from JSON and writing them back. Most tests walk a
 * table of cases, each starting from a fresh record or sharing one that they only read. The JSON
 * tests rest on one rule: absent keys keep their defaults, while a value of the wrong kind or
 * range refuses the whole document and leaves the target untouched.
 */
#include <gtest/gtest.h>

#include "QX/Ads/AdsControllerConfig.h"
#include "QX/Ads/Config/AdUnitsConfig.h"
#include "QX/Ads/Config/PostbidConfig.h"
#include "QX/Ads/Tools/RangeFilter.h"
#include "tests/QX/Support/QxFixture.h"

using namespace QX::Ads;
using Config::AdUnitSettings;
using Config::AdUnitsConfig;
using Json = nlohmann::ordered_json;
using Quorvik::Engine::TimeSpan;
using Tools::RangeFilter;

namespace {

// Name and id are separate here, with an empty text between them, so a lookup by id cannot be met
// by the name.
std::shared_ptr<AdUnitSettings> Unit(std::string name, std::string id, AdChannel channel = AdChannel::Main) {
    return std::make_shared<AdUnitSettings>(name, "", id, channel, Providers::AdsProviderId::Applovin);
}

// Uses the configuration's own conversion, so expected and actual times are rounded alike.
TimeSpan Secs(double s) { return AdsControllerConfig::Seconds(s); }

}  // namespace

class ConfigRecordsTest : public QxFixture {};

// Both bounds are inclusive: (2..4) holds 2, 3 and 4 but neither 1 nor 5. A missing bound is open,
// and it is left out of the text on its side of the dots.
TEST_F(ConfigRecordsTest, RangeFilterTextsAndContains) {
    struct Case {
        RangeFilter filter;
        const char* text;
        std::vector<int> in;
        std::vector<int> out;
    };
    const Case cases[] = {
        {RangeFilter(), "(any)", {-1, 0, 1000}, {}},
        {RangeFilter(3, std::nullopt), "(3..)", {3, 1000}, {2, -1}},
        {RangeFilter(5, std::nullopt), "(5..)", {5, 1000}, {4}},
        {RangeFilter(std::nullopt, 7), "(..7)", {-5, 7}, {8}},
        {RangeFilter(2, 4), "(2..4)", {2, 3, 4}, {1, 5}},
        {RangeFilter(0, std::nullopt), "(0..)", {0}, {-1}},  // no retention day reported yet (-1): inactive
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.filter.ToString(), c.text);
        for (int v : c.in) EXPECT_TRUE(c.filter.Contains(v)) << v;
        for (int v : c.out) EXPECT_FALSE(c.filter.Contains(v)) << v;
    }
    // A bound that is not given is stored as -1, although it takes no part in Contains.
    RangeFilter absent(std::nullopt, 9);
    EXPECT_EQ(absent.min, -1);
    // Equality looks at the optional bounds only.
    RangeFilter a;
    a.min = 42;  // no hasMin: the stored value does not count
    EXPECT_EQ(a, RangeFilter());
    // Equal filters must hash alike, so the hash has to ignore the unused stored value too.
    EXPECT_EQ(a.Hash(), RangeFilter().Hash());
    // The same number on opposite sides makes different filters, (1..) and (..1).
    EXPECT_FALSE(RangeFilter(1, std::nullopt) == RangeFilter(std::nullopt, 1));
}

// Validation stops at the first fault, in the order banner, interstitial, rewarded. The case that
// removes both banner and interstitials therefore names only the banner.
TEST_F(ConfigRecordsTest, ValidateReasonsInOrder) {
    // Builds a new valid set for each case, because the change functions alter it in place.
    auto valid = [] {
        auto units = std::make_shared<AdUnitsConfig>();
        units->Banner = Unit("banner", " ");  // a single space passes here
        units->Interstitials.push_back(Unit("inter", "i1"));
        units->RewardedAds.push_back(Unit("reward", "r1"));
        return units;
    };
    struct Case {
        std::function<void(AdUnitsConfig&)> change;
        const char* reason;
    };
    const Case cases[] = {
        {[](AdUnitsConfig&) {}, ""},
        {[](AdUnitsConfig& u) { u.Banner.reset(); }, "Banner ad unit is required"},
        {[](AdUnitsConfig& u) { u.Banner->AndroidId = ""; }, "Banner ad unit is required"},
        {[](AdUnitsConfig& u) {
             u.Banner.reset();
             u.Interstitials.clear();
         },
         "Banner ad unit is required"},
        {[](AdUnitsConfig& u) { u.Interstitials.clear(); }, "Interstitial ad unit is required"},
        {[](AdUnitsConfig& u) { u.RewardedAds.clear(); }, "Rewarded ad unit is required"},
    };
    for (const auto& c : cases) {
        auto units = valid();
        c.change(*units);
        auto [ok, reason] = AdUnitsConfig::Validate(units.get());
        EXPECT_EQ(ok, std::string(c.reason).empty());
        EXPECT_EQ(reason, c.reason);
    }
    // A null set is answered with a reason of its own instead of being dereferenced.
    EXPECT_EQ(AdUnitsConfig::Validate(nullptr).second, "Received no ad units");
    // This check is stricter than Validate, which accepted a banner whose id is a single space.
    EXPECT_FALSE(AdUnitsConfig::IsValidAdUnitId(" "));
    EXPECT_FALSE(AdUnitsConfig::IsValidAdUnitId(""));
    // Leading white space is allowed as long as something else follows it.
    EXPECT_TRUE(AdUnitsConfig::IsValidAdUnitId(" x"));
}

// Only the interstitial, rewarded and app-open lists are searched. Banner and audio ids give null
// even when their case matches exactly.
TEST_F(ConfigRecordsTest, FindByIdIgnoresCaseAndSkipsBannerAndAudio) {
    AdUnitsConfig units;
    units.Interstitials = {Unit("i", "InterA")};
    units.RewardedAds = {Unit("r", "rewardA")};
    units.AppOpen = {Unit("o", "open")};
    units.Banner = Unit("b", "bannerA");
    units.Audio = Unit("a", "audioA");
    // Compares pointers, so the lookup must return the stored record and not a copy.
    EXPECT_EQ(units.FindById("intera"), units.Interstitials[0]);
    EXPECT_EQ(units.FindById("REWARDA"), units.RewardedAds[0]);
    EXPECT_EQ(units.FindById("Open"), units.AppOpen[0]);
    EXPECT_EQ(units.FindById("bannerA"), nullptr);
    EXPECT_EQ(units.FindById("audioA"), nullptr);
}

TEST_F(ConfigRecordsTest, StartupDelaysAndChannels) {
    AdsControllerConfig config;
    // Three different delays, so that reading the wrong field would show in the result.
    config.reserveInterstitialPreloadDelay = 10;
    config.reserveRewardedPreloadDelay = 20;
    config.secondInterstitialPreloadDelay = 30;
    struct Case {
        Ad type;
        AdChannel channel;
        double seconds;
    };
    // Only three pairs of type and channel have a delay. The others start at once, including the
    // rewarded ad on SecondInter, although that channel delays interstitials.
    const Case cases[] = {{Ad::Interstitial, AdChannel::Reserve, 10}, {Ad::Interstitial, AdChannel::SecondInter, 30},
                          {Ad::Rewarded, AdChannel::Reserve, 20},     {Ad::Rewarded, AdChannel::SecondInter, 0},
                          {Ad::Interstitial, AdChannel::Main, 0},     {Ad::Banner, AdChannel::Reserve, 0}};
    for (const auto& c : cases) EXPECT_EQ(config.GetStartupLoadingDelay(c.type, c.channel), Secs(c.seconds));

    // Main is on without any switch, while the other three channels are off by default.
    EXPECT_TRUE(config.IsAdChannelEnabled(AdChannel::Main));
    EXPECT_FALSE(config.IsAdChannelEnabled(AdChannel::Reserve));
    EXPECT_FALSE(config.IsAdChannelEnabled(AdChannel::Postbid));  // no postbid record yet
    EXPECT_FALSE(config.IsAdChannelEnabled(AdChannel::SecondInter));
    config.useReserveAdChannel = true;
    config.canFallbackToDoubleInterstitial = true;
    config.postbid = Config::PostbidConfig::Disabled();
    // Having a postbid record is not enough, since the channel follows its Enabled flag.
    config.postbid->Enabled = true;
    EXPECT_TRUE(config.IsAdChannelEnabled(AdChannel::Reserve));
    EXPECT_TRUE(config.IsAdChannelEnabled(AdChannel::Postbid));
    EXPECT_TRUE(config.IsAdChannelEnabled(AdChannel::SecondInter));
    // A bad channel never throws: "Check logic" and off.
    EXPECT_FALSE(config.IsAdChannelEnabled(static_cast<AdChannel>(0)));
    // A count of one also shows that the valid channels asked about above logged nothing.
    EXPECT_EQ(log->Count("Check logic"), 1);
}

TEST_F(ConfigRecordsTest, BannerRefreshRateRoundTripsAndPostbidRefusesNull) {
    AdsControllerConfig config;
    EXPECT_FALSE(config.BannerRefreshRate());
    // The optional rate is kept as a flag and a float, which the setter writes together. Clearing
    // it resets both, so no old number stays behind the false flag.
    config.SetBannerRefreshRate(Secs(45));
    EXPECT_EQ(config.BannerRefreshRate(), Secs(45));
    EXPECT_TRUE(config.useCustomBannerRefreshRate);
    EXPECT_FLOAT_EQ(config.bannerRefreshRate, 45.0f);
    config.SetBannerRefreshRate(std::nullopt);
    EXPECT_FALSE(config.BannerRefreshRate());
    EXPECT_FALSE(config.useCustomBannerRefreshRate);
    EXPECT_EQ(config.bannerRefreshRate, 0.0f);

    config.SetPostbid(Config::PostbidConfig::Disabled());
    auto kept = config.Postbid();
    // Null is refused with a log line and the earlier record stays, so Postbid() does not become
    // null through this call.
    config.SetPostbid(nullptr);
    EXPECT_EQ(config.Postbid(), kept);
    EXPECT_TRUE(log->Has("Check logic, Assigning null to postbid config. Use PostbidConfig.Disabled instead."));

    auto disabled = Config::PostbidConfig::Disabled();
    EXPECT_FALSE(disabled->Enabled);
    EXPECT_EQ(disabled->DiscountThreshold, 1.0);
    EXPECT_FALSE(disabled->DefaultRewardedPriceFloor);
}

TEST_F(ConfigRecordsTest, DocumentReadsFieldNamesKeepsDefaultsAndRoundTrips) {
    // Enumerations may be given as numbers: Channel 2 is Reserve, Provider 1 is Applovin and
    // loadingStrategy 1 is Sequential. The unknown key is passed over without an error.
    auto json = Json::parse(R"({
        "adUnits": {
            "Interstitials": [{"Name": "inter", "AndroidId": "i1", "Channel": 2, "Provider": 1,
                               "ProgressToShow": {"hasMin": true, "hasMax": false, "min": 3, "max": 0}}],
            "RewardedAds": [{"Name": "reward", "AndroidId": "r1", "CanBeFallback": false}],
            "Banner": {"Name": "banner", "AndroidId": "b1"},
            "Audio": null
        },
        "postbid": {"Enabled": true, "PostbidCoefficient": 1, "ReductionPercentage": 0.1,
                    "DefaultRewardedPriceFloor": 0.5},
        "useReserveAdChannel": true,
        "loadingStrategy": 1,
        "adUnitsPreloadInterval": 3,
        "bannerInitialPlacement": "lobby",
        "unknownKey": 5
    })");
    AdsControllerConfig config;
    std::string error;
    ASSERT_TRUE(AdsControllerConfig::FromJson(json, config, error)) << error;
    ASSERT_TRUE(config.adUnits);
    ASSERT_EQ(config.adUnits->Interstitials.size(), 1u);
    const auto& inter = *config.adUnits->Interstitials[0];
    // The id comes from the AndroidId field on the platform the tests run for.
    EXPECT_EQ(inter.Id(), "i1");
    EXPECT_EQ(inter.Channel, AdChannel::Reserve);
    EXPECT_EQ(inter.Provider, Providers::AdsProviderId::Applovin);
    EXPECT_TRUE(inter.CanBeFallback);  // absent key keeps the constructor default
    EXPECT_TRUE(inter.AutoRetry);
    // The document also holds max 0, but hasMax is false, so the upper side stays open.
    EXPECT_EQ(inter.ProgressToShow.ToString(), "(3..)");
    EXPECT_FALSE(config.adUnits->RewardedAds[0]->CanBeFallback);
    EXPECT_EQ(config.adUnits->RewardedAds[0]->Channel, AdChannel::Main);
    EXPECT_TRUE(config.adUnits->AppOpen.empty());
    // An explicit null reads as no audio unit and is not an error.
    EXPECT_FALSE(config.adUnits->Audio);
    EXPECT_EQ(config.postbid->ReductionPercentage, 0.1f);
    EXPECT_EQ(config.postbid->DefaultRewardedPriceFloor, 0.5);
    // This floor is absent from the document and stays empty, just as the absent discount
    // threshold keeps its 1.0.
    EXPECT_FALSE(config.postbid->DefaultInterstitialPriceFloor);
    EXPECT_EQ(config.postbid->DiscountThreshold, 1.0);
    EXPECT_EQ(config.LoadingStrategy(), AdsLoadingStrategy::Sequential);
    EXPECT_EQ(config.AdUnitsPreloadInterval(), Secs(3));
    EXPECT_EQ(config.BannerInitialPlacement(), "lobby");
    EXPECT_FALSE(config.useDoubleInterstitials);

    AdsControllerConfig again;
    ASSERT_TRUE(AdsControllerConfig::FromJson(config.ToJson(), again, error)) << error;
    // Compared as text, so a field that is lost, added or reordered on the way shows up.
    EXPECT_EQ(again.ToJson().dump(), config.ToJson().dump());
    EXPECT_EQ(config.ToJson().begin().key(), "adUnits");  // fields in declaration order
}

TEST_F(ConfigRecordsTest, WrongKindsAndOutOfRangeEnumerationsDoNotRead) {
    // Each document has one fault: a number for a bool, an unknown enumeration number or name,
    // text for a number, an object for a list, a fraction for a whole number, or an array at the
    // root. 3000000000 is a whole number but exceeds the 32-bit maximum of 2147483647.
    const char* documents[] = {
        R"({"useReserveAdChannel": 1})",
        R"({"loadingStrategy": 2})",
        R"({"loadingStrategy": "Sideways"})",
        R"({"adUnitsPreloadInterval": "3"})",
        R"({"adUnits": {"Interstitials": [{"Channel": 0}]}})",
        R"({"adUnits": {"Interstitials": [{"Provider": 9}]}})",
        R"({"adUnits": {"Interstitials": {"Name": "x"}}})",
        R"({"adUnits": {"Banner": {"ActiveDays": {"min": 1.5}}}})",
        R"({"postbid": {"ConsecutiveShowLimit": 3000000000}})",
        R"({"postbid": {"DefaultRewardedPriceFloor": true}})",
        R"({"bannerInitialPlacement": 7})",
        R"([1, 2])",
    };
    for (const char* text : documents) {
        SCOPED_TRACE(text);
        AdsControllerConfig config;
        // Values that differ from the defaults, so that a reset or half-applied record would be
        // noticed below.
        config.useReserveAdChannel = true;
        config.adUnitsPreloadInterval = 9;
        std::string error;
        EXPECT_FALSE(AdsControllerConfig::FromJson(Json::parse(text), config, error));
        EXPECT_FALSE(error.empty());
        // The earlier record is kept whole.
        EXPECT_TRUE(config.useReserveAdChannel);
        EXPECT_EQ(config.adUnitsPreloadInterval, 9.0f);
        // Some of the documents do contain adUnits, and even then nothing of it may be left in the
        // target.
        EXPECT_FALSE(config.adUnits);
    }
    AdsControllerConfig named;
    std::string error;
    // A known name is accepted in place of the number, unlike "Sideways" in the list above.
    EXPECT_TRUE(AdsControllerConfig::FromJson(Json::parse(R"({"loadingStrategy": "Sequential"})"), named, error));
    EXPECT_EQ(named.loadingStrategy, AdsLoadingStrategy::Sequential);
}
