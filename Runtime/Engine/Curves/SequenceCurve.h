#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Runtime/Engine/Curves/AbstractCurve.h"

namespace Quorvik::Engine {

// Plays its children one after another, each over its own time slot. The slots are measured
// once, on first use, and kept whatever the direction or later changes of the list.
class SequenceCurve : public AbstractCurve {
public:
    std::vector<std::shared_ptr<AbstractCurve>> curves;
    std::optional<float> cachedTime;
    std::vector<float> cachedBeginTimes;
    std::vector<float> cachedEndTimes;
    std::vector<float> cachedDurationTimes;

    float Time(Direction direction) override;
    // Children beyond the measured slots are skipped.
    void Lerp(const Frame& frame, Vantor::Component* target) override;
};

}  // namespace Quorvik::Engine
