#pragma once

#include "Runtime/Engine/Effects/IEffectSystem.h"

namespace Quorvik::Engine {

// Null-safe helpers over effects: a missing effect is never an error.
class EffectExtension {
public:
    // 0 for a missing system.
    static float ExtDuration(IEffectSystem* system) { return system ? system->Duration() : 0.0f; }
    static float ExtTime(IEffectSystem* system) { return system ? system->Time() : 0.0f; }
};

}  // namespace Quorvik::Engine
