#pragma once

#include <string>

namespace QX::Ads::Config {

// The Amazon pre-bid identifiers of the platform the build targets.
class IAmazonAdsSettings {
public:
    virtual ~IAmazonAdsSettings() = default;
    virtual const std::string& AmazonAppId() const = 0;
    virtual const std::string& InterstitialSlotId() const = 0;
    virtual const std::string& BannerPhoneSlotId() const = 0;
    virtual const std::string& BannerTabletSlotId() const = 0;
    virtual const std::string& RewardedSlotId() const = 0;
};

}  // namespace QX::Ads::Config
