/*
 * Splits a 3D drag into a length, which the scalar inertia smooths and decays, and a direction
 * that turns each scalar step back into a vector.
 */
#include "Runtime/Engine/Values/InertiaVector3.h"

namespace Quorvik::Engine {

namespace {

float Length(Vantor::Vector3 v) { return v.magnitude(); }

Vantor::Vector3 DirectionOf(Vantor::Vector3 v, float length) {
    // A length up to 0.00001 gives the zero direction instead of a division by almost nothing.
    return length > 0.00001f ? Vantor::Vector3(v.x / length, v.y / length, v.z / length) : Vantor::Vector3(0.0f, 0.0f, 0.0f);
}

}  // namespace

void InertiaVector3::Velocity(Vantor::Vector3 velocity) {
    const float length = Length(velocity);
    inertia.Velocity(length);
    direction = DirectionOf(velocity, length);
}

bool InertiaVector3::Inertia(float deltaTime, Vantor::Vector3& deltaPosition) {
    float step = 0.0f;
    if (inertia.Inertia(deltaTime, step)) {
        deltaPosition = Vantor::Vector3(direction.x * step, direction.y * step, direction.z * step);
        return true;
    }
    deltaPosition = Vantor::Vector3(0.0f, 0.0f, 0.0f);
    return false;
}

void InertiaVector3::Move(float deltaTime, Vantor::Vector3 deltaPosition) {
    const float length = Length(deltaPosition);
    // The direction is replaced even when the scalar Move then ignores the sample.
    direction = DirectionOf(deltaPosition, length);
    inertia.Move(deltaTime, length);
}

}  // namespace Quorvik::Engine
