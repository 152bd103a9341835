#pragma once

#include <cstdint>
#include <string>

#include "QX/Analytics/AnalyticText.h"
#include "QX/Analytics/WaterfallInfo.h"

namespace QX::Analytics {

// An ad that was not shown.
struct AdFailInfo {
    Text Placement;
    int32_t CountInRow = 0;  // failures in a row
    Text Reason;
    int32_t ErrorCode = 0;
    Text AdFormat;
    Text Network;
    Analytics::WaterfallInfo WaterfallInfo;
    Text AdUnitName;
    Text GameMode;
    Text Mediation;

    std::string ToString() const;
};

}  // namespace QX::Analytics
