#pragma once

#include <cstdint>

#include "Runtime/Engine/Components/AnimatorLayer.h"
#include "Vantor/Animation/StateMachineBehaviour.h"

namespace Quorvik::Engine {

// Sets a layer's weight when its state is entered, on each update or when it is left.
class AnimationStateLayer : public Vantor::StateMachineBehaviour {
public:
    enum class State : int32_t { Exit = 0, Enter = 1, Update = 2 };

    State state = State::Enter;
    AnimatorLayer layer;
    float weight = 0.0f;

    virtual void OnState(Vantor::Animator* animator, const Vantor::AnimatorStateInfo& stateInfo, int32_t layerIndex);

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

}  // namespace Quorvik::Engine
