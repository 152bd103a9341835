#include "Runtime/Engine/Curves/WaitCurve.h"

#include "Runtime/Engine/Curves/CurveTarget.h"
#include "Runtime/Engine/Values/ValueText.h"

namespace Quorvik::Engine {

void WaitCurve::Lerp(const Frame& frame, Vantor::Component* target) {
    UniversalCurve::Lerp(frame, target);
    const float seconds = Time(frame.direction) * frame.factor.value;
    CurveTarget::Apply<IInterface>(
        target, [&](IInterface& receiver) { receiver.Wait(seconds); },
        [&](Vantor::Component& owner) { owner.sceneObject()->SetName("Wait - " + ValueText::Fixed(seconds, 2)); });
}

}  // namespace Quorvik::Engine
