/*
 * Blends the two Euler sets at the frame's value and gives the result to a rotation receiver, or
 * else to the target's transform.
 */
#include "Runtime/Engine/Curves/RotateCurve.h"

#include "Runtime/Engine/Curves/CurveTarget.h"

namespace Quorvik::Engine {

void RotateCurve::Lerp(const Frame& frame, Vantor::Component* target) {
    UniversalCurve::Lerp(frame, target);
    // Unclamped, so an overshooting value turns past endEuler.
    const Vantor::Vector3 value = Vantor::Vector3::LerpUnclamped(beginEuler, endEuler, frame.value.value);
    CurveTarget::Apply<IInterface>(
        target, [&](IInterface& receiver) { receiver.Rotate(value); },
        [&](Vantor::Component& owner) { owner.transform()->SetLocalEulerAngles(value); });
}

}  // namespace Quorvik::Engine
