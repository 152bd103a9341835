#pragma once

#include <memory>

#include "Runtime/Engine/Curves/ICurveAnimation.h"
#include "Runtime/Engine/Values/FireTimer.h"
#include "Vantor/Core/Component.h"
#include "Vantor/Core/Ref.h"

namespace Quorvik::Engine {

// Plays one curve on one target component. It never ticks itself: its owner calls Append with
// its frame time, and completion callbacks run inside that call.
class CurveCore : public ICurveAnimation {
public:
    CurveCore(std::shared_ptr<AbstractCurve> curve, Vantor::Component* target);
    // Its timer's callbacks point at this player.
    CurveCore(const CurveCore&) = delete;
    CurveCore& operator=(const CurveCore&) = delete;

    void Forward(Action callback) override;
    void Backward(Action callback) override;
    void Begin(Direction direction) override;
    void End(Direction direction) override;
    bool Append(float deltaTime) override;
    void Sample(PercentValue factor, Direction direction) override;
    bool IsPlaying() override;
    bool Pause() override { return pause; }
    void SetPause(bool value) override { pause = value; }
    bool Continuously() override { return continuously; }
    void SetContinuously(bool value) override { continuously = value; }
    Frame Playback() override { return playback; }

    const std::shared_ptr<AbstractCurve>& Curve() const { return curve; }
    Vantor::Component* Target() const { return target.get(); }

private:
    // The start of a new play; a continuous play picks up where the running one is.
    float StartPass(Direction direction) const;

    std::shared_ptr<AbstractCurve> curve;
    Vantor::Ref<Vantor::Component> target;
    bool pause = false;
    bool continuously = false;
    std::shared_ptr<FireTimer> timer;
    Frame playback;
};

}  // namespace Quorvik::Engine
