#pragma once

#include <cstdint>
#include <string>

#include "QX/Analytics/AnalyticText.h"

namespace QX::Analytics {

// The mediation waterfall behind a failed show.
struct WaterfallInfo {
    Text Name;
    Text TestName;
    int64_t Latency = 0;
    Text NetworkName;
    int64_t NetworkLatency = 0;

    // Every field zero or null.
    bool IsEmpty() const { return !Name && !TestName && Latency == 0 && !NetworkName && NetworkLatency == 0; }
    std::string ToString() const;
};

}  // namespace QX::Analytics
