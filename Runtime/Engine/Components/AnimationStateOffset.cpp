#include "Runtime/Engine/Components/AnimationStateOffset.h"

#include "Runtime/Engine/Utils/RandomUtils.h"

namespace Quorvik::Engine {

void AnimationStateOffset::OnStateEnter(Vantor::Animator* animator, const Vantor::AnimatorStateInfo&, int32_t) {
    // A uniform draw on a fine grid, both bounds included.
    constexpr int32_t steps = 1 << 20;
    const float t = static_cast<float>(RandomUtils::Range(0, steps + 1)) / static_cast<float>(steps);
    floatParameter.SetFloat(animator, floatOffsetMin + (floatOffsetMax - floatOffsetMin) * t);
}

}  // namespace Quorvik::Engine
