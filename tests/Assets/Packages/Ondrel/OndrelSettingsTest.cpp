/*
 * Checks how ad settings are imported from text bundles, how small records convert, and how
 * mediation calls are forwarded. Settings keep separate documents for configuration, early
 * interstitials and audio ads, each filled from its own bundle key. The postbid part is merged
 * over the configuration when it is read, so reading after each import shows the current result.
 * The last test uses a fake network that logs its calls. Fallback settings and the mediation
 * object are static, and the tests that change them reset them.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Packages/Ondrel/OndrelAdUnitJson.h"
#include "Assets/Packages/Ondrel/OndrelMediationAppLovin.h"
#include "Assets/Packages/Ondrel/OndrelSettings.h"
#include "Runtime/Engine/Setting/ISettingBundle.h"

namespace {

using namespace Quorvik::Third;

// Serves fixed texts by key, so a test decides exactly which documents an import finds.
class TextBundle : public Quorvik::Engine::ISettingBundle {
public:
    TextBundle(std::initializer_list<std::pair<std::string, std::string>> texts, int32_t priority = 10)
        : texts(texts), priority(priority) {}
    std::string SourceBundle() const override { return "Test"; }
    int32_t PriorityBundle() const override { return priority; }
    // A missing key returns false and leaves the output string untouched. If a key were listed
    // twice, the first entry would be used.
    bool TryBundleJson(const std::string& key, std::string& json) const override {
        for (const auto& [k, v] : texts)
            if (k == key) {
                json = v;
                return true;
            }
        return false;
    }

private:
    std::vector<std::pair<std::string, std::string>> texts;
    int32_t priority;
};

// The postbid values differ on purpose from the wrapper's defaults (true, 2 and 3 against false, 1
// and 7), so a test can tell which source won.
const char* const OndrelConfig = R"({
  "config": {"postbid": {"Enabled": true, "PostbidCoefficient": 2, "ConsecutiveShowLimit": 3}, "useReserveAdChannel": true},
  "adUnits": {
    "banners": [{"type": "banner_default", "settings": {"AndroidId": "b1"}}],
    "inters": [{"type": "inter_first", "disableAutoLoad": true, "settings": {"AndroidId": "i1"}},
               {"type": "inter_default", "settings": {"AndroidId": "i2"}}],
    "rewards": [{"type": "reward_default", "settings": {"AndroidId": "r1", "Provider": 1}}]
  },
  "amazon": {"key": "k"}
})";

// A settings object without any import is usable: lists are empty and numbers have their defaults,
// but the main configuration part is null and has to be checked before use.
TEST(OndrelSettingsTest, WithoutImportsTheDocumentsHaveTheirDefaults) {
    OndrelSettings settings;
    const auto& config = settings.ConfigOf();
    EXPECT_EQ(config.config, nullptr);
    EXPECT_TRUE(config.adUnits.banners.empty() && config.adUnits.inters.empty() && config.adUnits.rewards.empty());
    // Unlike the configuration part, the audio unit has a settings object from the start.
    ASSERT_NE(config.adUnits.audio.settings, nullptr);
    EXPECT_EQ(config.adUnits.audio.settings->Channel, QX::Ads::AdChannel::Main);
    EXPECT_EQ(config.adUnits.audio.settings->Provider, QX::Ads::Providers::AdsProviderId::Unknown);
    const auto& early = settings.EarlyIntersOf();
    EXPECT_EQ(early.activationLevel, 10);
    EXPECT_EQ(early.priceFloorReductionMultiplier, 1.0);
    EXPECT_TRUE(early.stages.empty());
    const auto& audio = settings.AudioAdsOf();
    EXPECT_FALSE(audio.enabled);
    EXPECT_EQ(audio.startLevel, 5);
    EXPECT_EQ(audio.levelFrequency, 1);
    EXPECT_EQ(audio.cooldownSeconds, 120.0f);
    EXPECT_EQ(audio.afterInterstitialCooldownSeconds, 20.0f);
    EXPECT_EQ(audio.afterRewardedCooldownSeconds, 10.0f);
    EXPECT_EQ(audio.levelStartDelaySeconds, 20);
    EXPECT_EQ(audio.attemptIntervalSeconds, 10);
    // Without an asset the readers hand out the fallback documents, live.
    OndrelSettings::AudioAdsConfig().enabled = true;
    // The change made through the reader is visible here, which shows that it returns a reference
    // to the fallback and not a copy.
    EXPECT_TRUE(OndrelSettings::fallback.audioAds.enabled);
    // The fallback is static, so the change is undone for later tests.
    OndrelSettings::fallback = {};
}

TEST(OndrelSettingsTest, TheLatestPostbidDocumentWinsOverTheConfiguration) {
    OndrelSettings settings;
    settings.ImportBundle(TextBundle({{"ondrel_config", OndrelConfig}}));
    {
        const auto& config = settings.ConfigOf();
        ASSERT_NE(config.config, nullptr);
        ASSERT_NE(config.config->postbid, nullptr);
        // The authored default wrapper is applied too: merging runs on every read.
        EXPECT_FALSE(config.config->postbid->Enabled);
        // The document says 2 and the result is 1.0; likewise the show limit goes from 3 to 7.
        // Until a postbid document is imported, the wrapper's defaults replace what the
        // configuration says.
        EXPECT_EQ(config.config->postbid->PostbidCoefficient, 1.0);
        EXPECT_EQ(config.config->postbid->ConsecutiveShowLimit, 7);
        EXPECT_FALSE(config.config->postbid->DefaultRewardedPriceFloor);
        ASSERT_EQ(config.adUnits.inters.size(), 2u);
        EXPECT_EQ(config.adUnits.inters[0].type, "inter_first");
        EXPECT_TRUE(config.adUnits.inters[0].disableAutoLoad);
        EXPECT_EQ(config.adUnits.inters[0].settings->AndroidId, "i1");
        EXPECT_FALSE(config.adUnits.inters[1].disableAutoLoad);
        // The number 1 in the document is read as the enum value Applovin.
        EXPECT_EQ(config.adUnits.rewards[0].settings->Provider, QX::Ads::Providers::AdsProviderId::Applovin);
        EXPECT_EQ(config.amazon.key, "k");
    }
    // A bundle carrying only "postbid_config" changes the postbid part alone.
    settings.ImportBundle(TextBundle(
        {{"postbid_config",
          R"({"Enabled": true, "PostbidCoefficient": 3, "DefaultRewardedPriceFloor": {"hasValue": true, "value": 0.5},
              "DefaultInterstitialPriceFloor": {"hasValue": false, "value": 9}})"}},
        20));
    // The configuration is fetched again after the second import, so that the merge runs with the
    // new postbid document.
    const auto& config = settings.ConfigOf();
    EXPECT_TRUE(config.config->postbid->Enabled);
    EXPECT_EQ(config.config->postbid->PostbidCoefficient, 3.0);
    EXPECT_EQ(config.config->postbid->DefaultRewardedPriceFloor, 0.5);
    // The text gives a value of 9, but with hasValue false the number is ignored and the floor
    // stays empty.
    EXPECT_FALSE(config.config->postbid->DefaultInterstitialPriceFloor);
    // This flag and the units come from the first bundle, which shows that the second import did
    // not replace the whole document.
    EXPECT_TRUE(config.config->useReserveAdChannel);
    EXPECT_EQ(config.adUnits.inters.size(), 2u);
}

// Postbid values are merged into an existing configuration part. Where the document has none, none
// is created, so the pointer stays null even though the postbid text itself is valid.
TEST(OndrelSettingsTest, PostbidWithoutAConfigurationPartLeavesTheDocumentAlone) {
    OndrelSettings settings;
    settings.ImportBundle(TextBundle({{"ondrel_config", R"({"adUnits": {"banners": [{"type": "b"}]}})"},
                                      {"postbid_config", R"({"Enabled": true})"}}));
    const auto& config = settings.ConfigOf();
    EXPECT_EQ(config.config, nullptr);
    ASSERT_EQ(config.adUnits.banners.size(), 1u);
    EXPECT_EQ(config.adUnits.banners[0].type, "b");
}

TEST(OndrelSettingsTest, ADocumentThatDoesNotReadKeepsTheEarlierOne) {
    OndrelSettings settings;
    // Good documents go in first. Their values differ from the defaults (3 instead of 10 for the
    // level), so a reset would be noticed as well as an overwrite.
    settings.ImportBundle(TextBundle({{"early_inters_config", R"({"activationLevel": 3, "stages": [{"PriceFloor": 0.5, "MaxLevel": 4}]})"},
                                      {"audio_ads_config", R"({"enabled": true, "levelFrequency": 3})"}}));
    ASSERT_EQ(settings.EarlyIntersOf().activationLevel, 3);
    ASSERT_EQ(settings.EarlyIntersOf().stages.size(), 1u);
    EXPECT_EQ(settings.EarlyIntersOf().stages[0].MaxLevel, 4);
    EXPECT_TRUE(settings.AudioAdsOf().enabled);
    EXPECT_EQ(settings.AudioAdsOf().levelFrequency, 3);
    // Brackets nested 2000 deep check that extreme depth is rejected without bringing the reader
    // down.
    const std::string nested = std::string(2000, '[') + std::string(2000, ']');
    // The texts fail in different ways: broken syntax, a wrong value type, excessive depth and an
    // enum number that is not accepted. The last one has no early interstitial fields at all, and
    // the earlier level 3 still remains.
    for (const std::string& bad : {std::string("{bad"), std::string(R"({"activationLevel": "x"})"), nested,
                                   std::string(R"({"config": {"loadingStrategy": 99}})")}) {
        // The trace is cut to 40 characters because the nested text is 4000 long.
        SCOPED_TRACE(bad.substr(0, 40));
        settings.ImportBundle(TextBundle({{"early_inters_config", bad}, {"ondrel_config", bad}}, 30));
        EXPECT_EQ(settings.EarlyIntersOf().activationLevel, 3);
        EXPECT_EQ(settings.EarlyIntersOf().stages.size(), 1u);
        // No configuration was imported before, so the part has to stay null after each bad text;
        // a half-read document would show here.
        EXPECT_EQ(settings.ConfigOf().config, nullptr);
    }
}

TEST(OndrelRecordsTest, PostbidWrapperCopiesEveryFieldAndItsFloors) {
    PostbidConfigWrapper wrapper;
    // A null target is accepted and ignored, so a caller may pass on a missing postbid part
    // unchecked.
    wrapper.ApplyTo(nullptr);
    QX::Ads::Config::PostbidConfig target(true, 5, 1, 0.5f, 1, 1, 2.0, 3.0, 4);
    wrapper.ApplyTo(&target);
    // The wrapper overwrites the target completely, including values such as Enabled that were set
    // to true before.
    EXPECT_FALSE(target.Enabled);
    EXPECT_EQ(target.PostbidCoefficient, 1.0);
    EXPECT_EQ(target.ConsecutiveShowLimit, 7);
    EXPECT_EQ(target.ReductionPercentage, 0.1f);
    EXPECT_EQ(target.RewardedReductionLimit, 0.0001);
    EXPECT_EQ(target.InterstitialReductionLimit, 0.0001);
    EXPECT_EQ(target.DiscountThreshold, 1.0);
    EXPECT_FALSE(target.DefaultRewardedPriceFloor);
    EXPECT_FALSE(target.DefaultInterstitialPriceFloor);
    // The flag decides, not the number: 7.0 stored with false reads as empty, and with true as
    // 7.0.
    EXPECT_EQ((SerializableNullableDouble{false, 7.0}.Value()), std::nullopt);
    EXPECT_EQ((SerializableNullableDouble{true, 7.0}.Value()), 7.0);
}

TEST(OndrelRecordsTest, LevelNumbersBecomeProgress) {
    // Levels count from 1 and progress from 0, so level 12 gives 11. Zero and negative levels are
    // held at 0 and do not become negative progress.
    const std::pair<int, int> cases[] = {{-3, 0}, {0, 0}, {1, 0}, {2, 1}, {12, 11}};
    for (const auto& [level, progress] : cases) EXPECT_EQ(OndrelExtensions::ExtToOndrelProgress(level), progress) << level;
}

TEST(OndrelMediationTest, TheHookRegistersAForwarderOfTheTenCalls) {
    auto sdk = std::make_shared<Vantor::MediationNetworkFake>();
    // Installs the forwarder over a fake, so that each call can be compared with what arrives at
    // the network.
    OndrelMediation::Instance = std::make_shared<OndrelMediationAppLovin>(sdk);
    sdk->SetBannerLayout("b1", Vantor::Rect(1, 2, 320, 50));
    sdk->SetConsentDialogState("Applies");
    sdk->SetInitialized(false);
    // This reference belongs to the object installed above and is used only until Register()
    // replaces it further down.
    auto& m = *OndrelMediation::Instance;
    const Vantor::Rect layout = m.GetBannerLayout("b1");
    EXPECT_EQ(layout.width, 320.0f);
    EXPECT_EQ(layout.height, 50.0f);
    m.LoadBanner("b1");
    m.StartBannerAutoRefresh("b1");
    m.StopBannerAutoRefresh("b1");
    m.LoadInterstitial("i1");
    m.LoadRewardedAd("r1");
    m.SetVerboseLogging(true);
    m.ShowMediationDebugger();
    EXPECT_EQ(m.ConsentDialogState(), "Applies");
    EXPECT_FALSE(m.IsInitialized());
    using Call = Vantor::MediationNetworkFake::SdkCall;
    // The log keeps the order of the calls and their argument as text: true becomes "true", and a
    // call without an argument has an empty one. The set-up calls on the fake do not appear in it.
    const std::vector<Call> expected{{"GetBannerLayout", "b1"},   {"LoadBanner", "b1"},
                                     {"StartBannerAutoRefresh", "b1"}, {"StopBannerAutoRefresh", "b1"},
                                     {"LoadInterstitial", "i1"},  {"LoadRewardedAd", "r1"},
                                     {"SetVerboseLogging", "true"}, {"ShowMediationDebugger", ""},
                                     {"ConsentDialogState", ""},  {"IsInitialized", ""}};
    EXPECT_EQ(sdk->SdkCalls(), expected);

    // The hook replaces the earlier object with one over the MAX SDK.
    OndrelMediationAppLovin::Register();
    ASSERT_NE(OndrelMediation::Instance, nullptr);
    // The fake for MAX is shared, so its log is cleared first; otherwise earlier calls could mix
    // with the one being checked.
    Vantor::MediationNetworkFake::Max()->ClearSdkCalls();
    OndrelMediation::Instance->LoadBanner("x");
    EXPECT_EQ(Vantor::MediationNetworkFake::Max()->SdkCalls(), (std::vector<Call>{{"LoadBanner", "x"}}));
    Vantor::MediationNetworkFake::Max()->ClearSdkCalls();
    // The mediation object is static; clearing it keeps later tests from using the one installed
    // here.
    OndrelMediation::Instance = nullptr;
}

}  // namespace
