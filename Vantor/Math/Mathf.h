/*
 * Stateless float and integer helpers: thin wrappers over the standard maths functions, plus
 * clamping, interpolation, angle, power-of-two and smoothing routines built on them. Clamp and
 * Repeat carry most of the range handling: the angle functions wrap a difference through Repeat
 * and then take the short way round. SmoothDamp is the one function that updates an argument, the
 * velocity its caller keeps between steps.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Vantor {

// Single-precision helpers with the engine's semantics (banker's rounding, Sign(0) = 1, ...).
class Mathf {
public:
    static constexpr float PI = 3.14159274f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // The smallest positive float (a denormal), about 1.4e-45.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Abs(float f) { return std::fabs(f); }
    static int32_t Abs(int32_t v) { return v < 0 ? -v : v; }
    // When either argument is NaN the comparison fails and b is returned; Max behaves the same
    // way.
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
    static int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float p) { return std::exp(p); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Halves round to the even neighbour.
    static float Round(float f) { return std::nearbyint(f); }
    // Floors before the cast, since a cast alone truncates towards zero: -1.5 gives -2, not -1.
    static int32_t FloorToInt(float f) { return static_cast<int32_t>(std::floor(f)); }
    static int32_t CeilToInt(float f) { return static_cast<int32_t>(std::ceil(f)); }
    // 0.5 gives 0, while 1.5 and 2.5 both give 2, under the default floating-point rounding mode.
    static int32_t RoundToInt(float f) { return static_cast<int32_t>(std::nearbyint(f)); }

    static float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static int32_t Clamp(int32_t value, int32_t min, int32_t max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Works for descending ranges too: from 20 to 10, the value 15 gives -5 / -10 = 0.5. Equal
    // ends give 0 instead of dividing by zero.
    static float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    // Takes the short way round and does not wrap the result: 350 to 10 at t = 0.5 has delta 20
    // and gives 360.
    static float LerpAngle(float a, float b, float t) {
        float delta = Repeat(b - a, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return a + delta * Clamp01(t);
    }
    // Never steps past the target; a negative maxDelta moves away from it.
    static float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        // Aims at current + delta, not target, so the step crosses the wrap: from 350 towards 10
        // by 5 gives 355.
        return MoveTowards(current, current + delta, maxDelta);
    }
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        // The cubic 3t^2 - 2t^3 is flat at both ends; t = 0.25 becomes 0.15625.
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    static bool Approximately(float a, float b) {
        // The tolerance is relative, a millionth of the larger magnitude. The Epsilon term keeps
        // it above zero, without which the strict comparison would find 0 and 0 different.
        return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }
    // t wrapped into [0, length).
    static float Repeat(float t, float length) {
        // floor makes negative input wrap upwards: -30 with length 360 gives 330. The clamp
        // catches rounding that lands just outside the range.
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        // Rises to length and falls back: with length 3, t = 4 gives 3 - |4 - 3| = 2.
        return length - Abs(t - length);
    }
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        // Leaves the result between -180 and 180: 10 to 350 wraps to 340 and becomes -20.
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    // value & (value - 1) clears the lowest set bit, so a power of two leaves 0: 8 & 7 = 0, but 12
    // & 11 = 8.
    static bool IsPowerOfTwo(int32_t value) { return value > 0 && (value & (value - 1)) == 0; }
    static int32_t NextPowerOfTwo(int32_t value) {
        if (value <= 1) return 1;
        // Subtracting 1 first lets a power of two map to itself. The shifts then fill every bit
        // below the highest: 9 becomes 8, then 15, and returns 16.
        uint32_t v = static_cast<uint32_t>(value - 1);
        v |= v >> 1; v |= v >> 2; v |= v >> 4; v |= v >> 8; v |= v >> 16;
        return static_cast<int32_t>(v + 1);
    }
    static int32_t ClosestPowerOfTwo(int32_t value) {
        if (value <= 1) return 1;
        int32_t next = NextPowerOfTwo(value);
        int32_t prev = next >> 1;
        // A tie goes up: 6 lies 2 from both 4 and 8 and gives 8, while 5 gives 4.
        return (value - prev) < (next - value) ? prev : next;
    }
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
        // Keeps omega finite when smoothTime is zero or negative.
        smoothTime = Max(0.0001f, smoothTime);
        float omega = 2.0f / smoothTime;
        float x = omega * deltaTime;
        // A rational approximation of exp(-x), the decay of a critically damped spring.
        float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        float change = current - target;
        float original = target;
        float maxChange = maxSpeed * smoothTime;
        // Limits speed by shortening the distance to cover; target then moves to match, which is
        // why original keeps the real goal.
        change = Clamp(change, -maxChange, maxChange);
        target = current - change;
        float temp = (currentVelocity + omega * change) * deltaTime;
        currentVelocity = (currentVelocity - omega * temp) * e;
        float result = target + (change + temp) * e;
        // True when the step reached or passed the goal from either side, so the result snaps to
        // it instead of oscillating.
        if ((original - current > 0.0f) == (result > original)) {
            result = original;
            currentVelocity = 0.0f;  // at the target; also no 0/0 for a zero step
        }
        return result;
    }
};

}  // namespace Vantor
