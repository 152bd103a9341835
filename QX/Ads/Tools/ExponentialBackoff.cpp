#include "QX/Ads/Tools/ExponentialBackoff.h"

#include <algorithm>
#include <cmath>

#include "QX/Ads/AdsControllerConfig.h"

namespace QX::Ads::Tools {

float ExponentialBackoff::CalculateDelaySeconds() const {
    // The exponent is not capped: a huge count overflows to infinity and clamps to the maximum.
    float raw = std::pow(2.0f, static_cast<float>(failedAttempts) - 1.0f) * std::max(minDelay, 1.0f);
    if (raw < minDelay) return minDelay;
    if (raw > maxDelay) return maxDelay;
    return raw;
}

Quorvik::Engine::TimeSpan ExponentialBackoff::CalculateDelay() const {
    return AdsControllerConfig::Seconds(CalculateDelaySeconds());
}

}  // namespace QX::Ads::Tools
