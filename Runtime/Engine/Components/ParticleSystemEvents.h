#pragma once

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Frame/Routine.h"
#include "Vantor/Render/ParticleSystem.h"

namespace Quorvik::Engine {

// Raises OnBeginEmitting when the particle system on its object shows its first particle
// after being enabled, and, for a looping system, again after each moment it ran dry. On an
// object without a particle system it arms nothing.
class ParticleSystemEvents : public Vantor::Cloneable<ParticleSystemEvents, Vantor::Behaviour> {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.ParticleSystemEvents";

    ParticleSystemEvents() = default;
    ParticleSystemEvents(const ParticleSystemEvents& other) : Cloneable(other) {}

    Vantor::Event<> OnBeginEmitting;
    Vantor::Ref<Vantor::ParticleSystem> system;
    bool waitLoop = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Arm();
    Vantor::Routine WaitEmitting();
};

}  // namespace Quorvik::Engine
