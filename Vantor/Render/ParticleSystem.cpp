/*
 * Runs particle systems: control calls set the playing, paused and emitting flags, and Simulate
 * advances the particles by a time step according to them. Play, Stop, Pause and Clear go through
 * Family, so one call can steer a whole subtree. Emitting says whether new particles come, while
 * playing lasts until the remaining ones have died too. Update passes the frame's time to
 * Simulate, which ages, moves and removes old particles before it emits new ones.
 */
#include "Vantor/Render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Frame/Time.h"

namespace Vantor {

// A system without a scene object has no children to search and answers with itself alone.
std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren || sceneObject() == nullptr) return {this};
    return sceneObject()->GetComponentsInChildren<ParticleSystem>(true);
}

std::vector<const ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
    std::vector<const ParticleSystem*> family;
    for (ParticleSystem* system : const_cast<ParticleSystem*>(this)->Family(withChildren)) family.push_back(system);
    return family;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        // Only a stopped system starts over. A paused one still counts as playing, so it resumes
        // with its clock and its fraction of a particle. Forgetting the last position keeps
        // movement made while stopped from emitting particles by distance.
        if (!system->playing) {
            system->playTime = 0.0f;
            system->pending = 0.0f;
            system->hasLast = false;
        }
        system->playing = true;
        system->paused = false;
        system->emitting = true;
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* system : Family(withChildren)) {
        system->emitting = false;
        system->paused = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
            system->particles.clear();
            system->playing = false;
        } else {
            // With particles left the system keeps playing without emitting, so Simulate can age
            // them until the last one dies.
            system->playing = !system->particles.empty();
        }
        if (!system->playing) system->playTime = 0.0f;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        if (system->playing) system->paused = true;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->particles.clear();
}

namespace {

// Any particle system on the object or below it (inactive ones too) with particles or emitting;
// walked in place, since effects ask every frame.
bool AliveAt(const SceneObject* object) {
    // Checks the object's own components first, then recurses into the children, and stops at the
    // first live system.
    for (std::size_t i = 0; i < object->componentCount(); ++i)
        if (const auto* system = dynamic_cast<const ParticleSystem*>(object->GetComponentAt(i));
            system != nullptr && (system->particleCount() > 0 || system->isEmitting()))
            return true;
    const Transform* at = object->transform();
    for (int32_t i = 0; at != nullptr && i < at->childCount(); ++i)
        if (AliveAt(at->GetChild(i)->sceneObject())) return true;
    return false;
}

}  // namespace

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!particles.empty() || isEmitting()) return true;
    if (!withChildren || sceneObject() == nullptr) return false;
    return AliveAt(sceneObject());
}

// Outside world space particles start at the origin instead of the emitter's position.
Vector3 ParticleSystem::EmitterPosition() const {
    Transform* at = transform();
    if (at == nullptr || mainModule.simulationSpace != ParticleSystemSimulationSpace::World) return Vector3();
    return at->position();
}

// Stops at maxParticles, dropping the rest of the request; a count of zero or less adds nothing.
void ParticleSystem::Emit(int32_t count) {
    for (int32_t i = 0; i < count && particleCount() < mainModule.maxParticles; ++i)
        particles.push_back(Particle{EmitterPosition(), mainModule.startSpeed, mainModule.startLifetime,
                                     mainModule.startLifetime});
}

// Copies as many particles as fit and returns that number, which can be passed to SetParticles
// after editing them.
int32_t ParticleSystem::GetParticles(std::span<Particle> buffer) const {
    const auto n = std::min(buffer.size(), particles.size());
    std::copy_n(particles.begin(), n, buffer.begin());
    return static_cast<int32_t>(n);
}

// Replaces all particles, so those beyond count are lost. A negative count acts as 0, and a count
// above the buffer's size is cut to it.
void ParticleSystem::SetParticles(std::span<const Particle> buffer, int32_t count) {
    const auto n = std::min(buffer.size(), static_cast<std::size_t>(std::max(count, 0)));
    particles.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
}

void ParticleSystem::Start() {
    if (mainModule.playOnAwake) Play(false);
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Simulate(float delta) {
    if (!playing || paused) return;
    for (auto& particle : particles) {
        particle.remainingLifetime -= delta;
        particle.position += particle.velocity * delta;
    }
    // Removal comes before emission, so a particle made in this step is neither aged nor moved
    // until the next one.
    std::erase_if(particles, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });

    Transform* at = transform();
    const Vector3 now = at != nullptr ? at->position() : Vector3();
    // The first step after a start has no earlier position and counts as no distance. The position
    // is recorded even when not emitting, so a later step measures its own movement alone.
    const float travelled = hasLast ? Vector3::Distance(now, lastPosition) : 0.0f;
    lastPosition = now;
    hasLast = true;
    if (emitting) {
        if (emissionModule.enabled) {
            const auto rate = [](const MinMaxCurve& curve) {
                return curve.mode == ParticleSystemCurveMode::Constant ? std::max(curve.constant, 0.0f) : 0.0f;
            };
            // Fractions carry over between steps: a rate of 10 over 0.25 seconds gives 2.5, so 2
            // are emitted and 0.5 stays; the next such step reaches 3.0 and emits 3. The whole
            // part is spent even if maxParticles blocks it.
            pending += rate(emissionModule.rateOverTime) * delta + rate(emissionModule.rateOverDistance) * travelled;
            const auto whole = static_cast<int32_t>(std::floor(pending));
            pending -= static_cast<float>(whole);
            Emit(whole);
        }
        playTime += delta;
        if (playTime >= mainModule.duration) {
            // A loop keeps the overshoot, so 5.25 with a duration of 5 goes on at 0.25. A duration
            // of zero must not reach fmod, which would give NaN, so it ends emission like a run
            // that does not loop.
            if (mainModule.loop && mainModule.duration > 0.0f) {
                playTime = std::fmod(playTime, mainModule.duration);
            } else {
                playTime = mainModule.duration;
                emitting = false;
            }
        }
    }
    // Checked last, so a system that has just stopped emitting with no particles left ends in this
    // same step.
    if (!emitting && particles.empty()) {
        playing = false;
        playTime = 0.0f;
    }
}

}  // namespace Vantor
