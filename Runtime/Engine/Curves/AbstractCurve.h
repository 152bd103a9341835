#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Runtime/Engine/Values/PercentValue.h"
#include "Vantor/Resources/Asset.h"

namespace Vantor {
class Component;
}

namespace Quorvik::Engine {

class CurveCore;

// An authored curve: how long a play lasts each way, how a time fraction is shaped into an
// output value, and how that value is applied to a target component. Players (CurveCore)
// keep the play state; the asset itself is shared by every player of it.
class AbstractCurve : public Vantor::Asset, public std::enable_shared_from_this<AbstractCurve> {
public:
    static constexpr const char* MENU = "QKG/Curves/";

    enum class Direction : int32_t { Forward = 0, Backward = 1 };

    // One sample of a play: the position on the forward axis (0 the begin state, 1 the end
    // state, whatever the direction) and the shaped output.
    struct Frame {
        Direction direction = Direction::Forward;
        PercentValue factor;
        PercentValue value;
    };

    // A component that takes the raw frame of every sample taken on its object.
    class IInterface {
    public:
        virtual ~IInterface() = default;
        virtual void Lerp(const Frame& frame) = 0;
    };

    using Action = std::function<void()>;

    // Seconds of a play in that direction.
    virtual float Time(Direction direction) = 0;
    // time / Time(direction); 1 when the curve's time is 0.
    virtual PercentValue Factor(Direction direction, float time);
    // { direction, factor clamped to 0..1, factor unclamped }.
    virtual Frame Playback(Direction direction, PercentValue factor);
    // Hands the frame to the first frame receiver on the target's object.
    virtual void Lerp(const Frame& frame, Vantor::Component* target);

    std::shared_ptr<CurveCore> NewCore(Vantor::Component* target);
    std::shared_ptr<CurveCore> NewCoreForward(Vantor::Component* target, Action callback);
    std::shared_ptr<CurveCore> NewCoreBackward(Vantor::Component* target, Action callback);
    std::shared_ptr<CurveCore> NewCoreBegin(Vantor::Component* target, Direction direction);
    std::shared_ptr<CurveCore> NewCoreEnd(Vantor::Component* target, Direction direction);
    std::shared_ptr<CurveCore> NewCoreSample(Vantor::Component* target, PercentValue factor, Direction direction);
};

}  // namespace Quorvik::Engine
