#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/Object.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Math/Vector3.h"

namespace Vantor {

class Transform;

enum class ParticleSystemStopBehavior : int32_t { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemSimulationSpace : int32_t { Local = 0, World = 1, Custom = 2 };
enum class ParticleSystemCurveMode : int32_t { Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3 };

// A rate or size given as a constant (the only form this model evaluates) or a curve mode.
struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constant = 0.0f;
};

// One live particle: its position in the system's simulation space and its life left.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float remainingLifetime = 0.0f;
    float startLifetime = 0.0f;
};

// A retained particle emitter. Each frame while playing (and not paused) it advances its
// time, emits by time and by the distance its object travelled while emission is on, moves
// and ages its particles. A non-looping system stops emitting at the end of its duration and
// stops playing once its last particle died. Commands take `withChildren` for every particle
// system below it (inactive ones too).
class ParticleSystem : public Cloneable<ParticleSystem, Behaviour> {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        bool playOnAwake = true;
        float startLifetime = 5.0f;
        Vector3 startSpeed;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        // The space of a Custom simulation; none simulates nowhere.
        Ref<Transform> customSimulationSpace;
        int32_t maxParticles = 1000;
    };
    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime{ParticleSystemCurveMode::Constant, 10.0f};
        MinMaxCurve rateOverDistance{ParticleSystemCurveMode::Constant, 0.0f};
    };

    struct TrailModule {
        bool enabled = false;
    };

    MainModule& main() { return mainModule; }
    TrailModule& trails() { return trailModule; }
    const TrailModule& trails() const { return trailModule; }
    const MainModule& main() const { return mainModule; }
    EmissionModule& emission() { return emissionModule; }
    const EmissionModule& emission() const { return emissionModule; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Particles left, or still emitting.
    bool IsAlive(bool withChildren = true) const;
    // Emits count particles at once (the maximum still holds).
    void Emit(int32_t count);

    bool isPlaying() const { return playing && !paused; }
    bool isPaused() const { return paused; }
    bool isStopped() const { return !playing && !paused; }
    bool isEmitting() const { return playing && emitting; }
    float time() const { return playTime; }
    int32_t particleCount() const { return static_cast<int32_t>(particles.size()); }

    // Copies up to buffer.size() live particles; returns how many.
    int32_t GetParticles(std::span<Particle> buffer) const;
    // The live particles, read in place.
    std::span<const Particle> LiveParticles() const { return particles; }
    // Replaces the live particles by the first count of the buffer.
    void SetParticles(std::span<const Particle> buffer, int32_t count);

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<ParticleSystem*> Family(bool withChildren);
    std::vector<const ParticleSystem*> Family(bool withChildren) const;
    Vector3 EmitterPosition() const;
    void Simulate(float delta);

    MainModule mainModule;
    EmissionModule emissionModule;
    TrailModule trailModule;
    std::vector<Particle> particles;
    bool playing = false;
    bool paused = false;
    bool emitting = false;
    float playTime = 0.0f;
    float pending = 0.0f;
    bool hasLast = false;
    Vector3 lastPosition;
};

}  // namespace Vantor
