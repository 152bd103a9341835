#pragma once

#include <string>

namespace QX::Ads::Providers {

// What the MAX adapter reads of its settings asset.
class IApplovinAdsSettings {
public:
    virtual ~IApplovinAdsSettings() = default;
    virtual const std::string& SdkKey() const = 0;
    virtual bool StartAdsMuted() const = 0;
    // Seconds a revenue or click report waits for the review creative id; 0 or less: no wait.
    virtual float AdReviewCreativeIdTimeout() const = 0;
    virtual const std::string& InterstitialAdUnitId() const = 0;
    virtual const std::string& RewardedAdUnitId() const = 0;
    virtual const std::string& BannerAdUnitId() const = 0;
};

}  // namespace QX::Ads::Providers
