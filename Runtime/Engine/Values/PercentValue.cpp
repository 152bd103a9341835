/*
 * Does the arithmetic of a fraction kept in one float, where 1 is the whole. Operations that take
 * a maximum define a result for zero instead of dividing by it. Ordering and equality both treat
 * NaN as a value of its own, so they agree with each other.
 */
#include "Runtime/Engine/Values/PercentValue.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Runtime/Engine/Values/ValueHash.h"
#include "Runtime/Engine/Values/ValueLog.h"
#include "Runtime/Engine/Values/ValueText.h"

namespace Quorvik::Engine {

namespace {

constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

// Truncated remainder; the value itself for a zero divisor.
float Rem(float part, float max) { return max == 0.0f ? part : std::fmod(part, max); }

}  // namespace

const PercentValue PercentValue::Zero{0.0f};
const PercentValue PercentValue::One{1.0f};

PercentValue::PercentValue(float part, float max) {
    // Only max is checked; a NaN part still gives NaN.
    value = (max == 0.0f || std::isnan(max)) ? OneValue : part / max;
}

PercentValue PercentValue::New(float percent) { return PercentValue(percent); }
PercentValue PercentValue::New(double percent) { return PercentValue(static_cast<float>(percent)); }
PercentValue PercentValue::New(float part, float max) { return PercentValue(part, max); }
PercentValue PercentValue::New(int32_t part, int32_t max) {
    return PercentValue(static_cast<float>(part), static_cast<float>(max));
}
// The argument type decides the scale: New(50) gives 0.5, while New(50.0f) stores 50.
PercentValue PercentValue::New(int32_t percent) { return PercentValue(static_cast<float>(percent) / HundredValue); }

PercentValue PercentValue::Clamp(float part, float max) {
    if (max > 0.0f) {
        return PercentValue(std::clamp(part, 0.0f, max) / max);
    }
    if (max < 0.0f) {
        // std::clamp needs its lower bound first, so a negative max swaps the bounds: -3 of -10
        // gives 0.3, and a positive part gives zero.
        return PercentValue(std::clamp(part, max, 0.0f) / max);
    }
    return One;
}

// The remainder keeps the sign of part: 5 with max 4 gives 0.25, but -5 gives -0.25, not 0.75. An
// exact multiple gives 0, not 1.
PercentValue PercentValue::Repeat(float part, float max) {
    if (max > 0.0f) {
        return PercentValue(Rem(part, max) / max);
    }
    if (max < 0.0f) {
        return PercentValue(Rem(part, -max) / max);
    }
    return One;
}

// Negative fractions count as zero too, while NaN fails both this test and NonZero.
bool PercentValue::IsZero() const { return value <= Epsilon; }
bool PercentValue::NonZero() const { return value > Epsilon; }
bool PercentValue::IsOne() const { return value >= OneValue; }

PercentValue PercentValue::ToInvert(float max) const {
    return max == 0.0f ? One : PercentValue((max - value) / max);
}

PercentValue PercentValue::ToClamp(float max) const {
    if (max > 0.0f) {
        return PercentValue(std::clamp(value, 0.0f, max));
    }
    if (max < 0.0f) {
        return PercentValue(std::clamp(value, max, 0.0f));
    }
    // A zero or NaN max leaves the value unclamped, unlike Clamp, which gives One.
    return *this;
}

int32_t PercentValue::ToInt() const {
    // Under the default rounding mode 0.125 becomes 12.5 and then 12, while 0.375 becomes 37.5 and
    // then 38. Checking the range as double keeps both 32-bit limits exact before the cast.
    const double percent = std::nearbyint(static_cast<double>(value * HundredValue));
    if (std::isnan(percent) || percent < static_cast<double>(std::numeric_limits<int32_t>::min()) ||
        percent > static_cast<double>(std::numeric_limits<int32_t>::max())) {
        ValueLog::Error("PercentValue", "Check logic percent overflow:<" + ToString() + ">");
        return 0;
    }
    return static_cast<int32_t>(percent);
}

float PercentValue::MultiplierFloat(MultiType kind) const {
    switch (kind) {
        case MultiType::Value: return value;
        case MultiType::Positive: return std::max(value, 0.0f);
        case MultiType::Negative: return std::min(value, 0.0f);
        case MultiType::Buff: return 1.0f + std::max(value, 0.0f);
        // The divisor is -1 or below for any number, so it cannot reach zero: -1 gives 0.5, -3
        // gives 0.25, and a positive value gives 1.
        case MultiType::Debuff: return -1.0f / (std::min(value, 0.0f) - 1.0f);
    }
    // Reached only by a kind outside the enum's named values.
    return 0.0f;
}

float PercentValue::Multiply(float variable, MultiType kind) const { return MultiplierFloat(kind) * variable; }

int32_t PercentValue::CompareTo(const PercentValue& other) const {
    const bool nanSelf = std::isnan(value);
    const bool nanOther = std::isnan(other.value);
    // Plain < and > are false for NaN, which would tie it with every number and break sorting.
    if (nanSelf || nanOther) {
        return nanSelf == nanOther ? 0 : (nanSelf ? -1 : 1);
    }
    return value < other.value ? -1 : (value > other.value ? 1 : 0);
}

bool PercentValue::Equals(const PercentValue& other) const {
    return value == other.value || (std::isnan(value) && std::isnan(other.value));
}

int32_t PercentValue::GetHashCode() const { return ValueHash::Float(value); }

std::string PercentValue::ToString() const { return ValueText::Float(value); }

}  // namespace Quorvik::Engine
