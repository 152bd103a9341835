#pragma once

#include <cstdint>
#include <memory>

#include "Runtime/Engine/Curves/AbstractCurve.h"

namespace Quorvik::Engine {

// An endless play: its value is the time inside the current period of the inner curve
// (seconds, capped at 1), running back down in odd periods with PingPong. The inner curve
// only gives the period.
class InfinityCurve : public AbstractCurve {
public:
    enum class Type : int32_t { Loop = 0, PingPong = 1 };

    Type type = Type::Loop;
    std::shared_ptr<AbstractCurve> curve;

    float Time(Direction direction) override;
    Frame Playback(Direction direction, PercentValue factor) override;
};

}  // namespace Quorvik::Engine
