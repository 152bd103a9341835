#include "Runtime/Engine/Values/InertiaValue.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quorvik::Engine {

namespace {

constexpr float Tiny = 8.0f * std::numeric_limits<float>::denorm_min();

float Setting(float& field) {
    if (std::fabs(field) < Tiny) {
        field = std::numeric_limits<float>::max();
    }
    return field;
}

}  // namespace

float InertiaValue::Deceleration() { return Setting(decelerationVelocity); }
float InertiaValue::Threshold() { return Setting(thresholdVelocity); }

bool InertiaValue::Inertia(float deltaTime, float& deltaPosition) {
    if (isDrag) {
        deltaPosition = 0.0f;
        return false;
    }
    velocity *= std::pow(Deceleration() * 0.0001f, deltaTime);
    deltaPosition = velocity * deltaTime;
    if (velocity < Threshold()) {
        velocity = 0.0f;
        return false;
    }
    return true;
}

void InertiaValue::Move(float deltaTime, float deltaPosition) {
    // A step of no time (a paused game, a touch before the first frame) says nothing of the
    // speed, and would make it not a number.
    if (!isDrag || !(deltaTime > 0.0f)) {
        return;
    }
    velocity += std::clamp(10.0f * deltaTime, 0.0f, 1.0f) * (deltaPosition / deltaTime - velocity);
}

}  // namespace Quorvik::Engine
