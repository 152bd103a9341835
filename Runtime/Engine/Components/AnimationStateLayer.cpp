#include "Runtime/Engine/Components/AnimationStateLayer.h"

namespace Quorvik::Engine {

void AnimationStateLayer::OnState(Vantor::Animator* animator, const Vantor::AnimatorStateInfo&, int32_t) {
    layer.SetWeight(animator, weight);
}

}  // namespace Quorvik::Engine
