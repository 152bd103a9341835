#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "QX/Ads/AppLovin/IApplovinAdsSettings.h"
#include "QX/Ads/Config/AdUnitsConfig.h"
#include "Vantor/Resources/Asset.h"

namespace QX::Ads::Providers {

// The MAX settings asset: the SDK key and the unit ids of both platforms, authored; the ids of
// the running platform are filled when the asset loads.
class ApplovinStaticAdsSettings : public Vantor::Asset, public IApplovinAdsSettings {
public:
    static constexpr const char* TypeName = "QX.Ads.ApplovinStaticAdsSettings";
    static constexpr const char* ResourcePath = "Ondrel/ApplovinStaticAdsSettings";
    static constexpr const char* INTER_MAIN_UNIT_NAME = "inter_main";
    static constexpr const char* INTER_RESERVE_UNIT_NAME = "inter_reserve";
    static constexpr const char* INTER_SECOND_UNIT_NAME = "inter_second";
    static constexpr const char* REW_MAIN_UNIT_NAME = "rew_main";
    static constexpr const char* REW_RESERVE_UNIT_NAME = "rew_reserve";
    static constexpr const char* BANNER_UNIT_NAME = "banner";

    std::string sdkKey;
    std::string iosBannerAdUnitId, iosInterstitialAdUnitId, iosRewardedAdUnitId, iosInterstitialReserveAdUnitId,
        iosRewardedReserveAdUnitId, iosInterstitialSecondAdUnitId;
    std::string androidBannerAdUnitId, androidInterstitialAdUnitId, androidRewardedAdUnitId,
        androidInterstitialReserveAdUnitId, androidRewardedReserveAdUnitId, androidInterstitialSecondAdUnitId;
    bool startAdsMuted = true;
    float adReviewCreativeIdTimeout = -1.0f;

    // Run-time ids of the running platform.
    std::string InterstitialAdUnitIdValue, InterstitialReserveAdUnitId, InterstitialSecondAdUnitId, RewardedAdUnitIdValue,
        RewardedReserveAdUnitId, BannerAdUnitIdValue;

    const std::string& SdkKey() const override { return sdkKey; }
    bool StartAdsMuted() const override { return startAdsMuted; }
    float AdReviewCreativeIdTimeout() const override { return adReviewCreativeIdTimeout; }
    const std::string& InterstitialAdUnitId() const override { return InterstitialAdUnitIdValue; }
    const std::string& RewardedAdUnitId() const override { return RewardedAdUnitIdValue; }
    const std::string& BannerAdUnitId() const override { return BannerAdUnitIdValue; }
    virtual bool NotifyBannerAdRevenue() const { return false; }

    // The run-time ids take the android fields on Android, else the ios ones.
    void ResetPlatformDefaultValues();
    // The MAX units of the authored ids (invalid interstitial and rewarded ids left out).
    std::shared_ptr<Config::AdUnitsConfig> GetAdUnits() const;

    static bool FromJson(const nlohmann::ordered_json& json, ApplovinStaticAdsSettings& out, std::string& error);
    // The asset type, registered once.
    static bool Register();
};

}  // namespace QX::Ads::Providers
