#include "Runtime/Engine/Curves/UniversalCurve.h"

#include <algorithm>

namespace Quorvik::Engine {

float UniversalCurve::Time(Direction direction) {
    switch (type) {
        case Type::OneTime:
        case Type::OneTimeAndOneCurve:
        case Type::OneTimeAndTwoCurve:
            return forwardTime;
        case Type::TwoTime:
        case Type::TwoTimeAndOneCurve:
        case Type::TwoTimeAndTwoCurve:
            return direction == Direction::Forward ? forwardTime : backwardTime;
        case Type::OneCurve:
        case Type::TwoCurve:
            return 0.0f;
    }
    // A type outside the list plays like OneTime, as its frame is the linear base one.
    return forwardTime;
}

AbstractCurve::Frame UniversalCurve::Playback(Direction direction, PercentValue factor) {
    Frame frame = AbstractCurve::Playback(direction, factor);
    switch (type) {
        case Type::OneTime:
        case Type::TwoTime:
            frame.value = PercentValue(std::clamp(factor.value, 0.0f, 1.0f));
            break;
        case Type::OneTimeAndOneCurve:
        case Type::TwoTimeAndOneCurve:
        case Type::OneCurve:
            frame.value = PercentValue(forwardCurve.Evaluate(frame.factor.value));
            break;
        case Type::OneTimeAndTwoCurve:
        case Type::TwoTimeAndTwoCurve:
        case Type::TwoCurve:
            // Backward runs the backward shape over its own progress, 0 at its start.
            frame.value = PercentValue(direction == Direction::Forward ? forwardCurve.Evaluate(frame.factor.value)
                                                                       : backwardCurve.Evaluate(1.0f - frame.factor.value));
            break;
    }
    return frame;
}

}  // namespace Quorvik::Engine
