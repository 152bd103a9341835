/*
 * Renders the waterfall data as one line of key=value pairs for logs; both latencies are printed
 * even when they are 0.
 */
#include "QX/Ads/Info/RevenueWaterfallInfo.h"

#include "QX/Ads/Tools/AdsDebug.h"

namespace QX::Ads::Info {

std::string RevenueWaterfallInfo::ToString() const {
    using Tools::AdsDebug;
    return "waterfallName=" + AdsDebug::OrNull(Name) + ", waterfallTestName=" + AdsDebug::OrNull(TestName) +
           ", waterfallLatency=" + std::to_string(Latency) + ", waterfallNetworkName=" + AdsDebug::OrNull(NetworkName) +
           ", waterfallNetworkLatency=" + std::to_string(NetworkLatency) + " ";
}

}  // namespace QX::Ads::Info
