#pragma once

#include "Runtime/Engine/Curves/AbstractCurve.h"

namespace Quorvik::Engine {

// A straight play of one time; its value is the factor, clamped.
class LinearCurve : public AbstractCurve {
public:
    float time = 1.0f;

    float Time(Direction direction) override;
    Frame Playback(Direction direction, PercentValue factor) override;
};

}  // namespace Quorvik::Engine
