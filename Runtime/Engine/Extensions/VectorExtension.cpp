/*
 * Derives vectors and rotations from plain values, without shared state.
 */
#include "Runtime/Engine/Extensions/VectorExtension.h"

#include <cmath>

namespace Quorvik::Engine {

Vantor::Vector3 VectorExtension::ExtAbs(Vantor::Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

Vantor::Vector2 VectorExtension::ExtAbs(Vantor::Vector2 v) { return {std::fabs(v.x), std::fabs(v.y)}; }

Vantor::Quaternion VectorExtension::ExtLookRotation(Vantor::Vector3 tail, Vantor::Vector3 head) {
    Vantor::Vector3 direction = head - tail;
    // The limit is on squared length, so points up to 0.001 apart count as one and no direction is
    // taken from them.
    if (direction.sqrMagnitude() <= 0.000001f) return Vantor::Quaternion::identity;
    return Vantor::Quaternion::LookRotation(direction, Vantor::Vector3::up);
}

}  // namespace Quorvik::Engine
