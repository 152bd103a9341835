#include "Runtime/Engine/Curves/SpawnCurve.h"

#include <algorithm>

namespace Quorvik::Engine {

float SpawnCurve::Time(Direction direction) {
    if (cachedTime) return *cachedTime;
    float longest = 0.0f;
    for (const auto& child : curves)
        if (child) longest = std::max(longest, child->Time(direction));
    cachedTime = longest;
    return longest;
}

void SpawnCurve::Lerp(const Frame& frame, Vantor::Component* target) {
    AbstractCurve::Lerp(frame, target);
    Time(frame.direction);
    for (const auto& child : curves)
        if (child) child->Lerp(frame, target);
}

}  // namespace Quorvik::Engine
