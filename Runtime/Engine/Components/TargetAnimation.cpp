#include "Runtime/Engine/Components/TargetAnimation.h"

namespace Quorvik::Engine {

Vantor::Component* TargetAnimation::Target() {
    if (Vantor::Component* alive = target.get()) return alive;
    target = this;
    return this;
}

}  // namespace Quorvik::Engine
