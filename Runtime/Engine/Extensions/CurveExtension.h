#pragma once

#include <memory>

#include "Runtime/Engine/Curves/CurveCore.h"
#include "Runtime/Engine/Curves/ICurveAnimation.h"

namespace Quorvik::Engine {

// Null-safe player operations: a missing (or destroyed) player or curve does nothing and
// answers a neutral value, and the starting helpers still call back at once.
class CurveExtension {
public:
    using Action = ICurveAnimation::Action;
    using Direction = ICurveAnimation::Direction;
    using Frame = ICurveAnimation::Frame;

    static void ExtForward(ICurveAnimation* animation, Action callback);
    static void ExtBackward(ICurveAnimation* animation, Action callback);
    static void ExtPlayDirection(ICurveAnimation* animation, Direction direction, Action callback);
    static void ExtSwitch(ICurveAnimation* animation, Action callback);
    static void ExtBegin(ICurveAnimation* animation, Direction direction);
    static void ExtEnd(ICurveAnimation* animation, Direction direction);
    static void ExtShot(ICurveAnimation* animation, PercentValue factor, Direction direction);
    static void ExtSample(ICurveAnimation* animation, PercentValue factor, Direction direction);
    static bool ExtAppend(ICurveAnimation* animation, float deltaTime);
    static bool ExtIsPlaying(ICurveAnimation* animation);
    static bool ExtPause(ICurveAnimation* animation);
    static void ExtPause(ICurveAnimation* animation, bool pause);
    static bool ExtContinuously(ICurveAnimation* animation);
    static void ExtContinuously(ICurveAnimation* animation, bool value);
    static Frame ExtPlayback(ICurveAnimation* animation);

    static std::shared_ptr<CurveCore> ExtNewCore(const std::shared_ptr<AbstractCurve>& curve, Vantor::Component* target);
    static std::shared_ptr<CurveCore> ExtNewCoreBegin(const std::shared_ptr<AbstractCurve>& curve,
                                                      Vantor::Component* target, Direction direction);

    // A player that is there: not null, and not a destroyed component.
    static bool Exists(const ICurveAnimation* animation);
};

}  // namespace Quorvik::Engine
