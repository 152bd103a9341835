#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Runtime/Engine/Effects/EffectSystemBehaviour.h"
#include "Runtime/Engine/Effects/System/IEffectSystem.h"
#include "Runtime/Engine/Effects/System/IEffectSystemBehaviour.h"
#include "Runtime/Engine/Effects/System/IEffectSystemParts.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Render/ParticleSystem.h"

namespace Quorvik::Engine {

// A hierarchy of the engine's particle systems (a root and its children) as one effect, with
// emission switching and a world-space shift of the live particles.
class EffectParticleSystem : public EffectSystemBehaviour, public IEffectSystemParts {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.EffectParticleSystem";

    EffectParticleSystem() : EffectSystemBehaviour(Behaviour::StopAndClear, Behaviour::None, Behaviour::None) {}
    // A copy finds the systems of its own tree again when it wakes.
    EffectParticleSystem(const EffectParticleSystem& other);
    std::unique_ptr<Vantor::Component> Clone() const override;

    bool loop = false;
    // Filled by the authoring step.
    Vantor::Ref<Vantor::ParticleSystem> rootSystem;
    std::vector<Vantor::Ref<Vantor::ParticleSystem>> allSystems;
    std::vector<Vantor::Ref<Vantor::ParticleSystem>> worldSystems;
    std::vector<Vantor::Ref<Vantor::ParticleSystem>> distanceSystems;
    int32_t maxParticles = 0;

    void Layer(int32_t layer) override;
    void Play() override;
    void Stop(EffectStopBehavior behavior) override;
    void Pause() override;
    void Clear() override;
    bool IsAlive() override;
    bool IsPlaying() override;
    float Duration() override;
    float Time() override;
    void EmitParts(bool isEmit) override;
    void ShiftParts(Vantor::Vector3 shift) override;
    virtual int32_t Layer() const;
    // The authoring step: finds the root and every system below it and sorts them.
    virtual void OnEditorSerialize();

    // Enabled and its object active in the hierarchy.
    bool IsActive() const;

protected:
    void Awake() override;

private:
    bool copied = false;
};

}  // namespace Quorvik::Engine
