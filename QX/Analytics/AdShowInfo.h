#pragma once

#include <optional>
#include <string>
#include <vector>

#include "QX/Analytics/AnalyticParameter.h"
#include "QX/Analytics/AnalyticText.h"

namespace QX::Analytics {

// A shown ad as the trackers report its revenue.
struct AdShowInfo {
    double Revenue = 0.0;  // in Currency units
    Text Currency;
    Text Placement;
    Text AdFormat;
    Text Network;
    Text NetworkPlacementId;
    Text AdReviewCreativeId;
    std::optional<std::vector<AnalyticParameter>> AdditionalParameters;
    Text AdUnitIdentifier;
    Text Mediation;

    std::string ToString() const;
};

}  // namespace QX::Analytics
