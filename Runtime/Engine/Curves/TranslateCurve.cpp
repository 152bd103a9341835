#include "Runtime/Engine/Curves/TranslateCurve.h"

#include "Runtime/Engine/Curves/CurveTarget.h"

namespace Quorvik::Engine {

void TranslateCurve::Lerp(const Frame& frame, Vantor::Component* target) {
    UniversalCurve::Lerp(frame, target);
    const Vantor::Vector3 value = Vantor::Vector3::LerpUnclamped(beginPosition, endPosition, frame.value.value);
    CurveTarget::Apply<IInterface>(
        target, [&](IInterface& receiver) { receiver.Translate(value); },
        [&](Vantor::Component& owner) { owner.transform()->SetLocalPosition(value); });
}

}  // namespace Quorvik::Engine
