#pragma once

#include "Runtime/Engine/Components/CurveAnimation.h"
#include "Runtime/Engine/Curves/AbstractCurve.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/Transform.h"

namespace Quorvik::Engine {

// Moves one transform between the world positions of two others as its curve plays; it is
// the frame receiver of its own player.
class TransformAnimation : public CurveAnimation, public AbstractCurve::IInterface {
public:
    Vantor::Ref<Vantor::Transform> animationTransform;
    Vantor::Ref<Vantor::Transform> beginTransform;
    Vantor::Ref<Vantor::Transform> endTransform;

    Vantor::Transform* AnimationTransform() const { return animationTransform.get(); }
    void SetAnimationTransform(Vantor::Transform* value) { animationTransform = value; }
    Vantor::Transform* BeginTransform() const { return beginTransform.get(); }
    void SetBeginTransform(Vantor::Transform* value) { beginTransform = value; }
    Vantor::Transform* EndTransform() const { return endTransform.get(); }
    void SetEndTransform(Vantor::Transform* value) { endTransform = value; }

    // Nothing unless all three transforms are there; not clamped.
    void Lerp(const Frame& frame) override;
};

}  // namespace Quorvik::Engine
