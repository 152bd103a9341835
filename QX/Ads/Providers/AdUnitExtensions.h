#pragma once

#include <string>

#include "QX/Ads/Providers/IAdUnit.h"

namespace QX::Ads::Providers {

class AdUnitExtensions {
public:
    // "unit={id} ({name})", then ", network={n}" and ", revenue={r} {currency}" when loaded.
    static std::string GetLogDetails(const IAdUnit& adUnit);
};

}  // namespace QX::Ads::Providers
