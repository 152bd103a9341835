#pragma once

#include <string>

#include "QX/Ads/AdFailureReason.h"

namespace QX::Ads {

class AdFailureReasonExtensions {
public:
    // The snake-case log name; any other value its decimal number.
    static std::string ToLogString(AdFailureReason reason);
};

}  // namespace QX::Ads
