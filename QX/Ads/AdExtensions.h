#pragma once

#include <string>

#include "QX/Ads/Ad.h"

namespace QX::Ads {

class AdExtensions {
public:
    // "banner", "interstitial", "rewarded", "audio", "app_open"; any other value "unknown".
    static std::string ToLogString(Ad ad);
};

}  // namespace QX::Ads
