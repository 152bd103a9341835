/*
 * Holds the authored data of a hint curve and the interface through which a component takes the
 * result. Position runs between two points, the tint comes from a gradient, and each scale axis
 * has its own curve.
 */
#pragma once

#include "Runtime/Engine/Curves/UniversalCurve.h"
#include "Vantor/Math/AnimationCurve.h"
#include "Vantor/Math/Color.h"
#include "Vantor/Math/Gradient.h"
#include "Vantor/Math/Vector3.h"

namespace Quorvik::Engine {

// Moves, tints and scales a floating hint; without a hint receiver only the position is set.
class HintCurve : public UniversalCurve {
public:
    class IInterface {
    public:
        // Virtual, so an implementer can be destroyed through this interface.
        virtual ~IInterface() = default;
        virtual void Hint(Vantor::Vector3 position, Vantor::Color color, Vantor::Vector3 scale) = 0;
    };

    Vantor::Gradient color;
    // The three axes start with equal curves, so a hint that sets none of them scales evenly.
    Vantor::AnimationCurve scaleX = Vantor::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    Vantor::AnimationCurve scaleY = Vantor::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    Vantor::AnimationCurve scaleZ = Vantor::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    Vantor::Vector3 beginPosition;
    Vantor::Vector3 endPosition;

    void Lerp(const Frame& frame, Vantor::Component* target) override;
    // Only computes and returns the position; Lerp is what applies it. The target is there for
    // overrides, as the base body ignores it.
    virtual Vantor::Vector3 SetPosition(const Frame& frame, Vantor::Component* target);
    virtual Vantor::Color SetColor(const Frame& frame, Vantor::Component* target);
    virtual Vantor::Vector3 SetScale(const Frame& frame, Vantor::Component* target);
};

}  // namespace Quorvik::Engine
