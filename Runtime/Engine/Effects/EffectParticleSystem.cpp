/*
 * Drives a tree of particle systems as one effect: playback calls and queries go to the root
 * system, while looping, layer and emission are written to each listed system. OnEditorSerialize
 * collects the root and the lists that the other methods work from, so until it has filled them
 * those calls have nothing to act on. A clone starts with empty lists and collects its own in
 * Awake. Without a root, playback calls do nothing and queries return false or 0.
 */
#include "Runtime/Engine/Effects/EffectParticleSystem.h"

#include <algorithm>

#include "Runtime/Engine/Effects/System/EffectExtension.h"
#include "Runtime/Engine/Extensions/BehaviourExtension.h"
#include "Vantor/Core/SceneObject.h"

namespace Quorvik::Engine {

// The system references are left out on purpose, since those of the source belong to the source's
// tree; the copied flag makes Awake search for the new ones.
EffectParticleSystem::EffectParticleSystem(const EffectParticleSystem& other)
    : EffectSystemBehaviour(other),
      IEffectSystemParts(other),
      loop(other.loop),
      maxParticles(other.maxParticles),
      copied(true) {}

std::unique_ptr<Vantor::Component> EffectParticleSystem::Clone() const {
    return std::make_unique<EffectParticleSystem>(*this);
}

void EffectParticleSystem::Awake() {
    // Has to come before the loop settings below, which are written through the references that
    // this search fills. The flag is dropped so that the search runs once per copy.
    if (copied) {
        copied = false;
        OnEditorSerialize();
    }
    if (Vantor::ParticleSystem* root = rootSystem.get()) {
        root->main().loop = loop;
        root->main().playOnAwake = false;
    }
    for (const auto& entry : allSystems)
        if (Vantor::ParticleSystem* system = entry.get()) system->main().loop = loop;
    // Comes last so that an authored wake-up behaviour acts on systems that are already found and
    // configured.
    EffectExtension::ExtBehaviourAwake(this);
}

// Writes the layer to the component's own object and to the object of each listed system; the
// getter reads back the own object only.
void EffectParticleSystem::Layer(int32_t layer) {
    if (sceneObject() != nullptr) sceneObject()->SetLayer(layer);
    for (const auto& entry : allSystems)
        if (Vantor::ParticleSystem* system = entry.get()) system->sceneObject()->SetLayer(layer);
}

int32_t EffectParticleSystem::Layer() const { return sceneObject() != nullptr ? sceneObject()->layer() : 0; }

void EffectParticleSystem::Play() {
    if (auto* root = rootSystem.get()) root->Play(true);
}

// StopAndClear also removes the live particles; any other behaviour value only ends emission and
// lets them live out.
void EffectParticleSystem::Stop(EffectStopBehavior behavior) {
    if (auto* root = rootSystem.get())
        root->Stop(true, behavior == EffectStopBehavior::StopAndClear
                             ? Vantor::ParticleSystemStopBehavior::StopEmittingAndClear
                             : Vantor::ParticleSystemStopBehavior::StopEmitting);
}

void EffectParticleSystem::Pause() {
    if (auto* root = rootSystem.get()) root->Pause(true);
}

void EffectParticleSystem::Clear() {
    if (auto* root = rootSystem.get()) root->Clear(true);
}

bool EffectParticleSystem::IsAlive() {
    auto* root = rootSystem.get();
    return root != nullptr && root->IsAlive(true);
}

bool EffectParticleSystem::IsPlaying() {
    auto* root = rootSystem.get();
    return root != nullptr && root->isPlaying();
}

float EffectParticleSystem::Duration() {
    auto* root = rootSystem.get();
    return root != nullptr ? root->main().duration : 0.0f;
}

float EffectParticleSystem::Time() {
    auto* root = rootSystem.get();
    return root != nullptr ? root->time() : 0.0f;
}

// A system with distance emission is in both lists, so it has its emission flag switched and is
// also paused or played.
void EffectParticleSystem::EmitParts(bool isEmit) {
    for (const auto& entry : allSystems)
        if (Vantor::ParticleSystem* system = entry.get()) system->emission().enabled = isEmit;
    // Distance emitters would emit as soon as they move again; hold them still instead.
    for (const auto& entry : distanceSystems) {
        Vantor::ParticleSystem* system = entry.get();
        if (system == nullptr) continue;
        if (isEmit)
            system->Play(false);
        else
            system->Pause(false);
    }
}

// Only systems simulating in world space are moved by hand, by reading their particles, adding the
// shift and writing them back.
void EffectParticleSystem::ShiftParts(Vantor::Vector3 shift) {
    if (worldSystems.empty()) return;
    // One buffer serves all the systems because maxParticles is the largest cap among them: caps
    // of 100 and 500 give 500 entries. The lower bound of 0 keeps a negative count from turning
    // into a huge size_t.
    std::vector<Vantor::Particle> buffer(static_cast<size_t>(std::max(maxParticles, 0)));
    for (const auto& entry : worldSystems) {
        Vantor::ParticleSystem* system = entry.get();
        if (system == nullptr) continue;
        const int32_t n = system->GetParticles(buffer);
        for (int32_t i = 0; i < n; ++i) buffer[static_cast<size_t>(i)].position += shift;
        system->SetParticles(buffer, n);
    }
}

bool EffectParticleSystem::IsActive() const { return BehaviourExtension::ExtIsActiveAndEnabled(this); }

// Rebuilds everything from scratch, so it can be run again after the tree changes. With no system
// found, the lists end up empty and maxParticles is 0.
void EffectParticleSystem::OnEditorSerialize() {
    Vantor::ParticleSystem* root =
        sceneObject() != nullptr ? sceneObject()->GetComponentInChildren<Vantor::ParticleSystem>(true) : nullptr;
    rootSystem = root;
    allSystems.clear();
    if (root != nullptr) {
        root->main().playOnAwake = false;
        for (Vantor::ParticleSystem* system : root->sceneObject()->GetComponentsInChildren<Vantor::ParticleSystem>(true))
            allSystems.emplace_back(system);
    }
    worldSystems.clear();
    maxParticles = 0;
    // Needs the finished allSystems list; the cap is taken over all systems, not just the
    // world-space ones.
    for (const auto& entry : allSystems) {
        Vantor::ParticleSystem* system = entry.get();
        if (system->main().simulationSpace == Vantor::ParticleSystemSimulationSpace::World)
            worldSystems.push_back(entry);
        maxParticles = std::max(maxParticles, system->main().maxParticles);
    }
    distanceSystems.clear();
    for (const auto& entry : allSystems) {
        const auto& rate = entry.get()->emission().rateOverDistance;
        // A constant rate of 0 is left out and a constant of 2 is taken. Any other curve mode is
        // taken without looking at its values.
        if (rate.mode != Vantor::ParticleSystemCurveMode::Constant || rate.constant > 0.0f)
            distanceSystems.push_back(entry);
    }
}

}  // namespace Quorvik::Engine
