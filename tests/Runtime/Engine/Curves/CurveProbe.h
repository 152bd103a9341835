#pragma once

#include <memory>
#include <vector>

#include "Runtime/Engine/Curves/AbstractCurve.h"
#include "Runtime/Engine/Curves/UniversalCurve.h"
#include "Vantor/Core/Behaviour.h"

namespace Quorvik::Engine {

// A frame receiver that keeps every frame it is given.
struct FrameProbe : Vantor::Behaviour, AbstractCurve::IInterface {
    std::vector<AbstractCurve::Frame> frames;
    void Lerp(const AbstractCurve::Frame& frame) override { frames.push_back(frame); }
};

// A curve of a fixed time that keeps the values its Lerp receives.
struct ValueCurve : AbstractCurve {
    explicit ValueCurve(float seconds) : seconds(seconds) {}
    float Time(Direction) override { return seconds; }
    void Lerp(const Frame& frame, Vantor::Component* target) override {
        AbstractCurve::Lerp(frame, target);
        values.push_back(frame.value.value);
    }
    float seconds;
    std::vector<float> values;
};

inline std::shared_ptr<UniversalCurve> Universal(UniversalCurve::Type type, float forward = 1.0f, float backward = 1.0f) {
    auto curve = std::make_shared<UniversalCurve>();
    curve->type = type;
    curve->forwardTime = forward;
    curve->backwardTime = backward;
    return curve;
}

}  // namespace Quorvik::Engine
