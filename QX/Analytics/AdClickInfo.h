#pragma once

#include <string>

#include "QX/Analytics/AnalyticText.h"

namespace QX::Analytics {

// A click on an ad.
struct AdClickInfo {
    Text AdFormat;
    Text Network;
    Text Placement;
    Text NetworkPlacementId;
    Text AdReviewCreativeId;

    std::string ToString() const;
};

}  // namespace QX::Analytics
