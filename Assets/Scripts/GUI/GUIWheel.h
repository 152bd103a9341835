#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/GUI/GUIWheelReward.h"
#include "Runtime/Engine/Components/AnimationEventProxy.h"
#include "Runtime/Engine/Components/AnimatorParameter.h"
#include "Runtime/Engine/Effects/EffectContainerSystem.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Animation/Animator.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Frame/Routine.h"
#include "Vantor/Math/Quaternion.h"
#include "Vantor/UI/RectTransform.h"

// The fortune wheel drawn in its popup. The outcome is decided before a spin; the wheel only
// stages it: the animator's clips spin it, the ring of segments is turned so the won one ends
// under the pointer, and the won segment is handed back at the end.
class GUIWheel : public Quorvik::Engine::GUIBehaviour {
public:
    static constexpr const char* FullTypeName = "GUIWheel";
    using Quaternion = Vantor::Quaternion;
    // Unscaled seconds a spin waits for its clip events before it goes on without them.
    static constexpr float ClipTimeout = 10.0f;

    int32_t wheelSegments = 1;
    int32_t wheelSegmentsQuantum = 4;
    Vantor::Ref<Vantor::RectTransform> wheelTransformRoot;
    Vantor::Ref<Vantor::RectTransform> wheelTransformWheel;
    Vantor::Ref<Vantor::RectTransform> wheelTransformRewards;
    Vantor::Ref<Quorvik::Engine::EffectContainerSystem> wheelEffectPrepare;
    Vantor::Ref<Quorvik::Engine::EffectContainerSystem> wheelEffectIdle;
    Vantor::Ref<Vantor::Animator> wheelAnimator;
    Vantor::Ref<Quorvik::Engine::AnimationEventProxy> wheelEvent;
    Quorvik::Engine::AnimatorParameter wheelParameterPrepare{"Prepare"};
    Quorvik::Engine::AnimatorParameter wheelParameterSpin{"Spin"};
    Quorvik::Engine::AnimatorParameter wheelParameterWin{"Win"};
    std::string wheelEventIdle = "IDLE";
    std::string wheelEventWin = "WIN";
    std::string wheelEventAudio = "AUDIO";
    float wheelShiftRewards = 3.6f;
    float wheelDelayWin = 0.2f;
    float wheelDelayEffect = 0.3f;
    std::vector<Vantor::Ref<GUIWheelReward>> wheelRewards;

    GUIWheel() = default;
    // A copy keeps the scene data; its spin and subscriptions start over.
    GUIWheel(const GUIWheel& other);
    ~GUIWheel() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIWheel>(*this); }

    static Vantor::Vector3 ValueAxis() { return {0.0f, 0.0f, -1.0f}; }
    // Fractions of a turn; a wheel without segments has none.
    float ValueAngle() const;
    float ValueAngleHalf() const { return ValueAngle() / 2.0f; }
    float ValueAngleHalfQuantum() const;
    float ValueAngleIndex(int32_t index) const;
    Quaternion ValueRotation() const;
    Quaternion ValueRotationHalfPlus() const;
    Quaternion ValueRotationHalfNegate() const;
    Quaternion ValueRotationHalfQuantumPlus() const;
    Quaternion ValueRotationHalfQuantumNegate() const;
    Quaternion ValueRotationIndex(int32_t index) const;

    // Back to waiting for a wheel of `segments`; `prepare` draws each segment in use.
    void Prepare(int32_t segments, const std::function<void(GUIWheelReward&)>& prepare);
    // Spins to `segment`; `callback` receives its widget, or none.
    void Win(int32_t segment, std::function<void(GUIWheelReward*)> callback);

    Quaternion TargetWin() const { return targetWin; }
    Quaternion LocalWin() const { return localWin; }
    GUIWheelReward* RewardWin() const { return rewardWin.get(); }
    // The segment of the last spin.
    int32_t SegmentWin() const { return segmentWin; }
    // A spin's result is still to come.
    bool Spinning() const { return callbackWin != nullptr; }
    // Hands a clip event to the wheel as the animator's relay does.
    void ClipEvent(const std::string& name);

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
    void OnLifecycleDestroy() override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    Vantor::Routine IdleRoutine();
    Vantor::Routine WinRoutine();
    void Unsubscribe();

    Quaternion targetWin = Quaternion::identity;
    Quaternion localWin = Quaternion::identity;
    Vantor::Ref<GUIWheelReward> rewardWin;
    int32_t segmentWin = 0;
    std::function<void()> callbackWin;
    bool wheelCoroutine = false;
    // Unscaled seconds since the spin or its last clip event, while a result is due.
    float waitClip = 0.0f;
    Vantor::EventHandle eventHandle;
    Vantor::Ref<Quorvik::Engine::AnimationEventProxy> subscribed;
};
