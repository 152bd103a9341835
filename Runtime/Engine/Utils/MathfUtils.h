#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

namespace Quorvik::Engine {

// Integer and angle arithmetic with defined edge behaviour. 32-bit arithmetic wraps; division
// truncates toward zero.
class MathfUtils {
public:
    // An angle in 0..360: -90 gives 270, 450 gives 90, 360 gives 0, -360 gives 360.
    static float EulerAngle(float eulerAngle);
    static int32_t Clamp(int64_t value);
    static int32_t ClampExclusive(int32_t value, int32_t max);
    static int32_t ClampExclusive(int32_t value, int32_t min, int32_t max);
    // In 0..length-1 for a positive length; the value itself for length 0.
    static int32_t Repeat(int32_t value, int32_t length);
    static int64_t Min(int64_t a, int64_t b) { return a < b ? a : b; }
    static int64_t Max(int64_t a, int64_t b) { return a > b ? a : b; }
    // A comparison with NaN yields b.
    static double Min(double a, double b) { return a < b ? a : b; }
    static double Max(double a, double b) { return a > b ? a : b; }
    // value / max clamped to 0..1; max 0 gives 1.
    static float Percent(double value, double max);
    static float Percent(int32_t value, int32_t max);
    static float Divider(float value);
    static int32_t CustomHash(std::span<const int32_t> values);
    static int32_t CustomHash(std::initializer_list<int32_t> values) {
        return CustomHash(std::span<const int32_t>(values.begin(), values.size()));
    }
    static int32_t CustomHash(int32_t seed, int32_t factor, std::span<const int32_t> values);
};

}  // namespace Quorvik::Engine
