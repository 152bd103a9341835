#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Runtime/Engine/Effects/EffectTransformsParticle.h"
#include "Runtime/Engine/Effects/EffectSystemBehaviour.h"
#include "Runtime/Engine/Effects/System/IEffectSystem.h"
#include "Runtime/Engine/Effects/System/IEffectSystemBehaviour.h"
#include "Runtime/Engine/Pools/PoolReferTemplate.h"
#include "Vantor/Core/Ref.h"

namespace Quorvik::Engine {

// Flies pooled copies of a template particle from a start point to an end point, one after
// another, telling the caller when each leaves and lands, when emission ends and when the last
// one has landed. Register callbacks after Play: one made while nothing plays or flies runs
// at once.
class EffectTransformsSystem : public EffectSystemBehaviour {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.EffectTransformsSystem";
    using Action = std::function<void()>;

    EffectTransformsSystem() : EffectSystemBehaviour(Behaviour::None, Behaviour::StopAndClear, Behaviour::StopAndClear) {}

    Vantor::Ref<EffectTransformsParticle> template_;
    Vantor::Ref<Vantor::Transform> root;
    bool loop = false;
    bool ignoreFrameUpdate = false;
    bool useUnscaledTime = false;
    float emitDelayMin = 0.0f;
    float emitDelayMax = 0.0f;
    float delayRandomStep = 0.01f;
    int32_t particlesThreshold = 100;
    float durationTime = 0.35f;
    float emissionRate = 5.0f;
    Vantor::Ref<Vantor::Transform> transformBegin;
    Vantor::Ref<Vantor::Transform> transformFinish;
    bool isPlaying = false;
    float duration = 0.0f;
    float emission = 0.0f;
    float emitInterval = 0.0f;
    std::optional<Vantor::Vector3> cachedPointBegin;
    std::optional<Vantor::Vector3> cachedPointFinish;
    Action playCallback;
    Action aliveCallback;
    Action particleCallbackBegin;
    Action particleCallbackEnd;
    Vantor::Ref<PoolReferTemplate> pool;
    std::vector<Vantor::Ref<EffectTransformsParticle>> aliveParticles;

    void Layer(int32_t layer) override;
    void Play() override;
    // emitRate particles over the period (at least 1), else the rate per second.
    void Play(int32_t emitRate);
    void Stop(EffectStopBehavior behavior) override;
    void Pause() override { Stop(EffectStopBehavior::StopEmitting); }
    void Clear() override;
    bool IsAlive() override { return !aliveParticles.empty(); }
    bool IsPlaying() override { return isPlaying; }
    // Seconds elapsed in the emission period.
    float Duration() override { return duration; }
    // The configured period.
    float Time() override { return durationTime; }
    virtual int32_t Layer() const;
    bool IsActive() const;
    int32_t AliveCount() const { return static_cast<int32_t>(aliveParticles.size()); }

    // Read once, then cached: later moves of the transforms are not followed.
    Vantor::Vector3 PointPathBegin();
    void PointPathBegin(Vantor::Vector3 world) { cachedPointBegin = world; }
    Vantor::Vector3 PointPathFinish();
    void PointPathFinish(Vantor::Vector3 world) { cachedPointFinish = world; }

    // Advances the effect by delta seconds.
    void Append(float delta);
    void CallbackPlay(Action callback);
    void CallbackAlive(Action callback);
    void CallbackParticleBegin(Action callback);
    void CallbackParticleEnd(Action callback);
    EffectTransformsParticle* PopParticle();
    void PushParticle(EffectTransformsParticle* item);

protected:
    virtual void OnParticlePop(EffectTransformsParticle* /*particle*/) {}
    virtual void OnParticlePush(EffectTransformsParticle* /*particle*/) {}
    void Awake() override;
    void Update() override;

private:
    float NextStart() const;
};

}  // namespace Quorvik::Engine
