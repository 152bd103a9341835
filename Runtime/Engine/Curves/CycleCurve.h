#pragma once

#include <cstdint>
#include <memory>

#include "Runtime/Engine/Curves/AbstractCurve.h"

namespace Quorvik::Engine {

// Plays its inner curve `cycles` times over one play. The count and the cycle length live in
// the asset, so every player of it shares them; each Time call starts the count over.
class CycleCurve : public AbstractCurve {
public:
    int32_t cycles = 1;
    std::shared_ptr<AbstractCurve> curve;
    int32_t cyclesPass = 0;
    float cycleTime = 0.0f;  // 0 until the first Time call

    // Fewer than one cycle plays as one.
    float Time(Direction direction) override;
    void Lerp(const Frame& frame, Vantor::Component* target) override;

private:
    int32_t Cycles() const;
};

}  // namespace Quorvik::Engine
