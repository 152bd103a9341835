#pragma once

#include <cstdint>
#include <string>

namespace Quorvik::Engine {

// A fraction (1 is 100 %) with its division, clamping, wrapping and multiplier rules, in single precision.
struct PercentValue {
    enum class MultiType : int32_t { Value = 0, Positive = 1, Negative = 2, Buff = 3, Debuff = 4 };

    static constexpr float ZeroValue = 0.0f;
    static constexpr float OneValue = 1.0f;
    static constexpr float HundredValue = 100.0f;
    static const PercentValue Zero;
    static const PercentValue One;

    float value = 0.0f;

    PercentValue() = default;
    explicit PercentValue(float fraction) : value(fraction) {}
    PercentValue(float part, float max);  // part / max; 1 when max is zero or not a number

    static PercentValue New(float percent);
    static PercentValue New(double percent);
    static PercentValue New(float part, float max);
    static PercentValue New(int32_t part, int32_t max);
    static PercentValue New(int32_t percent);  // percent / 100
    static PercentValue Clamp(float part, float max);
    static PercentValue Repeat(float part, float max);

    bool IsZero() const;
    bool NonZero() const;
    bool IsOne() const;
    PercentValue ToInvert(float max) const;
    PercentValue ToClamp(float max) const;
    // The percentage rounded half to even. Not a number or out of the 32-bit range logs a
    // "Check logic" error and gives 0.
    int32_t ToInt() const;
    float ToFloat() const { return value; }
    explicit operator float() const { return value; }

    float MultiplierFloat(MultiType kind) const;
    float Multiply(float variable, MultiType kind) const;

    // Float ordering with not-a-number first and equal to itself.
    int32_t CompareTo(const PercentValue& other) const;
    bool Equals(const PercentValue& other) const;
    int32_t GetHashCode() const;
    std::string ToString() const;

    friend PercentValue operator+(PercentValue a, PercentValue b) { return PercentValue(a.value + b.value); }
    friend PercentValue operator/(PercentValue a, PercentValue b) { return PercentValue(a.value / b.value); }
    friend bool operator==(const PercentValue& a, const PercentValue& b) { return a.Equals(b); }
};

}  // namespace Quorvik::Engine
