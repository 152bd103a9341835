#pragma once

#include <string>

#include "QX/Ads/AdChannel.h"

namespace QX::Ads {

class AdChannelExtensions {
public:
    // "main", "reserve", "postbid", "second_inter"; any other value (0 included) "unknown".
    static std::string ToLogString(AdChannel channel);
};

}  // namespace QX::Ads
