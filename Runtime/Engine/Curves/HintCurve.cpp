/*
 * Works out a position, a tint and a scale from one frame value and delivers them together. Lerp
 * runs the base step first, then the three virtual Set methods, so a subclass can replace one part
 * and keep the rest.
 */
#include "Runtime/Engine/Curves/HintCurve.h"

#include "Runtime/Engine/Curves/CurveTarget.h"

namespace Quorvik::Engine {

void HintCurve::Lerp(const Frame& frame, Vantor::Component* target) {
    UniversalCurve::Lerp(frame, target);
    const Vantor::Vector3 position = SetPosition(frame, target);
    const Vantor::Color tint = SetColor(frame, target);
    const Vantor::Vector3 scale = SetScale(frame, target);
    CurveTarget::Apply<IInterface>(
        target, [&](IInterface& receiver) { receiver.Hint(position, tint, scale); },
        [&](Vantor::Component& owner) { owner.transform()->SetLocalPosition(position); });
}

// Does not clamp: from x 0 to x 10, a value of 1.2 gives x 12, so a curve that overshoots carries
// the hint past its end.
Vantor::Vector3 HintCurve::SetPosition(const Frame& frame, Vantor::Component*) {
    return Vantor::Vector3::LerpUnclamped(beginPosition, endPosition, frame.value.value);
}

Vantor::Color HintCurve::SetColor(const Frame& frame, Vantor::Component*) { return color.Evaluate(frame.value.value); }

Vantor::Vector3 HintCurve::SetScale(const Frame& frame, Vantor::Component*) {
    const float t = frame.value.value;
    return Vantor::Vector3(scaleX.Evaluate(t), scaleY.Evaluate(t), scaleZ.Evaluate(t));
}

}  // namespace Quorvik::Engine
