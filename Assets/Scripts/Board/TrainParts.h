#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Effects/EffectParticleSystem.h"
#include "Vantor/Core/Ref.h"

// A sound-effect player of the train model. This build has no authored train sounds: a player
// records what it was asked, so the train's sound steps can be followed.
class SoundEffectPlayer {
public:
    void Play() {
        ++plays;
        playing = true;
    }
    void Stop() {
        if (playing) ++stops;
        playing = false;
    }
    bool IsPlaying() const { return playing; }
    int32_t Plays() const { return plays; }
    int32_t Stops() const { return stops; }

private:
    int32_t plays = 0;
    int32_t stops = 0;
    bool playing = false;
};

// The train's sounds: starting, running until braking or off the board, and braking.
class TrainAudio : public Quorvik::Engine::GameBehaviour {
public:
    static constexpr float SOUND_STOP_FIX_DELAY = 0.6f;

    TrainAudio() = default;
    TrainAudio(const TrainAudio& other) : Quorvik::Engine::GameBehaviour(other) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<TrainAudio>(*this); }

    void PlayMove(bool away);
    void PlayBrake();
    void PlayAway() { moveAwayPlayer.Stop(); }
    void StopAll();
    void Reset() { StopAll(); }

    SoundEffectPlayer startPlayer;
    SoundEffectPlayer brakePlayer;
    SoundEffectPlayer moveUntilBrakePlayer;
    SoundEffectPlayer moveAwayPlayer;

protected:
    void OnDisable() override { StopAll(); }
    void OnDestroy() override { StopAll(); }
};

// The train's start puff and chimney smoke.
class TrainEffects : public Quorvik::Engine::GameBehaviour {
public:
    static constexpr const char* StartMoveName = "StartMove";
    static constexpr const char* ChimneyName = "Chimney";

    TrainEffects() = default;
    TrainEffects(const TrainEffects& other) : Quorvik::Engine::GameBehaviour(other) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<TrainEffects>(*this); }

    void PlayMove();
    // Finds its own effects (a copy refers to its template's until then).
    void Bind();

    Vantor::Ref<Quorvik::Engine::EffectParticleSystem> startMoveEffect;
    Vantor::Ref<Quorvik::Engine::EffectParticleSystem> chimneyEffect;

protected:
    void Awake() override { Bind(); }
    void Start() override;
};

// A piston rod that keeps pointing at a point of the wheel, within one plane.
class TrainPistol : public Quorvik::Engine::GameBehaviour {
public:
    enum class LookAtPlane : int32_t { XY = 0, XZ = 1, YZ = 2 };

    TrainPistol() = default;
    TrainPistol(const TrainPistol& other) : Quorvik::Engine::GameBehaviour(other), lookAtPlane(other.lookAtPlane) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<TrainPistol>(*this); }

    Vantor::Ref<Vantor::Transform> target;
    LookAtPlane lookAtPlane = LookAtPlane::XZ;

protected:
    void Update() override;
};

// A rail piece that follows its target.
class TrainRail : public Quorvik::Engine::GameBehaviour {
public:
    TrainRail() = default;
    TrainRail(const TrainRail& other) : Quorvik::Engine::GameBehaviour(other) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<TrainRail>(*this); }

    Vantor::Ref<Vantor::Transform> target;

protected:
    void Update() override;
};

// Wheels turning with the distance their holder travelled.
class TrainWheels : public Quorvik::Engine::GameBehaviour {
public:
    enum class RotationAxis : int32_t { X = 0, Y = 1, Z = 2 };
    enum class MovementAxis : int32_t { Auto = 0, X = 1, Z = 2 };

    TrainWheels() = default;
    TrainWheels(const TrainWheels& other)
        : Quorvik::Engine::GameBehaviour(other), wheelRadius(other.wheelRadius), rotationAxis(other.rotationAxis),
          movementAxis(other.movementAxis) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<TrainWheels>(*this); }

    std::vector<Vantor::Ref<Vantor::Transform>> wheelsContainer;
    float wheelRadius = 0.5f;
    RotationAxis rotationAxis = RotationAxis::X;
    MovementAxis movementAxis = MovementAxis::Auto;
    Vantor::Vector3 previousWorldPosition;
    bool isInitialized = false;

protected:
    void Start() override;
    void Update() override;
};
