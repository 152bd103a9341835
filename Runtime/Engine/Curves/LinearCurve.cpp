/*
 * Reports the authored time for both directions and keeps the value of the base playback within 0
 * to 1.
 */
#include "Runtime/Engine/Curves/LinearCurve.h"

#include <algorithm>

namespace Quorvik::Engine {

float LinearCurve::Time(Direction) { return time; }

AbstractCurve::Frame LinearCurve::Playback(Direction direction, PercentValue factor) {
    Frame frame = AbstractCurve::Playback(direction, factor);
    frame.value = PercentValue(std::clamp(frame.value.value, 0.0f, 1.0f));
    return frame;
}

}  // namespace Quorvik::Engine
