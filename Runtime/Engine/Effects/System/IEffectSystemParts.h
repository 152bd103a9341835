#pragma once

#include "Vantor/Math/Vector3.h"

namespace Quorvik::Engine {

// The optional extension of an effect whose parts can be held back and moved.
class IEffectSystemParts {
public:
    virtual ~IEffectSystemParts() = default;
    // Switches emission of new parts on or off.
    virtual void EmitParts(bool isEmit) = 0;
    // Moves every live part in world space (the world under the effect moved).
    virtual void ShiftParts(Vantor::Vector3 shift) = 0;
};

}  // namespace Quorvik::Engine
