#pragma once

#include "Runtime/Engine/Values/InertiaValue.h"
#include "Vantor/Math/Vector3.h"

namespace Quorvik::Engine {

// Drag inertia along a direction: the scalar inertia carries the speed, the direction its way.
struct InertiaVector3 {
    Vantor::Vector3 direction;  // unit length or zero
    InertiaValue inertia;

    InertiaVector3() = default;
    InertiaVector3(Vantor::Vector3 direction_, InertiaValue inertia_) : direction(direction_), inertia(inertia_) {}
    InertiaVector3(float rate, float thresholdVelocity) : inertia(rate, thresholdVelocity) {}
    InertiaVector3(Vantor::Vector3 direction_, float rate, float thresholdVelocity)
        : direction(direction_), inertia(rate, thresholdVelocity) {}

    void Velocity(Vantor::Vector3 velocity);
    void IsDrag(bool drag) { inertia.IsDrag(drag); }
    bool IsDrag() const { return inertia.IsDrag(); }

    // A glide step along the direction; false with a zero step while dragging or when the glide stops.
    bool Inertia(float deltaTime, Vantor::Vector3& deltaPosition);
    // Takes the direction from the frame's drag; while dragging also smooths the speed.
    void Move(float deltaTime, Vantor::Vector3 deltaPosition);
};

}  // namespace Quorvik::Engine
