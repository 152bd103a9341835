#pragma once

#include <cstdint>

#include "Runtime/Engine/Components/AnimationStateBehaviour.h"
#include "Runtime/Engine/Components/AnimatorLayer.h"

namespace Quorvik::Engine {

// Sets a layer's weight when its state is entered, on each update or when it is left.
class AnimationStateLayer : public AnimationStateBehaviour {
public:
    AnimatorLayer layer;
    float weight = 0.0f;

    void OnState(Vantor::Animator* animator, const Vantor::AnimatorStateInfo& stateInfo, int32_t layerIndex) override;
};

}  // namespace Quorvik::Engine
