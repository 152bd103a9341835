#pragma once

#include <memory>

#include "Runtime/Engine/Components/AbstractAnimation.h"
#include "Runtime/Engine/Curves/CurveCore.h"

namespace Quorvik::Engine {

// Plays one curve asset, by default on itself. Its player is made on first use and replaced
// whenever the curve is written (the running play and its callback are dropped).
class CurveAnimation : public AbstractAnimation {
public:
    CurveAnimation() = default;
    // A copy shares the curve asset and makes its own player.
    CurveAnimation(const CurveAnimation& other)
        : AbstractAnimation(other), curve(other.curve), continuePlaying(other.continuePlaying) {}

    std::shared_ptr<AbstractCurve> curve;
    bool continuePlaying = false;

    // The player, made from the curve on first use; null while there is no curve.
    const std::shared_ptr<CurveCore>& Core();
    const std::shared_ptr<AbstractCurve>& Curve() const { return curve; }
    void SetCurve(std::shared_ptr<AbstractCurve> value);

    void Forward(Action callback) override;
    void Backward(Action callback) override;
    void Begin(Direction direction) override;
    void End(Direction direction) override;
    bool Append(float deltaTime) override;
    void Sample(PercentValue factor, Direction direction) override;
    bool IsPlaying() override;
    bool Pause() override;
    void SetPause(bool pause) override;
    bool Continuously() override;
    void SetContinuously(bool value) override;
    Frame Playback() override;

    // The component whose object the player drives.
    virtual Vantor::Component* NewTarget();
    virtual std::shared_ptr<CurveCore> NewCore(const std::shared_ptr<AbstractCurve>& newCurve);

private:
    std::shared_ptr<CurveCore> core;
};

}  // namespace Quorvik::Engine
