#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Runtime/Engine/Curves/AbstractCurve.h"

namespace Quorvik::Engine {

// Plays all its children at once over the longest child's time (measured once, on first use);
// every child takes the same frame, so a shorter child is stretched.
class SpawnCurve : public AbstractCurve {
public:
    std::vector<std::shared_ptr<AbstractCurve>> curves;
    std::optional<float> cachedTime;

    float Time(Direction direction) override;
    void Lerp(const Frame& frame, Vantor::Component* target) override;
};

}  // namespace Quorvik::Engine
