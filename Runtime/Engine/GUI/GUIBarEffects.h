#pragma once

#include <memory>

#include "Runtime/Engine/Effects/EffectParticleSystem.h"
#include "Runtime/Engine/GUI/GUIBar.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"

// Particle effects at the end of every change of its bar: the tick effect plays, the filling
// effect starts and stops emitting, the completion effect stops emitting.
class GUIBarEffects : public Quorvik::Engine::GUIBehaviour {
public:
    GUIBarEffects() = default;
    GUIBarEffects(const GUIBarEffects& other);
    ~GUIBarEffects() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIBarEffects>(*this); }

    Vantor::Ref<Quorvik::Engine::GUIBar> bar;
    Vantor::Ref<Quorvik::Engine::EffectParticleSystem> onTick;
    Vantor::Ref<Quorvik::Engine::EffectParticleSystem> onFilling;
    Vantor::Ref<Quorvik::Engine::EffectParticleSystem> onComplete;

    void OnEditorBeforeSerialize() override;

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

private:
    void BarUpdateValue();
    void StopAll();
    void Drop();

    Vantor::Ref<Quorvik::Engine::GUIBar> subscribed;
    Vantor::EventHandle valueHandle;
};
