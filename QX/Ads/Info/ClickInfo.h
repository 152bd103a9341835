#pragma once

#include <string>

#include "QX/Ads/Ad.h"

namespace QX::Ads::Info {

// One click; the unit's Clicked event and the controller's AdClicked event pass the same object.
class ClickInfo {
public:
    ClickInfo() = default;

    ::QX::Ads::Ad Ad = ::QX::Ads::Ad::Banner;
    std::string Placement;
    std::string Network;
    std::string NetworkPlacementId;
    std::string AdReviewCreativeId;
    std::string Mediation;
};

}  // namespace QX::Ads::Info
