/*
 * Watches a particle system's particle count and raises an event when it rises from zero. A
 * coroutine waits for the first particle, raises the event and sets waitLoop; Update then waits
 * for a looping system to run empty and arms the coroutine again.
 */
#include "Runtime/Engine/Components/ParticleSystemEvents.h"

#include "Vantor/Frame/WaitUntil.h"

namespace Quorvik::Engine {

void ParticleSystemEvents::Awake() { system = GetComponent<Vantor::ParticleSystem>(); }

void ParticleSystemEvents::OnEnable() {
    waitLoop = false;
    Arm();
}

void ParticleSystemEvents::Arm() {
    // Stops an earlier wait first, so one particle start cannot raise the event twice.
    StopAllCoroutines();
    if (system.get() == nullptr) return;
    StartCoroutine(WaitEmitting());
}

Vantor::Routine ParticleSystemEvents::WaitEmitting() {
    Vantor::Ref<Vantor::ParticleSystem> watched = system;
    // If the system is gone the condition stays false, so no event is raised.
    Vantor::WaitUntil emitting([watched] {
        Vantor::ParticleSystem* particles = watched.get();
        return particles != nullptr && particles->particleCount() > 0;
    });
    co_await emitting;
    OnBeginEmitting.Raise();
    waitLoop = true;
}

void ParticleSystemEvents::Update() {
    Vantor::ParticleSystem* particles = system.get();
    // Without waitLoop, a system still waiting for its first particle would be armed again on
    // every update.
    if (particles != nullptr && particles->main().loop && waitLoop && particles->particleCount() == 0) {
        waitLoop = false;
        Arm();
    }
}

void ParticleSystemEvents::OnDisable() {
    waitLoop = false;
    StopAllCoroutines();
}

}  // namespace Quorvik::Engine
