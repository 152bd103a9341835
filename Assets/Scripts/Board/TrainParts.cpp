/*
 * Plays a train's sounds and particles, and moves its rods, rails and wheels each frame. The sound
 * and effect parts look up their children by name in Bind, which Awake runs, and then wait for
 * calls such as PlayMove and PlayBrake. The moving parts work alone in Update, reading a position
 * and writing a position or rotation. Empty references are skipped, so a missing child silences
 * only its own part.
 */
#include "Assets/Scripts/Board/TrainParts.h"

#include <cmath>

#include "Vantor/Core/Transform.h"
#include "Vantor/Math/Mathf.h"
#include "Vantor/Frame/Routine.h"

namespace {

void Play(const Vantor::Ref<TrainAudio::Player>& player) {
    if (auto* found = player.get()) found->Play();
}

void Stop(const Vantor::Ref<TrainAudio::Player>& player) {
    if (auto* found = player.get()) found->Stop();
}

Vantor::Routine StopLater(TrainAudio* audio) {
    co_await Vantor::WaitForSeconds{TrainAudio::SOUND_STOP_FIX_DELAY};
    // A running sound that a brake stopped may still come back once; stopped again.
    Stop(audio->moveUntilBrakePlayer);
    Stop(audio->moveAwayPlayer);
}

}  // namespace

void TrainAudio::Bind() {
    Vantor::Transform* own = Transform();
    if (own == nullptr) return;
    auto find = [own](const char* name, Vantor::Ref<Player>& player) {
        if (Vantor::Transform* found = own->Find(name)) player = found->GetComponent<Player>();
    };
    find(StartName, startPlayer);
    find(BrakeName, brakePlayer);
    find(MoveUntilBrakeName, moveUntilBrakePlayer);
    find(MoveAwayName, moveAwayPlayer);
}

std::vector<std::string> TrainAudio::Playing() {
    std::vector<std::string> names;
    const std::pair<const Vantor::Ref<Player>*, const char*> players[] = {
        {&startPlayer, StartName}, {&moveUntilBrakePlayer, MoveUntilBrakeName}, {&moveAwayPlayer, MoveAwayName},
        {&brakePlayer, BrakeName}};
    for (const auto& [player, name] : players)
        if (auto* found = player->get(); found != nullptr && found->IsPlaying()) names.emplace_back(name);
    return names;
}

void TrainAudio::PlayMove(bool away) {
    Play(startPlayer);
    if (away) Play(moveAwayPlayer);
    else Play(moveUntilBrakePlayer);
}

void TrainAudio::PlayBrake() {
    Stop(moveUntilBrakePlayer);
    Stop(moveAwayPlayer);
    Play(brakePlayer);
    // The delayed second stop is a coroutine and needs an active, enabled component; otherwise the
    // two stops above are all that happens.
    if (sceneObject() != nullptr && isActiveAndEnabled()) StartCoroutine(StopLater(this));
}

void TrainAudio::StopAll() {
    // Cancelled first, because a waiting StopLater holds a bare pointer to this component and
    // OnDestroy also comes through here.
    StopAllCoroutines();
    Stop(startPlayer);
    Stop(brakePlayer);
    Stop(moveUntilBrakePlayer);
    Stop(moveAwayPlayer);
}

void TrainEffects::Bind() {
    Vantor::Transform* own = Transform();
    if (own == nullptr) return;
    if (Vantor::Transform* found = own->Find(StartMoveName))
        startMoveEffect = found->GetComponent<Quorvik::Engine::EffectParticleSystem>();
    if (Vantor::Transform* found = own->Find(ChimneyName))
        chimneyEffect = found->GetComponent<Quorvik::Engine::EffectParticleSystem>();
}

void TrainEffects::Start() {
    if (auto* effect = startMoveEffect.get()) effect->Stop(Quorvik::Engine::EffectStopBehavior::StopEmitting);
    if (auto* effect = chimneyEffect.get()) effect->Stop(Quorvik::Engine::EffectStopBehavior::StopEmitting);
}

void TrainEffects::PlayMove() {
    if (auto* effect = startMoveEffect.get()) effect->Play();
    if (auto* effect = chimneyEffect.get()) effect->Play();
}

void TrainPistol::Update() {
    Vantor::Transform* aim = target.get();
    Vantor::Transform* own = Transform();
    if (aim == nullptr || own == nullptr) return;
    Vantor::Vector3 at = aim->position();
    // The rotation set below is relative to the parent, so the target is brought into the parent's
    // space too.
    if (own->parent() != nullptr) at = own->parent()->InverseTransformPoint(at);
    Vantor::Vector3 v = at - own->localPosition();
    switch (lookAtPlane) {
        case LookAtPlane::XY: v.z = 0.0f; break;
        case LookAtPlane::XZ: v.y = 0.0f; break;
        case LookAtPlane::YZ: v.x = 0.0f; break;
    }
    const float length = v.magnitude();
    // With XZ, an offset of (3, 2, 4) loses its y, has length 5 and becomes (0.6, 0, 0.8). One too
    // short to give a direction becomes zero, and the rod keeps its last rotation.
    v = length > 1e-5f ? v * (1.0f / length) : Vantor::Vector3::zero;
    if (v.sqrMagnitude() > 1e-4f) own->SetLocalRotation(Vantor::Quaternion::LookRotation(v, Vantor::Vector3::up));
}

void TrainRail::Update() {
    Vantor::Transform* follow = target.get();
    if (follow != nullptr && Transform() != nullptr) Transform()->SetPosition(follow->position());
}

void TrainWheels::Start() {
    if (Transform() == nullptr) return;
    previousWorldPosition = Transform()->position();
    isInitialized = true;
}

void TrainWheels::Update() {
    Vantor::Transform* own = Transform();
    if (own == nullptr) return;
    const Vantor::Vector3 now = own->position();
    // Without a recorded position the first frame only records one; measured from the zero vector,
    // the wheels would jump by the holder's whole distance from the origin.
    if (!isInitialized) {
        previousWorldPosition = now;
        isInitialized = true;
        return;
    }
    Vantor::Vector3 moved = now - previousWorldPosition;
    // Measured in the parent's axes, not its own, because with no wheels listed this transform
    // itself turns and its axes turn with it.
    if (own->parent() != nullptr) moved = own->parent()->InverseTransformDirection(moved);
    // Recorded before the checks below, so a step too small to turn the wheels is dropped, not
    // saved up.
    previousWorldPosition = now;
    if (moved.magnitude() <= 1e-4f || wheelRadius <= 1e-4f) return;
    // Auto follows the larger of the two movements, and a tie goes to x: (0.1, 0, 0.3) gives 0.3
    // along z.
    const bool alongZ = movementAxis == MovementAxis::Z ||
                        (movementAxis == MovementAxis::Auto && std::fabs(moved.z) > std::fabs(moved.x));
    const float distance = alongZ ? moved.z : moved.x;
    // Distance over radius is the angle in radians: 0.25 at radius 0.5 gives 0.5, about 28.6
    // degrees. Moving backward gives a negative angle.
    const float degrees = distance / wheelRadius * Vantor::Mathf::Rad2Deg;
    const Vantor::Vector3 axis = rotationAxis == RotationAxis::X   ? Vantor::Vector3(1.0f, 0.0f, 0.0f)
                                 : rotationAxis == RotationAxis::Y ? Vantor::Vector3(0.0f, 1.0f, 0.0f)
                                                                   : Vantor::Vector3(0.0f, 0.0f, 1.0f);
    const Vantor::Quaternion turn = Vantor::Quaternion::AngleAxis(degrees, axis);
    if (wheelsContainer.empty()) {
        own->SetLocalRotation(own->localRotation() * turn);
        return;
    }
    for (const auto& entry : wheelsContainer) {
        if (Vantor::Transform* wheel = entry.get()) wheel->SetLocalRotation(wheel->localRotation() * turn);
    }
}
