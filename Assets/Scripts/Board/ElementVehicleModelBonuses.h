#pragma once

#include <functional>
#include <memory>

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Components/ParticleSystemEvents.h"
#include "Runtime/Engine/Effects/EffectParticleSystem.h"
#include "Vantor/Animation/Animator.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Frame/Routine.h"

// The hint glow and the siren of a vehicle model. The siren's delays run as routines on the
// vehicle, so stopping the vehicle's routines drops a pending siren callback.
class ElementVehicleModelBonuses : public Quorvik::Engine::GameBehaviour {
public:
    using Callback = std::function<void()>;

    Vantor::Ref<Vantor::Animator> siren;
    float sirenDelayAfterStart = 0.6f;
    float sirenDelayBeforeStop = 0.8f;
    Vantor::Ref<Quorvik::Engine::EffectParticleSystem> hint;
    Vantor::Ref<Quorvik::Engine::ParticleSystemEvents> hintEvent;
    bool isSirenAudio = false;
    int32_t uidSirenAudio = 0;

    ElementVehicleModelBonuses() = default;
    ElementVehicleModelBonuses(const ElementVehicleModelBonuses& other);
    std::unique_ptr<Vantor::Component> Clone() const override {
        return std::make_unique<ElementVehicleModelBonuses>(*this);
    }

    void HintPlay();
    void HintStop();
    bool IsPlayingHint();
    // The siren light on; `delay` 0.6 s later (at once when the vehicle is not active).
    void SirenPlay(Vantor::Behaviour* vehicle, Callback delay);
    // The sound off at once, the light 0.8 s later, then `delay`.
    void SirenStop(Vantor::Behaviour* vehicle, Callback delay);
    bool IsPlayingSiren() const;
    Vantor::Routine CoroutineDelaySirenPlay(Callback callback);
    Vantor::Routine CoroutineDelaySirenStop(Callback callback);
    void HintEvent_OnBeginEmitting();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Bind();
    void SirenLight(bool on);
    void StopSirenAudio();

    Vantor::Ref<Vantor::SceneObject> source;
    Vantor::EventHandle hintHandle;
};
