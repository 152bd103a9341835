#pragma once

#include "Runtime/Engine/Curves/AbstractCurve.h"

namespace Quorvik::Engine {

// The player contract shared by bare curve players and the curve-driven animation components.
// Switch, Shot, IsForward and IsBackward have one body for every implementer.
class ICurveAnimation {
public:
    using Action = AbstractCurve::Action;
    using Direction = AbstractCurve::Direction;
    using Frame = AbstractCurve::Frame;

    virtual ~ICurveAnimation() = default;

    virtual void Forward(Action callback) = 0;
    virtual void Backward(Action callback) = 0;
    virtual void Begin(Direction direction) = 0;
    virtual void End(Direction direction) = 0;
    // Plays toward the other end: turns a running play round, or starts the opposite play.
    void Switch(Action callback);
    // Pauses and shows one position; clearing the pause resumes the earlier play.
    void Shot(PercentValue factor, Direction direction);
    // False only while paused.
    virtual bool Append(float deltaTime) = 0;
    virtual void Sample(PercentValue factor, Direction direction) = 0;
    virtual bool IsPlaying() = 0;
    virtual bool Pause() = 0;
    virtual void SetPause(bool pause) = 0;
    virtual bool Continuously() = 0;
    virtual void SetContinuously(bool continuously) = 0;
    virtual Frame Playback() = 0;
    bool IsForward() { return Playback().direction == Direction::Forward; }
    bool IsBackward() { return Playback().direction == Direction::Backward; }
};

}  // namespace Quorvik::Engine
