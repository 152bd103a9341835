#pragma once

#include "Runtime/Engine/Components/CurveAnimation.h"
#include "Vantor/Core/Ref.h"

namespace Quorvik::Engine {

// A curve animation that drives another component's object.
class TargetAnimation : public CurveAnimation {
public:
    Vantor::Ref<Vantor::Component> target;

    // The target while it is set and alive; otherwise this component becomes the target.
    Vantor::Component* Target();
    Vantor::Component* NewTarget() override { return Target(); }
};

}  // namespace Quorvik::Engine
