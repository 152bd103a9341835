/*
 * Supplies the default sampling of a curve and builds players for it. A sample passes through
 * Playback, which makes the frame, and then Lerp, which delivers it. The NewCore variants start or
 * pose a fresh player before returning it; the caller must keep that player and call Append for a
 * play to advance.
 */
#include "Runtime/Engine/Curves/AbstractCurve.h"

#include <algorithm>

#include "Runtime/Engine/Curves/CurveCore.h"
#include "Vantor/Core/SceneObject.h"

namespace Quorvik::Engine {

PercentValue AbstractCurve::Factor(Direction direction, float time) { return PercentValue::New(time, Time(direction)); }

AbstractCurve::Frame AbstractCurve::Playback(Direction direction, PercentValue factor) {
    // A factor of 1.25 gives a frame with factor 1 and value 1.25, so overshoot survives in the
    // value.
    return Frame{direction, PercentValue(std::clamp(factor.value, 0.0f, 1.0f)), factor};
}

void AbstractCurve::Lerp(const Frame& frame, Vantor::Component* target) {
    // The target may be destroyed while a play is still running.
    if (!Vantor::Object::IsAlive(target)) return;
    if (auto* receiver = target->GetComponent<IInterface>()) receiver->Lerp(frame);
}

std::shared_ptr<CurveCore> AbstractCurve::NewCore(Vantor::Component* target) {
    // Curves live in shared pointers; one that does not gives a player without a curve.
    return std::make_shared<CurveCore>(weak_from_this().lock(), target);
}

// The start state is applied within this call; without a curve the callback also runs before the
// player is returned.
std::shared_ptr<CurveCore> AbstractCurve::NewCoreForward(Vantor::Component* target, Action callback) {
    auto core = NewCore(target);
    core->Forward(std::move(callback));
    return core;
}

std::shared_ptr<CurveCore> AbstractCurve::NewCoreBackward(Vantor::Component* target, Action callback) {
    auto core = NewCore(target);
    core->Backward(std::move(callback));
    return core;
}

std::shared_ptr<CurveCore> AbstractCurve::NewCoreBegin(Vantor::Component* target, Direction direction) {
    auto core = NewCore(target);
    core->Begin(direction);
    return core;
}

std::shared_ptr<CurveCore> AbstractCurve::NewCoreEnd(Vantor::Component* target, Direction direction) {
    auto core = NewCore(target);
    core->End(direction);
    return core;
}

std::shared_ptr<CurveCore> AbstractCurve::NewCoreSample(Vantor::Component* target, PercentValue factor,
                                                        Direction direction) {
    auto core = NewCore(target);
    core->Sample(factor, direction);
    return core;
}

}  // namespace Quorvik::Engine
