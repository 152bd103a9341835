#pragma once

#include <cstdint>

#include "Runtime/Engine/Effects/System/IEffectSystem.h"

namespace Quorvik::Engine {

// What an effect does by itself when its component wakes, is enabled and is disabled.
// An implementer is always an IEffectSystem as well.
class IEffectSystemBehaviour {
public:
    enum class Behaviour : int32_t {
        None = 0,          // nothing
        Play = 1,          // Play()
        Stop = 2,          // Stop(StopEmitting)
        StopAndClear = 3,  // Stop(StopAndClear)
        Clear = 4,         // Clear()
    };

    virtual ~IEffectSystemBehaviour() = default;
    virtual Behaviour TypeAwake() const = 0;
    virtual Behaviour TypeEnable() const = 0;
    virtual Behaviour TypeDisable() const = 0;

    void BehaviourAwake() { BehaviourOn(TypeAwake()); }
    void BehaviourEnable() { BehaviourOn(TypeEnable()); }
    void BehaviourDisable() { BehaviourOn(TypeDisable()); }
    // Acts on this effect by the table above; a value outside it does nothing.
    void BehaviourOn(Behaviour behaviour);
};

}  // namespace Quorvik::Engine
