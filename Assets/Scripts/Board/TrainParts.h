#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Pelvane/Sound/SoundEffectPlayer.h"
#include "Runtime/Engine/Effects/EffectParticleSystem.h"
#include "Vantor/Core/Ref.h"

// The train's sounds: starting, running until braking or off the board, and braking.
class TrainAudio : public Quorvik::Engine::GameBehaviour {
public:
    static constexpr float SOUND_STOP_FIX_DELAY = 0.6f;
    using Player = Pelvane::Sound::SoundEffectPlayer;
    // The players' objects under the component, and how the terminal names each sound.
    static constexpr const char* StartName = "start";
    static constexpr const char* MoveUntilBrakeName = "moving";
    static constexpr const char* MoveAwayName = "moving away";
    static constexpr const char* BrakeName = "braking";

    TrainAudio() = default;
    TrainAudio(const TrainAudio& other) : Quorvik::Engine::GameBehaviour(other) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<TrainAudio>(*this); }

    void PlayMove(bool away);
    void PlayBrake();
    void PlayAway() {
        if (auto* player = moveAwayPlayer.get()) player->Stop();
    }
    void StopAll();
    void Reset() { StopAll(); }
    // Finds its own players (a copy refers to its template's until then).
    void Bind();
    // The names of the sounds playing now, in the players' order.
    std::vector<std::string> Playing();

    Vantor::Ref<Player> startPlayer;
    Vantor::Ref<Player> brakePlayer;
    Vantor::Ref<Player> moveUntilBrakePlayer;
    Vantor::Ref<Player> moveAwayPlayer;

protected:
    void Awake() override { Bind(); }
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
