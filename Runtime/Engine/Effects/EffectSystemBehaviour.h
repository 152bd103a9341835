#pragma once

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Effects/System/IEffectSystem.h"
#include "Runtime/Engine/Effects/System/IEffectSystemBehaviour.h"

namespace Quorvik::Engine {

// The common part of the effect components that act by themselves: the three authored
// behaviours (each component its own defaults), run when it is enabled and disabled; the
// component runs the wake-up one at the end of its own wake-up.
class EffectSystemBehaviour : public GameBehaviour, public IEffectSystem, public IEffectSystemBehaviour {
public:
    using Behaviour = IEffectSystemBehaviour::Behaviour;

    Behaviour onAwake;
    Behaviour onEnable;
    Behaviour onDisable;

    Behaviour TypeAwake() const override { return onAwake; }
    Behaviour TypeEnable() const override { return onEnable; }
    Behaviour TypeDisable() const override { return onDisable; }

protected:
    EffectSystemBehaviour(Behaviour awake, Behaviour enable, Behaviour disable)
        : onAwake(awake), onEnable(enable), onDisable(disable) {}
    EffectSystemBehaviour(const EffectSystemBehaviour& other)
        : GameBehaviour(other),
          IEffectSystem(other),
          IEffectSystemBehaviour(other),
          onAwake(other.onAwake),
          onEnable(other.onEnable),
          onDisable(other.onDisable) {}

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quorvik::Engine
