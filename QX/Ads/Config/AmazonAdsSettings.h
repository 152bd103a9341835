#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "QX/Ads/Config/IAmazonAdsSettings.h"
#include "Vantor/Resources/Asset.h"

namespace QX::Ads::Config {

// The Amazon app and slot ids authored per platform; the Android build reads the android ones.
class AmazonAdsSettings : public Vantor::Asset, public IAmazonAdsSettings {
public:
    static constexpr const char* TypeName = "QX.Ads.Config.AmazonAdsSettings";
    static constexpr const char* ResourcePath = "Ondrel/AmazonAdsSettings";
    std::string androidAmazonAppId;
    std::string androidInterstitialSlotId;
    std::string androidRewardedSlotId;
    std::string androidBannerPhoneSlotId;
    std::string androidBannerTabletSlotId;
    std::string iosAmazonAppId;
    std::string iosInterstitialSlotId;
    std::string iosRewardedSlotId;
    std::string iosBannerPhoneSlotId;
    std::string iosBannerTabletSlotId;
    // How long one pre-bid may take before the first loads go on without it.
    float prebidTimeoutSeconds = 3.0f;

    const std::string& AmazonAppId() const override { return androidAmazonAppId; }
    const std::string& InterstitialSlotId() const override { return androidInterstitialSlotId; }
    const std::string& BannerPhoneSlotId() const override { return androidBannerPhoneSlotId; }
    const std::string& BannerTabletSlotId() const override { return androidBannerTabletSlotId; }
    const std::string& RewardedSlotId() const override { return androidRewardedSlotId; }

    // The asset type, registered once.
    static bool Register();
    static bool FromJson(const nlohmann::ordered_json& json, AmazonAdsSettings& out, std::string& error);
};

}  // namespace QX::Ads::Config
