#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Board/ElementVehicleModelGoal.h"
#include "Assets/Scripts/Board/Settings/GoalType.h"
#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Components/AnimationEventProxy.h"
#include "Runtime/Engine/Components/AnimatorParameter.h"
#include "Runtime/Engine/Effects/EffectHintSystem.h"
#include "Vantor/Animation/Animator.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"

// The mixer part of a mixer model: its real goal arrow and a false one, shown while the
// authored animation marks it visible.
class ElementVehicleModelMixer : public Quorvik::Engine::GameBehaviour {
public:
    Vantor::Ref<Vantor::Transform> rootGoalsReal;
    Vantor::Ref<Vantor::Transform> rootGoalsFake;
    Vantor::Ref<Vantor::Animator> animator;
    Quorvik::Engine::AnimatorParameter animationRotation{"Rotation"};
    Vantor::Ref<Quorvik::Engine::AnimationEventProxy> animatorEvents;
    std::string animationEventFakeAppear = "FakeAppear";
    std::string animationEventFakeDisappear = "FakeDisappear";
    Vantor::Ref<Quorvik::Engine::EffectHintSystem> penaltyHint;
    std::vector<Vantor::Ref<ElementVehicleModelGoal>> goalReal;
    std::vector<Vantor::Ref<ElementVehicleModelGoal>> goalFake;
    GoalType typeGoalReal = GoalType::None;
    GoalType typeGoalFake = GoalType::None;

    ElementVehicleModelMixer() = default;
    ElementVehicleModelMixer(const ElementVehicleModelMixer& other);
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<ElementVehicleModelMixer>(*this); }

    bool FakeIsVisible() const { return fakeIsVisible; }
    void FakeIsVisible(bool value) { fakeIsVisible = value; }
    // New real and false goals; the false arrow hidden until the animation shows it.
    void Model(GoalType realGoal);
    // The goal a tap drives now.
    GoalType VisibleGoal() const { return fakeIsVisible ? typeGoalFake : typeGoalReal; }
    // The extra penalty over the mixer.
    void PenaltyHint(int32_t penalty);
    void AnimatorEvents_OnProxyEvent(Quorvik::Engine::AnimationEventProxy* proxy, const Vantor::AnimationEvent& event);
    // Collects the arrows under the two roots, inactive ones included.
    void OnEditorSerialize();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind();

    bool fakeIsVisible = false;
    Vantor::Ref<Vantor::SceneObject> source;
    Vantor::EventHandle eventsHandle;
};
