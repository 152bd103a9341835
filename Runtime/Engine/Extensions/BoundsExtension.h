#pragma once

#include "Vantor/Math/Bounds.h"

namespace Quorvik::Engine {

// Bounds helpers; each returns new bounds.
class BoundsExtension {
public:
    // The smallest thickness physics queries get.
    static constexpr float PhysicsEpsilon = 0.001f;

    // The size grows by the amount of each axis.
    static Vantor::Bounds ExtExpand(Vantor::Bounds bounds, Vantor::Vector3 amount);
    static Vantor::Bounds ExtExpand(Vantor::Bounds bounds, float amount);
    // Each extent at least PhysicsEpsilon / 2, or the given minimum.
    static Vantor::Bounds ExtExtentsPhysics(Vantor::Bounds bounds);
    static Vantor::Bounds ExtExtentsPhysics(Vantor::Bounds bounds, float min);
    static Vantor::Bounds ExtExtentsPhysics(Vantor::Bounds bounds, Vantor::Vector3 min);
    static Vantor::Bounds ExtExpandPhysics(Vantor::Bounds bounds, Vantor::Vector3 amount);
    static Vantor::Bounds ExtExpandPhysics(Vantor::Bounds bounds, float amount);
};

}  // namespace Quorvik::Engine
