/*
 * Maps the factor of a play as long as the largest float to a value that repeats with the inner
 * curve's period.
 */
#include "Runtime/Engine/Curves/InfinityCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quorvik::Engine {

float InfinityCurve::Time(Direction) { return std::numeric_limits<float>::max(); }

AbstractCurve::Frame InfinityCurve::Playback(Direction direction, PercentValue factor) {
    Frame frame = AbstractCurve::Playback(direction, factor);
    const float elapsed = std::numeric_limits<float>::max() * frame.factor.value;
    // A missing or zero-length inner curve gets the smallest positive period, since fmod by zero
    // gives NaN.
    const float period =
        std::max(curve ? curve->Time(direction) : 0.0f, std::numeric_limits<float>::denorm_min());
    // With a period of 2, an elapsed 2.25 gives 0.25; PingPong sees 2.25 / 2 = 1.125, an odd
    // period, and returns 0.75.
    float value = std::clamp(std::fmod(elapsed, period), 0.0f, 1.0f);
    if (type == Type::PingPong && std::fmod(elapsed / period, 2.0f) > 1.0f) value = 1.0f - value;
    frame.value = PercentValue(value);
    return frame;
}

}  // namespace Quorvik::Engine
