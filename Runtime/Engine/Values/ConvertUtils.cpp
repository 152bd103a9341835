/*
 * Rounds floats up to integers, with saturation in place of undefined casts.
 */
#include "Runtime/Engine/Values/ConvertUtils.h"

#include <cmath>
#include <limits>

namespace Quorvik::Engine {

namespace {

// Float to int32 without undefined behaviour: NaN is 0, out-of-range values saturate.
int32_t SaturatingInt(float value) {
    if (std::isnan(value)) return 0;
    // 2^31 is exact as a float; INT32_MAX is not.
    if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (value < -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace

int32_t ConvertUtils::ToIntCeil(float value, bool checkHundredths) {
    if (!checkHundredths) return SaturatingInt(std::ceil(value));
    const float scaled = value * 1000.0f;
    const int32_t t = SaturatingInt(scaled);
    // -1.5 becomes -1500: quotient -1, remainder -500, nothing added, result -1.
    return t / 1000 + (t % 1000 > 10 ? 1 : 0);
}

}  // namespace Quorvik::Engine
