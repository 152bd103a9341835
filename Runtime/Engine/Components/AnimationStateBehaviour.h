#pragma once

#include <cstdint>

#include "Vantor/Animation/StateMachineBehaviour.h"

namespace Quorvik::Engine {

// A state behaviour that acts on one chosen callback of its state: entering, each update or
// leaving.
class AnimationStateBehaviour : public Vantor::StateMachineBehaviour {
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

}  // namespace Quorvik::Engine
