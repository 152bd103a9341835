/*
 * Stages a spin whose result is already known, passing control between the animator and two
 * coroutines. Prepare sets the segment count that the angle maths uses, so it comes before Win.
 * Win works out the ring's final rotation, stores the result callback and triggers the spin; the
 * idle event then starts IdleRoutine, which turns the ring and sets the win trigger, and the win
 * event starts WinRoutine, which delivers the result. wheelCoroutine lets one of these routines
 * run at a time, and OnEventUpdate finishes a spin whose events fail to arrive.
 */
#include "Assets/Scripts/GUI/GUIWheel.h"

#include <utility>

#include "Assets/Scripts/Profile/Settings/AudioSettings.h"
#include "Runtime/Engine/Audio/Manager/AudioManager.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Taptic/TapticManager.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;
using Vantor::Quaternion;

// Written out by hand so that the spin state and the subscription stay behind: a copied
// eventHandle would let the copy's destructor remove the original's handler. A new scene field has
// to be added here too, or clones get its default.
GUIWheel::GUIWheel(const GUIWheel& other)
    : GUIBehaviour(other),
      wheelSegments(other.wheelSegments),
      wheelSegmentsQuantum(other.wheelSegmentsQuantum),
      wheelTransformRoot(other.wheelTransformRoot),
      wheelTransformWheel(other.wheelTransformWheel),
      wheelTransformRewards(other.wheelTransformRewards),
      wheelEffectPrepare(other.wheelEffectPrepare),
      wheelEffectIdle(other.wheelEffectIdle),
      wheelAnimator(other.wheelAnimator),
      wheelEvent(other.wheelEvent),
      wheelParameterPrepare(other.wheelParameterPrepare),
      wheelParameterSpin(other.wheelParameterSpin),
      wheelParameterWin(other.wheelParameterWin),
      wheelEventIdle(other.wheelEventIdle),
      wheelEventWin(other.wheelEventWin),
      wheelEventAudio(other.wheelEventAudio),
      wheelShiftRewards(other.wheelShiftRewards),
      wheelDelayWin(other.wheelDelayWin),
      wheelDelayEffect(other.wheelDelayEffect),
      wheelRewards(other.wheelRewards) {}

GUIWheel::~GUIWheel() { Unsubscribe(); }

float GUIWheel::ValueAngle() const { return wheelSegments > 0 ? 1.0f / static_cast<float>(wheelSegments) : 0.0f; }

// With 8 segments and a quantum of 4, half a segment is 0.0625 of a turn and the result 0.015625,
// or 5.625 degrees.
float GUIWheel::ValueAngleHalfQuantum() const {
    return wheelSegmentsQuantum > 0 ? ValueAngleHalf() / static_cast<float>(wheelSegmentsQuantum) : 0.0f;
}

// Indexes count from 0 and wrap: with 8 segments, 10 gives 2/8, a quarter turn. The remainder
// keeps the sign, so -1 gives -1/8.
float GUIWheel::ValueAngleIndex(int32_t index) const {
    if (wheelSegments < 1) return 0.0f;
    return static_cast<float>(index % wheelSegments) / static_cast<float>(wheelSegments);
}

Quaternion GUIWheel::ValueRotation() const { return Quaternion::AngleAxis(ValueAngle() * 360.0f, ValueAxis()); }
Quaternion GUIWheel::ValueRotationHalfPlus() const { return Quaternion::AngleAxis(ValueAngleHalf() * 360.0f, ValueAxis()); }
Quaternion GUIWheel::ValueRotationHalfNegate() const { return Quaternion::AngleAxis(-ValueAngleHalf() * 360.0f, ValueAxis()); }
Quaternion GUIWheel::ValueRotationHalfQuantumPlus() const {
    return Quaternion::AngleAxis(ValueAngleHalfQuantum() * 360.0f, ValueAxis());
}
Quaternion GUIWheel::ValueRotationHalfQuantumNegate() const {
    return Quaternion::AngleAxis(-ValueAngleHalfQuantum() * 360.0f, ValueAxis());
}
Quaternion GUIWheel::ValueRotationIndex(int32_t index) const {
    return Quaternion::AngleAxis(ValueAngleIndex(index) * 360.0f, ValueAxis());
}

GUIBehaviour::Event GUIWheel::OnLifecycleAwake() { return GUIBehaviour::OnLifecycleAwake() | Event::Update; }

void GUIWheel::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    // Drops an earlier handler first, so enabling twice does not deliver each clip event twice.
    Unsubscribe();
    if (AnimationEventProxy* proxy = wheelEvent.get()) {
        Vantor::Ref<GUIWheel> self(this);
        eventHandle = proxy->OnProxyEvent.Add([self](AnimationEventProxy*, const Vantor::AnimationEvent& event) {
            if (GUIWheel* wheel = self.get()) wheel->ClipEvent(event.stringParameter);
        });
        subscribed = wheelEvent;
    }
}

void GUIWheel::OnLifecycleDisable(bool refresh) {
    Unsubscribe();
    GUIBehaviour::OnLifecycleDisable(refresh);
}

void GUIWheel::OnLifecycleDestroy() {
    Unsubscribe();
    GUIBehaviour::OnLifecycleDestroy();
}

// Works on the proxy the handler was added to, kept in subscribed, since wheelEvent may point
// elsewhere by now. Clearing both fields makes repeat calls from disable, destroy and the
// destructor do nothing.
void GUIWheel::Unsubscribe() {
    if (AnimationEventProxy* proxy = subscribed.get()) proxy->OnProxyEvent.Remove(eventHandle);
    subscribed = nullptr;
    eventHandle = {};
}

void GUIWheel::Prepare(int32_t segments, const std::function<void(GUIWheelReward&)>& prepare) {
    Vantor::Animator* animator = wheelAnimator.get();
    wheelParameterSpin.ResetTrigger(animator);
    wheelParameterWin.ResetTrigger(animator);
    wheelParameterPrepare.ResetTrigger(animator);
    wheelParameterPrepare.SetTrigger(animator);
    if (EffectContainerSystem* effect = wheelEffectPrepare.get()) effect->Play();
    if (EffectContainerSystem* effect = wheelEffectIdle.get()) {
        effect->Stop(EffectStopBehavior::StopEmitting);
        effect->Clear();
    }
    wheelSegments = segments;
    for (const auto& ref : wheelRewards) {
        GUIWheelReward* reward = ref.get();
        if (reward == nullptr) continue;
        // For 6 segments, a widget set to 7 is hidden, one set to 3 is shown and drawn, and one
        // set to 0 is hidden.
        if (reward->Segment() > segments) {
            reward->sceneObject()->SetActive(false);
            continue;
        }
        const bool shown = reward->Segment() > 0;
        reward->sceneObject()->SetActive(shown);
        if (shown && prepare) prepare(*reward);
    }
    wheelCoroutine = false;
    // A spin still under way is abandoned: its callback is dropped without being called.
    callbackWin = nullptr;
    waitClip = 0.0f;
    StopAllCoroutines();
}

void GUIWheel::Win(int32_t segment, std::function<void(GUIWheelReward*)> callback) {
    const Quaternion root = wheelTransformRoot ? wheelTransformRoot->rotation() : Quaternion::identity;
    // Segments count from 1, rotations from 0: for segment 3 of 8 the index is 2, which lies at 90
    // degrees, and the inverse turns the ring back by as much, on top of the root's own rotation.
    targetWin = root * Quaternion::Inverse(ValueRotationIndex(segment - 1));
    const Quaternion wheel = wheelTransformWheel ? wheelTransformWheel->rotation() : Quaternion::identity;
    // The same target relative to the wheel's rotation at this moment, since the ring is set
    // through its local rotation.
    localWin = Quaternion::Inverse(wheel) * targetWin;
    segmentWin = segment;
    rewardWin = nullptr;
    for (const auto& ref : wheelRewards)
        if (ref && ref->Segment() == segment) {
            rewardWin = ref;
            break;
        }
    Vantor::Ref<GUIWheel> self(this);
    callbackWin = [self, callback = std::move(callback)] {
        GUIWheel* live = self.get();
        if (live == nullptr) return;
        // Cleared before the caller's callback runs, so Spinning is false inside it and a new Win
        // made there keeps its own callback.
        live->callbackWin = nullptr;
        live->StopAllCoroutines();
        GUIWheelReward* won = live->rewardWin.get();
        const bool shown = won != nullptr && won->sceneObject()->activeInHierarchy();
        if (callback) callback(shown ? won : nullptr);
    };
    wheelCoroutine = false;
    waitClip = 0.0f;
    StopAllCoroutines();
    Vantor::Animator* animator = wheelAnimator.get();
    wheelParameterPrepare.ResetTrigger(animator);
    wheelParameterSpin.SetTrigger(animator);
}

void GUIWheel::ClipEvent(const std::string& name) {
    if (name == wheelEventIdle) {
        if (wheelCoroutine) return;
        wheelCoroutine = true;
        waitClip = 0.0f;
        StartCoroutine(IdleRoutine());
    } else if (name == wheelEventWin) {
        if (wheelCoroutine) return;
        wheelCoroutine = true;
        waitClip = 0.0f;
        StartCoroutine(WinRoutine());
    } else if (name == wheelEventAudio) {
        AudioManager::TryPlay(AudioSettings::GuiWheelComplete);
        TapticManager::TryVibrate(VibrateNative::Type::SelectionGUI);
    }
}

void GUIWheel::OnEventUpdate(float, float unscaledDeltaTime) {
    // Only a result still waiting for its clips counts; a running routine brings its own.
    if (callbackWin == nullptr || wheelCoroutine) return;
    waitClip += unscaledDeltaTime;
    if (waitClip < ClipTimeout) return;
    if (auto* log = Dev::Log()) log->Warning("GUIWheel", "The wheel's clips gave no event in time; the spin ends without them");
    // IdleRoutine may not have turned the ring, so it is put at its final rotation before the
    // result is given.
    if (Vantor::RectTransform* rewards = wheelTransformRewards.get()) rewards->SetLocalRotation(localWin);
    wheelCoroutine = true;
    StartCoroutine(WinRoutine());
}

Vantor::Routine GUIWheel::IdleRoutine() {
    if (EffectContainerSystem* effect = wheelEffectPrepare.get()) effect->Stop(EffectStopBehavior::StopEmitting);
    if (EffectContainerSystem* effect = wheelEffectIdle.get()) effect->Play();
    Vantor::RectTransform* rewards = wheelTransformRewards.get();
    const Quaternion from = rewards ? rewards->localRotation() : Quaternion::identity;
    float t = 0.0f;
    // With 3.6 seconds, a t of 1.8 gives the half-way rotation. A duration of 0 skips the loop and
    // with it the division.
    while (t < wheelShiftRewards) {
        if (rewards != nullptr && Vantor::Object::IsAlive(rewards)) rewards->SetLocalRotation(Quaternion::Slerp(from, localWin, t / wheelShiftRewards));
        co_await Vantor::NextFrame{};
        t += DateGlobal::UnscaledDeltaTime();
    }
    // The last step in the loop stops short of the full duration, so the exact rotation is set
    // here.
    if (rewards != nullptr && Vantor::Object::IsAlive(rewards)) rewards->SetLocalRotation(localWin);
    co_await Vantor::NextFrame{};
    if (EffectContainerSystem* effect = wheelEffectPrepare.get()) effect->Play();
    if (EffectContainerSystem* effect = wheelEffectIdle.get()) effect->Stop(EffectStopBehavior::StopEmitting);
    // Released before the win trigger, since ClipEvent would otherwise ignore the win event; the
    // timeout also starts again for that event.
    wheelCoroutine = false;
    waitClip = 0.0f;
    Vantor::Animator* animator = wheelAnimator.get();
    wheelParameterSpin.ResetTrigger(animator);
    wheelParameterWin.SetTrigger(animator);
}

Vantor::Routine GUIWheel::WinRoutine() {
    co_await Vantor::WaitForSeconds{wheelDelayWin};
    // Without a widget the effect and its delay are skipped: by default the result then comes
    // after 0.2 seconds instead of 0.5.
    if (GUIWheelReward* won = rewardWin.get()) {
        if (GUIEffectParticleSystem* effect = won->Effect()) effect->Play();
        co_await Vantor::WaitForSeconds{wheelDelayEffect};
    }
    wheelCoroutine = false;
    // Copied first, because the call sets callbackWin to null and would otherwise destroy the
    // function while it runs.
    if (auto step = callbackWin) step();
}
