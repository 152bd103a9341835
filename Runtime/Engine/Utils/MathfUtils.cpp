/*
 * Angle, clamping, ratio and hash helpers. The integer ones do their sums through unsigned values,
 * so overflow wraps instead of being undefined.
 */
#include "Runtime/Engine/Utils/MathfUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quorvik::Engine {
namespace {

// Two's-complement wrapping without signed overflow.
int32_t Wrap(uint32_t value) { return static_cast<int32_t>(value); }
int32_t Add(int32_t a, int32_t b) { return Wrap(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
int32_t Mul(int32_t a, int32_t b) { return Wrap(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }
// The lowest int32 value % -1 overflows, and a remainder by -1 is 0 anyway. A zero b must be
// excluded by the caller, as Repeat does.
int32_t Rem(int32_t a, int32_t b) { return b == -1 ? 0 : a % b; }

}  // namespace

float MathfUtils::EulerAngle(float eulerAngle) {
    float magnitude = std::fabs(eulerAngle);
    float a = magnitude - std::floor(magnitude / 360.0f) * 360.0f;
    a = std::clamp(a, 0.0f, 360.0f);
    return eulerAngle >= 0.0f ? a : 360.0f - a;
}

int32_t MathfUtils::Clamp(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                     std::numeric_limits<int32_t>::max()));
}

int32_t MathfUtils::ClampExclusive(int32_t value, int32_t max) { return ClampExclusive(value, 0, max); }

int32_t MathfUtils::ClampExclusive(int32_t value, int32_t min, int32_t max) {
    // The lower bound is applied last and so wins in an empty range: value 5 with min 0 and max 0
    // becomes -1 here, then 0.
    int32_t result = std::min(value, Add(max, -1));
    return std::max(result, min);
}

int32_t MathfUtils::Repeat(int32_t value, int32_t length) {
    if (length == 0) return value;
    // The first remainder can be negative, so length is added before the second: -1 with length 5
    // goes -1, 4, 4, and 7 goes 2, 7, 2.
    return Rem(Add(Rem(value, length), length), length);
}

float MathfUtils::Percent(double value, double max) {
    if (max == 0.0) return 1.0f;
    constexpr double tiny = std::numeric_limits<double>::denorm_min();
    if (max > 0.0)
        max = std::max(max, tiny);
    else if (max < 0.0)
        max = std::min(max, -tiny);
    return static_cast<float>(std::clamp(value / max, 0.0, 1.0));
}

float MathfUtils::Percent(int32_t value, int32_t max) {
    if (max == 0) return 1.0f;
    return static_cast<float>(std::clamp(static_cast<double>(value) / static_cast<double>(max), 0.0, 1.0));
}

float MathfUtils::Divider(float value) { return value == 0.0f ? 0.0f : 1.0f / value; }

int32_t MathfUtils::CustomHash(std::span<const int32_t> values) { return CustomHash(1234, 42, values); }

int32_t MathfUtils::CustomHash(int32_t seed, int32_t factor, std::span<const int32_t> values) {
    int32_t h = seed;
    // The order of values matters: {1, 2} gives 1234 * 42 + 1 = 51829, then 51829 * 42 + 2 =
    // 2176820.
    for (int32_t value : values) h = Add(Mul(h, factor), value);
    return h;
}

}  // namespace Quorvik::Engine
