/*
 * Emits pooled particles over a timed period and moves them until they land. Awake builds the
 * pool; after Play, each Append pops at most one particle, advances the period, moves the live
 * particles and returns finished ones to the pool. Update calls Append with the frame's delta
 * unless the owner drives it. The four callback slots are filled after Play and dropped by Stop,
 * which Append also calls once emission has ended and the live list is empty.
 */
#include "Runtime/Engine/Effects/EffectTransformsSystem.h"

#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Effects/System/EffectExtension.h"
#include "Runtime/Engine/Extensions/BehaviourExtension.h"
#include "Runtime/Engine/Extensions/SceneObjectExtension.h"
#include "Runtime/Engine/Pools/PoolExtension.h"
#include "Runtime/Engine/Utils/RandomUtils.h"
#include "Runtime/Engine/Values/ConvertUtils.h"
#include "Vantor/Core/SceneObject.h"

namespace Quorvik::Engine {

void EffectTransformsSystem::Awake() {
    // The pool must exist before the awake behaviour runs, since that behaviour may act on this
    // effect. Without a template the pool stays unset.
    if (auto* particle = template_.get()) pool = PoolReferTemplate::Create(particle, root.get(), 0);
    EffectExtension::ExtBehaviourAwake(this);
}

void EffectTransformsSystem::Update() {
    if (ignoreFrameUpdate) return;
    Append(useUnscaledTime ? DateGlobal::UnscaledDeltaTime() : DateGlobal::DeltaTime());
}

void EffectTransformsSystem::Layer(int32_t layer) {
    if (sceneObject() != nullptr) sceneObject()->SetLayer(layer);
    if (PoolReferTemplate* own = pool.get()) SceneObjectExtension::ExtSetLayerRecursively(own->sceneObject(), layer);
}

int32_t EffectTransformsSystem::Layer() const { return sceneObject() != nullptr ? sceneObject()->layer() : 0; }

bool EffectTransformsSystem::IsActive() const { return BehaviourExtension::ExtIsActiveAndEnabled(this); }

// Resets the clocks but leaves live particles and callbacks alone. Emission at 0 makes the next
// Append emit at once.
void EffectTransformsSystem::Play() {
    duration = 0.0f;
    emission = 0.0f;
    isPlaying = true;
    emitInterval = 1.0f / emissionRate;
}

void EffectTransformsSystem::Play(int32_t emitRate) {
    // With durationTime 0.35, emitRate 7 gives 0.05 seconds between particles; emitRate 0 falls
    // back to emissionRate, where 5 gives 0.2.
    const float interval = emitRate >= 1 ? durationTime / static_cast<float>(emitRate) : 1.0f / emissionRate;
    Play();
    // Set after Play(), which overwrites emitInterval with the default rate.
    emitInterval = interval;
}

void EffectTransformsSystem::Stop(EffectStopBehavior behavior) {
    isPlaying = false;
    duration = 0.0f;
    emission = 0.0f;
    // Pending callbacks are dropped without being called, so particles still in flight land
    // silently.
    playCallback = nullptr;
    aliveCallback = nullptr;
    particleCallbackBegin = nullptr;
    particleCallbackEnd = nullptr;
    if (behavior == EffectStopBehavior::StopAndClear) Clear();
}

void EffectTransformsSystem::Clear() {
    // The list is emptied before any particle is pushed, so code run by OnParticlePush already
    // sees no live particles.
    const auto flying = std::exchange(aliveParticles, {});
    for (size_t i = flying.size(); i-- > 0;) PushParticle(flying[i].get());
}

Vantor::Vector3 EffectTransformsSystem::PointPathBegin() {
    if (!cachedPointBegin) cachedPointBegin = transformBegin.get() != nullptr ? transformBegin->position() : Vantor::Vector3();
    return *cachedPointBegin;
}

Vantor::Vector3 EffectTransformsSystem::PointPathFinish() {
    if (!cachedPointFinish)
        cachedPointFinish = transformFinish.get() != nullptr ? transformFinish->position() : Vantor::Vector3();
    return *cachedPointFinish;
}

float EffectTransformsSystem::NextStart() const {
    // Picks a delay on a grid of delayRandomStep above emitDelayMin. A range of 0 to 0.5 with step
    // 0.25 gives n = 2; equal limits give n = 0 and exactly emitDelayMin.
    const int32_t n = ConvertUtils::ToIntCeil((emitDelayMax - emitDelayMin) / delayRandomStep, true);
    const int32_t k = n > 0 ? RandomUtils::Range(0, n) : 0;
    return emitDelayMin + delayRandomStep * static_cast<float>(k);
}

void EffectTransformsSystem::Append(float delta) {
    // Callbacks may destroy this component, so self is tested after them before members are
    // touched again.
    Vantor::Ref<EffectTransformsSystem> self(this);
    if (isPlaying) {
        // With interval 0.2, period 0.35 and delta 0.1, particles leave on calls 1 and 3 and call
        // 4 ends the period. At the threshold emission waits, then resumes on the first call that
        // finds room.
        if (emission <= 0.0f && AliveCount() < particlesThreshold) {
            if (EffectTransformsParticle* particle = PopParticle()) {
                aliveParticles.emplace_back(particle);
                if (particleCallbackBegin) particleCallbackBegin();
                if (!self) return;
                const Vantor::Vector3 begin = PointPathBegin();
                const Vantor::Vector3 finish = PointPathFinish();
                // The end callback is looked up on landing, not at takeoff, so one registered
                // during the flight still counts.
                particle->Forward(begin, finish, NextStart(), [self] {
                    if (EffectTransformsSystem* system = self.get())
                        if (Action end = system->particleCallbackEnd) end();
                });
            } else if (template_.get() != nullptr) {
                if (auto* log = Dev::Log()) log->Warning(*this, "Check logic, pool gave no particle");
            }
            emission = emitInterval;
        }
        duration += delta;
        emission -= delta;
        if (duration >= durationTime) {
            isPlaying = false;
            // Called through a copy, because the action made by CallbackPlay may empty the slot
            // while it runs.
            if (Action callback = playCallback) callback();
            if (!self) return;
            if (loop) {
                duration = 0.0f;
                isPlaying = true;
            }
        }
    }
    if (!aliveParticles.empty()) {
        // Walks backwards so that erasing an entry does not shift those still to be visited.
        for (size_t i = aliveParticles.size(); i-- > 0;) {
            if (i >= aliveParticles.size()) continue;  // a callback cleared the list
            EffectTransformsParticle* particle = aliveParticles[i].get();
            if (particle != nullptr && particle->IsPlaying()) {
                particle->UpdateParticle(delta);
                if (!self) return;
            } else {
                aliveParticles.erase(aliveParticles.begin() + static_cast<std::ptrdiff_t>(i));
                PushParticle(particle);
            }
        }
    }
    // A looping effect sets isPlaying again above, so it gets here only after Stop.
    if (aliveParticles.empty() && !isPlaying) {
        if (Action callback = aliveCallback) callback();
        if (!self) return;
        Stop(EffectStopBehavior::StopEmitting);
    }
}

void EffectTransformsSystem::CallbackPlay(Action callback) {
    if (!isPlaying) {
        if (callback) callback();
        return;
    }
    playCallback = [this, callback = std::move(callback)] {
        const Action keep = callback;  // clearing the slot drops this action
        // When looping, the slot is kept and the callback runs at the end of each period.
        if (!loop) playCallback = nullptr;
        if (keep) keep();
    };
}

void EffectTransformsSystem::CallbackAlive(Action callback) {
    if (!isPlaying && !IsAlive()) {
        if (callback) callback();
        return;
    }
    aliveCallback = [this, callback = std::move(callback)] {
        const Action keep = callback;
        aliveCallback = nullptr;
        if (keep) keep();
    };
}

void EffectTransformsSystem::CallbackParticleBegin(Action callback) {
    // Only isPlaying matters here, as no particle takes off once emission ends;
    // CallbackParticleEnd also checks for particles still to land.
    if (!isPlaying) {
        if (callback) callback();
        return;
    }
    particleCallbackBegin = std::move(callback);
}

void EffectTransformsSystem::CallbackParticleEnd(Action callback) {
    if (!isPlaying && !IsAlive()) {
        if (callback) callback();
        return;
    }
    particleCallbackEnd = std::move(callback);
}

EffectTransformsParticle* EffectTransformsSystem::PopParticle() {
    EffectTransformsParticle* particle = nullptr;
    if (!PoolExtension::ExtPop(pool.get(), particle) || particle == nullptr) return nullptr;
    particle->sceneObject()->SetActive(true);
    OnParticlePop(particle);
    return particle;
}

void EffectTransformsSystem::PushParticle(EffectTransformsParticle* item) {
    if (!Vantor::Object::IsAlive(item)) return;
    // The hook runs before the reset, so it sees the rotation and scale the flight left; the reset
    // keeps them from the next flight.
    OnParticlePush(item);
    item->LocalRotation(Vantor::Quaternion::identity);
    item->LocalScale(Vantor::Vector3::one);
    PoolExtension::ExtPush(pool.get(), item);
}

}  // namespace Quorvik::Engine
