/*
 * Reads the settings asset from JSON and turns its unit ids into what the ad code uses. FromJson
 * fills the authored fields through a field table, then copies the ids of the running platform
 * into the run-time fields. GetAdUnits works from the authored ids of both platforms, so it does
 * not depend on that copy.
 */
#include "QX/Ads/AppLovin/ApplovinStaticAdsSettings.h"

#include <algorithm>

#include "QX/Utilities/ConfigJson.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Resources/AssetFieldTable.h"

namespace QX::Ads::Providers {

// The run-time ids are copies, so a later change to an authored id shows up in them only after
// another call. On "Android", for example, InterstitialAdUnitIdValue becomes
// androidInterstitialAdUnitId; any other platform name selects the ios field.
void ApplovinStaticAdsSettings::ResetPlatformDefaultValues() {
    const bool android = Vantor::Device::Profile().platform == "Android";
    InterstitialAdUnitIdValue = android ? androidInterstitialAdUnitId : iosInterstitialAdUnitId;
    InterstitialReserveAdUnitId = android ? androidInterstitialReserveAdUnitId : iosInterstitialReserveAdUnitId;
    InterstitialSecondAdUnitId = android ? androidInterstitialSecondAdUnitId : iosInterstitialSecondAdUnitId;
    RewardedAdUnitIdValue = android ? androidRewardedAdUnitId : iosRewardedAdUnitId;
    RewardedReserveAdUnitId = android ? androidRewardedReserveAdUnitId : iosRewardedReserveAdUnitId;
    BannerAdUnitIdValue = android ? androidBannerAdUnitId : iosBannerAdUnitId;
}

// Builds a new config on each call, so changing one result does not affect another.
std::shared_ptr<Config::AdUnitsConfig> ApplovinStaticAdsSettings::GetAdUnits() const {
    using Config::AdUnitSettings;
    auto unit = [](const char* name, const std::string& ios, const std::string& android, AdChannel channel, bool main) {
        auto settings = std::make_shared<AdUnitSettings>(name, ios, android, channel, AdsProviderId::Applovin);
        // A main unit has retry and back-to-back loading switched on and locked against overrides.
        // Reserve and second units start with both off, but their retry and retry delay may be
        // overridden.
        settings->AutoRetry = main;
        settings->CanOverrideAutoRetry = !main;
        settings->ForceBackToBackLoading = main;
        settings->CanOverrideRetryDelay = !main;
        return settings;
    };
    auto config = std::make_shared<Config::AdUnitsConfig>();
    config->Interstitials = {
        unit(INTER_MAIN_UNIT_NAME, iosInterstitialAdUnitId, androidInterstitialAdUnitId, AdChannel::Main, true),
        unit(INTER_RESERVE_UNIT_NAME, iosInterstitialReserveAdUnitId, androidInterstitialReserveAdUnitId, AdChannel::Reserve, false),
        unit(INTER_SECOND_UNIT_NAME, iosInterstitialSecondAdUnitId, androidInterstitialSecondAdUnitId, AdChannel::SecondInter, false)};
    config->RewardedAds = {
        unit(REW_MAIN_UNIT_NAME, iosRewardedAdUnitId, androidRewardedAdUnitId, AdChannel::Main, true),
        unit(REW_RESERVE_UNIT_NAME, iosRewardedReserveAdUnitId, androidRewardedReserveAdUnitId, AdChannel::Reserve, false)};
    // Built without the helper above, so the banner keeps the default retry flags of
    // AdUnitSettings. It is also outside the filter below and stays in the config even when its id
    // is invalid.
    config->Banner = std::make_shared<AdUnitSettings>(BANNER_UNIT_NAME, iosBannerAdUnitId, androidBannerAdUnitId,
                                                      AdChannel::Main, AdsProviderId::Applovin);
    // Drops units whose id is not valid, so an asset that leaves out, say, the reserve ids gives a
    // shorter list. The order of the remaining units is kept.
    for (auto* list : {&config->Interstitials, &config->RewardedAds})
        list->erase(std::remove_if(list->begin(), list->end(),
                                   [](const auto& s) { return !Config::AdUnitsConfig::IsValidAdUnitId(s->Id()); }),
                    list->end());
    return config;
}

bool ApplovinStaticAdsSettings::FromJson(const nlohmann::ordered_json& json, ApplovinStaticAdsSettings& out,
                                         std::string& error) {
    using S = ApplovinStaticAdsSettings;
    // Built on the first call and shared by later ones; the language makes this initialisation
    // thread-safe.
    static const auto table = [] {
        Vantor::AssetFieldTable<S> t;
        t.Field("sdkKey", &S::sdkKey);
        // The first entry spells out std::pair so that the list's type can be deduced from it; the
        // braced entries after it convert to that type. This works because all these members are
        // strings, so a field of another type needs its own Field call, as below.
        for (auto [name, member] : {std::pair{"iosBannerAdUnitId", &S::iosBannerAdUnitId},
                                    {"iosInterstitialAdUnitId", &S::iosInterstitialAdUnitId},
                                    {"iosRewardedAdUnitId", &S::iosRewardedAdUnitId},
                                    {"iosInterstitialReserveAdUnitId", &S::iosInterstitialReserveAdUnitId},
                                    {"iosRewardedReserveAdUnitId", &S::iosRewardedReserveAdUnitId},
                                    {"iosInterstitialSecondAdUnitId", &S::iosInterstitialSecondAdUnitId},
                                    {"androidBannerAdUnitId", &S::androidBannerAdUnitId},
                                    {"androidInterstitialAdUnitId", &S::androidInterstitialAdUnitId},
                                    {"androidRewardedAdUnitId", &S::androidRewardedAdUnitId},
                                    {"androidInterstitialReserveAdUnitId", &S::androidInterstitialReserveAdUnitId},
                                    {"androidRewardedReserveAdUnitId", &S::androidRewardedReserveAdUnitId},
                                    {"androidInterstitialSecondAdUnitId", &S::androidInterstitialSecondAdUnitId}})
            t.Field(name, member);
        t.Field("startAdsMuted", &S::startAdsMuted);
        t.Field("adReviewCreativeIdTimeout", &S::adReviewCreativeIdTimeout);
        return t;
    }();
    if (!table.Read(json, out, error)) return false;
    // Must follow the read, since it copies the authored ids just loaded. After a failed read the
    // run-time ids are not refreshed.
    out.ResetPlatformDefaultValues();
    return true;
}

bool ApplovinStaticAdsSettings::Register() { return Utilities::ConfigJson::RegisterAsset<ApplovinStaticAdsSettings>(TypeName); }

}  // namespace QX::Ads::Providers
