/*
 * Formats the waterfall fields as one line of name=value pairs for text output, passing the
 * optional texts through OrNull.
 */
#include "QX/Analytics/WaterfallInfo.h"

namespace QX::Analytics {

std::string WaterfallInfo::ToString() const {
    return "waterfallName=" + OrNull(Name) + ", waterfallTestName=" + OrNull(TestName) + ", " +
           "waterfallLatency=" + std::to_string(Latency) + ", waterfallNetworkName=" + OrNull(NetworkName) + ", " +
           "waterfallNetworkLatency=" + std::to_string(NetworkLatency) + " ";
}

}  // namespace QX::Analytics
