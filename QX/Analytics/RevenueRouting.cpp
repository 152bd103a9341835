/*
 * Decides from the event's service flags, the ad format and the banner flags whether a service
 * gets the revenue.
 */
#include "QX/Analytics/RevenueRouting.h"

#include <algorithm>
#include <cctype>

#include "QX/Analytics/AnalyticsData.h"

namespace QX::Analytics {

bool RevenueRouting::Reaches(const AnalyticsData& data, const AdShowInfo& info, AffectedAnalytics service) {
    if (!HasFlag(data.EventMonetizationAdRevenue().affectedAnalytics, service)) return false;
    const std::string format = info.AdFormat.value_or("");
    // "Banner" and "BANNER" match; the size test keeps std::equal within the literal. A missing
    // format counts as no banner.
    const bool banner = format.size() == 6 && std::equal(format.begin(), format.end(), "banner", [](char a, char b) {
                            return std::tolower(static_cast<unsigned char>(a)) == b;
                        });
    return !banner || HasFlag(data.BannerMonetizationTrackers(), service);
}

}  // namespace QX::Analytics
