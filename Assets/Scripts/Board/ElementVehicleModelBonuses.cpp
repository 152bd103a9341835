/*
 * Runs the hint glow and the siren of a model, with the siren's light and sound handled apart.
 * SirenPlay turns the light on and sets isSirenAudio, from which Update starts and restarts the
 * sound; SirenStop ends the sound first and the light after a delay. The delays run as routines on
 * the vehicle passed in and are skipped if it is null or inactive. The hint sound follows the
 * particle relay, subscribed to between OnEnable and OnDisable.
 */
#include "Assets/Scripts/Board/ElementVehicleModelBonuses.h"

#include "Runtime/Engine/Audio/Manager/AudioManager.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Vantor/Core/Retarget.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Routine.h"

ElementVehicleModelBonuses::ElementVehicleModelBonuses(const ElementVehicleModelBonuses& other)
    : GameBehaviour(other),
      siren(other.siren),
      sirenDelayAfterStart(other.sirenDelayAfterStart),
      sirenDelayBeforeStop(other.sirenDelayBeforeStop),
      hint(other.hint),
      hintEvent(other.hintEvent),
      source(other.sceneObject()) {}

void ElementVehicleModelBonuses::Bind() {
    Vantor::SceneObject* from = source.get();
    if (from == nullptr) return;
    source.reset();
    siren = Vantor::Retarget::Of(siren, from, sceneObject());
    hint = Vantor::Retarget::Of(hint, from, sceneObject());
    hintEvent = Vantor::Retarget::Of(hintEvent, from, sceneObject());
}

void ElementVehicleModelBonuses::Awake() { Bind(); }

void ElementVehicleModelBonuses::OnEnable() {
    // Comes first so that the subscription below goes to this copy's relay and not to the
    // original's.
    Bind();
    uidSirenAudio = 0;
    isSirenAudio = false;
    // A handle that is still valid means the subscription stands; a second one would play the hint
    // sound twice.
    if (auto* relay = hintEvent.get(); relay != nullptr && !hintHandle.Valid()) {
        Vantor::Ref<ElementVehicleModelBonuses> self(this);
        hintHandle = relay->OnBeginEmitting.Add([self] {
            if (ElementVehicleModelBonuses* bonuses = self.get()) bonuses->HintEvent_OnBeginEmitting();
        });
    }
}

void ElementVehicleModelBonuses::OnDisable() {
    if (hintHandle.Valid()) {
        if (auto* relay = hintEvent.get()) relay->OnBeginEmitting.Remove(hintHandle);
        // Cleared so that the next OnEnable subscribes again.
        hintHandle = {};
    }
    StopSirenAudio();
}

void ElementVehicleModelBonuses::HintEvent_OnBeginEmitting() { Quorvik::Engine::AudioManager::TryPlay("activate_hint"); }

void ElementVehicleModelBonuses::HintPlay() {
    Bind();
    if (auto* glow = hint.get()) glow->Play();
}

void ElementVehicleModelBonuses::HintStop() {
    Bind();
    if (auto* glow = hint.get()) glow->Stop(Quorvik::Engine::EffectStopBehavior::StopAndClear);
}

bool ElementVehicleModelBonuses::IsPlayingHint() {
    Bind();
    auto* glow = hint.get();
    return glow != nullptr && glow->sceneObject()->activeInHierarchy() && glow->IsPlaying();
}

bool ElementVehicleModelBonuses::IsPlayingSiren() const {
    const Vantor::Animator* light = siren.get();
    // The light's own active flag is the state, so this stays true through the 0.8 s after
    // SirenStop has already ended the sound.
    return light != nullptr && light->sceneObject()->activeSelf();
}

void ElementVehicleModelBonuses::SirenLight(bool on) {
    if (Vantor::Animator* light = siren.get()) light->sceneObject()->SetActive(on);
}

void ElementVehicleModelBonuses::StopSirenAudio() {
    if (uidSirenAudio != 0) Quorvik::Engine::AudioManager::TryStop(uidSirenAudio);
    uidSirenAudio = 0;
    // Left set, this would make Update see uid 0 and start the sound again.
    isSirenAudio = false;
}

void ElementVehicleModelBonuses::SirenPlay(Vantor::Behaviour* vehicle, Callback delay) {
    Bind();
    SirenLight(true);
    if (vehicle != nullptr && vehicle->sceneObject()->activeInHierarchy()) {
        // Set only on this path: with a null or inactive vehicle the light goes on without sound.
        isSirenAudio = true;
        vehicle->StartCoroutine(CoroutineDelaySirenPlay(std::move(delay)));
        return;
    }
    if (delay) delay();
}

void ElementVehicleModelBonuses::SirenStop(Vantor::Behaviour* vehicle, Callback delay) {
    Bind();
    StopSirenAudio();
    if (vehicle != nullptr && vehicle->sceneObject()->activeInHierarchy()) {
        vehicle->StartCoroutine(CoroutineDelaySirenStop(std::move(delay)));
        return;
    }
    SirenLight(false);
    if (delay) delay();
}

// Both routines run on the vehicle and may outlive this component: they hold it weakly.
Vantor::Routine ElementVehicleModelBonuses::CoroutineDelaySirenPlay(Callback callback) {
    // The callback is a by-value parameter, so the coroutine frame keeps it alive over the wait.
    co_await Vantor::WaitForSeconds{sirenDelayAfterStart};
    if (callback) callback();
}

Vantor::Routine ElementVehicleModelBonuses::CoroutineDelaySirenStop(Callback callback) {
    Vantor::Ref<ElementVehicleModelBonuses> self(this);
    co_await Vantor::WaitForSeconds{sirenDelayBeforeStop};
    if (ElementVehicleModelBonuses* bonuses = self.get()) bonuses->SirenLight(false);
    // Runs even if the component has gone during the wait, so a caller that continues from it is
    // not left hanging.
    if (callback) callback();
}

void ElementVehicleModelBonuses::Update() {
    if (!isSirenAudio) return;
    auto* audio = Quorvik::Engine::GameLauncher::Manager<Quorvik::Engine::AudioManager>();
    if (audio == nullptr) return;
    // Zero means not started yet; a sound that has ended is played again, which repeats the siren
    // until isSirenAudio is cleared.
    if (uidSirenAudio == 0 || !audio->IsPlaying(uidSirenAudio)) uidSirenAudio = audio->Play("activate_siren");
}
