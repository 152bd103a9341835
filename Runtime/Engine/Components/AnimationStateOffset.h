#pragma once

#include "Runtime/Engine/Components/AnimatorParameter.h"
#include "Vantor/Animation/StateMachineBehaviour.h"

namespace Quorvik::Engine {

// On entering its state, sets a float parameter to a random value in [min, max].
class AnimationStateOffset : public Vantor::StateMachineBehaviour {
public:
    AnimatorParameter floatParameter;
    float floatOffsetMin = 0.0f;
    float floatOffsetMax = 0.0f;

    void OnStateEnter(Vantor::Animator* animator, const Vantor::AnimatorStateInfo& info, int32_t layerIndex) override;
};

}  // namespace Quorvik::Engine
