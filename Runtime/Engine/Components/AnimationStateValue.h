#pragma once

#include <cstdint>

#include "Runtime/Engine/Components/AnimatorParameter.h"
#include "Vantor/Animation/StateMachineBehaviour.h"

namespace Quorvik::Engine {

// Sets a parameter when its state is entered, on each update or when it is left.
class AnimationStateValue : public Vantor::StateMachineBehaviour {
public:
    enum class State : int32_t { Exit = 0, Enter = 1, Update = 2 };

    State state = State::Enter;

    virtual void OnState(Vantor::Animator* animator, const Vantor::AnimatorStateInfo& stateInfo, int32_t layerIndex) = 0;

    void OnStateEnter(Vantor::Animator* animator, const Vantor::AnimatorStateInfo& info, int32_t layerIndex) override {
        if (state == State::Enter) OnState(animator, info, layerIndex);
    }
    void OnStateUpdate(Vantor::Animator* animator, const Vantor::AnimatorStateInfo& info, int32_t layerIndex) override {
        if (state == State::Update) OnState(animator, info, layerIndex);
    }
    void OnStateExit(Vantor::Animator* animator, const Vantor::AnimatorStateInfo& info, int32_t layerIndex) override {
        if (state == State::Exit) OnState(animator, info, layerIndex);
    }
};

class AnimationStateValueBool : public AnimationStateValue {
public:
    AnimatorParameter boolParameter;
    bool boolValue = false;
    void OnState(Vantor::Animator* animator, const Vantor::AnimatorStateInfo&, int32_t) override {
        boolParameter.SetBool(animator, boolValue);
    }
};

class AnimationStateValueFloat : public AnimationStateValue {
public:
    AnimatorParameter floatParameter;
    float floatValue = 0.0f;
    void OnState(Vantor::Animator* animator, const Vantor::AnimatorStateInfo&, int32_t) override {
        floatParameter.SetFloat(animator, floatValue);
    }
};

class AnimationStateValueInt : public AnimationStateValue {
public:
    AnimatorParameter intParameter;
    int32_t intValue = 0;
    void OnState(Vantor::Animator* animator, const Vantor::AnimatorStateInfo&, int32_t) override {
        intParameter.SetInt(animator, intValue);
    }
};

}  // namespace Quorvik::Engine
