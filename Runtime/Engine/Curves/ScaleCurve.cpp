/*
 * Blends the two scales at the frame's value and gives the result to a scale receiver, or else to
 * the target's transform.
 */
#include "Runtime/Engine/Curves/ScaleCurve.h"

#include "Runtime/Engine/Curves/CurveTarget.h"

namespace Quorvik::Engine {

void ScaleCurve::Lerp(const Frame& frame, Vantor::Component* target) {
    UniversalCurve::Lerp(frame, target);
    // Unclamped, so between 0 and 1 a value of 1.1 gives a scale of 1.1, which allows a bounce.
    const Vantor::Vector3 value = Vantor::Vector3::LerpUnclamped(beginScale, endScale, frame.value.value);
    CurveTarget::Apply<IInterface>(
        target, [&](IInterface& receiver) { receiver.Scale(value); },
        [&](Vantor::Component& owner) { owner.transform()->SetLocalScale(value); });
}

}  // namespace Quorvik::Engine
