#include "Runtime/Engine/Curves/CycleCurve.h"

#include <algorithm>

namespace Quorvik::Engine {

int32_t CycleCurve::Cycles() const { return std::max(cycles, 1); }

float CycleCurve::Time(Direction direction) {
    cyclesPass = 0;
    cycleTime = 1.0f / static_cast<float>(Cycles());
    return curve ? curve->Time(direction) * static_cast<float>(Cycles()) : 0.0f;
}

void CycleCurve::Lerp(const Frame& frame, Vantor::Component* target) {
    AbstractCurve::Lerp(frame, target);
    // A sample can come before any Time call (Begin, End or Sample on a new player).
    const float length = cycleTime > 0.0f ? cycleTime : 1.0f / static_cast<float>(Cycles());
    const float local = frame.factor.value - length * static_cast<float>(cyclesPass);
    const float value = local / length;
    if (local >= length) ++cyclesPass;
    if (curve) curve->Lerp(Frame{frame.direction, frame.factor, PercentValue(value)}, target);
}

}  // namespace Quorvik::Engine
