/*
 * Turns elapsed time into curve samples on a target. Forward and Backward sample the starting
 * state at once, then set a timer whose ticks sample along the way and whose completion samples
 * the far state and calls back. Append drives that timer, while Begin and End drop it together
 * with its callback. Factors lie on the forward axis, so a backward play runs from 1 to 0.
 */
#include "Runtime/Engine/Curves/CurveCore.h"

#include <utility>

namespace Quorvik::Engine {

CurveCore::CurveCore(std::shared_ptr<AbstractCurve> curve_, Vantor::Component* target_)
    : curve(std::move(curve_)), target(target_) {}

float CurveCore::StartPass(Direction direction) const {
    if (!continuously || !timer || timer->Reach()) return 0.0f;
    // Turning round starts at the time left. With 2 s each way and 0.5 s played forward, the
    // backward play starts at 1.5 s, which is factor 1 - 0.75 = 0.25, the same spot.
    return playback.direction == direction ? timer->Pass() : timer->Left();
}

void CurveCore::Forward(Action callback) {
    if (!curve) {
        if (callback) callback();
        return;
    }
    pause = false;
    // Must be read before the Sample below, which overwrites the direction that StartPass compares
    // with.
    const float pass = StartPass(Direction::Forward);
    Sample(continuously ? curve->Factor(Direction::Forward, pass) : PercentValue::Zero, Direction::Forward);
    // The replaced timer goes with its callbacks: a cut play never calls back.
    timer = FireTimer::Double(
        curve->Time(Direction::Forward), pass,
        [this](FireTimer& t) { Sample(PercentValue(t.Percent()), Direction::Forward); },
        [this, callback = std::move(callback)](FireTimer&) {
            // The last frame carries the opposite direction, and Playback reports that after a
            // finished forward play.
            Sample(PercentValue::One, Direction::Backward);
            // Last: the callback may drop this player.
            if (callback) callback();
        });
}

void CurveCore::Backward(Action callback) {
    if (!curve) {
        if (callback) callback();
        return;
    }
    pause = false;
    const float pass = StartPass(Direction::Backward);
    Sample(continuously ? PercentValue(1.0f - curve->Factor(Direction::Backward, pass).value) : PercentValue::One,
           Direction::Backward);
    timer = FireTimer::Double(
        curve->Time(Direction::Backward), pass,
        [this](FireTimer& t) { Sample(PercentValue(1.0f - t.Percent()), Direction::Backward); },
        [this, callback = std::move(callback)](FireTimer&) {
            Sample(PercentValue::Zero, Direction::Forward);
            if (callback) callback();
        });
}

void CurveCore::Begin(Direction direction) {
    // Dropped even without a curve, so the cut play's callback cannot run later.
    timer.reset();
    if (!curve) return;
    pause = false;
    Sample(PercentValue::Zero, direction);
}

void CurveCore::End(Direction direction) {
    timer.reset();
    if (!curve) return;
    pause = false;
    Sample(PercentValue::One, direction);
}

bool CurveCore::Append(float deltaTime) {
    if (pause) return false;
    // Held here: a completion callback may replace the timer or drop this player, so nothing
    // of this player is touched after the advance.
    if (std::shared_ptr<FireTimer> running = timer) running->Append(deltaTime);
    // True means not paused; it is also returned when no timer is set.
    return true;
}

void CurveCore::Sample(PercentValue factor, Direction direction) {
    if (!curve) return;
    playback = curve->Playback(direction, factor);
    curve->Lerp(playback, target.get());
}

// A finished timer stays in place until the next play or pose, hence the Reach check.
bool CurveCore::IsPlaying() { return !pause && timer && !timer->Reach(); }

}  // namespace Quorvik::Engine
