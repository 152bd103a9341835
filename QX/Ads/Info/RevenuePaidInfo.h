#pragma once

#include <string>

#include "QX/Ads/Ad.h"
#include "QX/Ads/Info/RevenueWaterfallInfo.h"

namespace QX::Ads::Info {

// One paid impression; adapters fill the fields one by one.
struct RevenuePaidInfo {
    ::QX::Ads::Ad Ad = ::QX::Ads::Ad::Banner;
    double Revenue = 0.0;  // in Currency
    std::string Currency;
    std::string Placement;
    std::string Network;
    std::string AdUnitIdentifier;
    RevenueWaterfallInfo WaterfallInfo;
    std::string Mediation;
    std::string AdReviewCreativeId;
    std::string NetworkPlacementId;
};

}  // namespace QX::Ads::Info
