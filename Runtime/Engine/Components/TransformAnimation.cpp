/*
 * Blends between two positions that are read afresh for each frame, so the ends may move during a
 * play; 1.2 overshoots by a fifth.
 */
#include "Runtime/Engine/Components/TransformAnimation.h"

namespace Quorvik::Engine {

void TransformAnimation::Lerp(const Frame& frame) {
    Vantor::Transform* moved = animationTransform.get();
    Vantor::Transform* begin = beginTransform.get();
    Vantor::Transform* end = endTransform.get();
    if (!moved || !begin || !end) return;
    moved->SetPosition(Vantor::Vector3::LerpUnclamped(begin->position(), end->position(), frame.value.value));
}

}  // namespace Quorvik::Engine
