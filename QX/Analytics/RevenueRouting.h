#pragma once

#include "QX/Analytics/AdShowInfo.h"
#include "QX/Analytics/AffectedAnalytics.h"

namespace QX::Analytics {

class AnalyticsData;

// Whether a service receives an ad's revenue: the revenue event must name it, and a banner's
// revenue also needs it among the banner trackers.
class RevenueRouting {
public:
    static bool Reaches(const AnalyticsData& data, const AdShowInfo& info, AffectedAnalytics service);
};

}  // namespace QX::Analytics
