#pragma once

#include <memory>

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIEffectParticleSystem.h"
#include "Runtime/Engine/GUI/GUITextWatch.h"
#include "Vantor/Core/Ref.h"

namespace Quorvik::Engine {

// Plays a canvas particle effect each time its target text really changes. While disabled the
// effect's emission is held off.
class GUITextEffect : public GUIBehaviour {
public:
    GUITextEffect() = default;
    GUITextEffect(const GUITextEffect& other) : GUIBehaviour(other), target(other.target), effect(other.effect) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUITextEffect>(*this); }

    Vantor::Ref<GUIBehaviour> target;
    Vantor::Ref<GUIEffectParticleSystem> effect;

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

private:
    GUITextWatch watch;
};

}  // namespace Quorvik::Engine
