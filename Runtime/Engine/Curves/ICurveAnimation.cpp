/*
 * Builds two player commands from the virtual calls of the contract, so they hold no state of
 * their own.
 */
#include "Runtime/Engine/Curves/ICurveAnimation.h"

#include <utility>

namespace Quorvik::Engine {

void ICurveAnimation::Switch(Action callback) {
    const bool playing = IsPlaying();
    // A running forward play or a stopped one facing backward goes backward; the other two cases
    // go forward.
    if (IsForward() == playing) {
        Backward(std::move(callback));
    } else {
        Forward(std::move(callback));
    }
}

void ICurveAnimation::Shot(PercentValue factor, Direction direction) {
    SetPause(true);
    Sample(factor, direction);
}

}  // namespace Quorvik::Engine
