/*
 * Derives an oriented box from a diagonal by turning it into the box's own axes and dropping the
 * signs.
 */
#include "Runtime/Engine/Utils/PhysicsUtils.h"

#include "Runtime/Engine/Extensions/VectorExtension.h"

namespace Quorvik::Engine {

using Vantor::Quaternion;
using Vantor::Vector3;

std::tuple<Vector3, Quaternion> PhysicsUtils::BoundsBox(Vector3 size, Quaternion rotation) {
    return {VectorExtension::ExtAbs(Quaternion::Inverse(rotation) * size), rotation};
}

std::tuple<Vector3, Vector3, Quaternion> PhysicsUtils::BoundsBox(Vector3 low, Vector3 high, Quaternion rotation) {
    Vector3 span = high - low;
    // Swapped corners give the same result. With no rotation, (0,0,0) and (2,4,6) give centre
    // (1,2,3) and full size (2,4,6).
    return {low + span * 0.5f, VectorExtension::ExtAbs(Quaternion::Inverse(rotation) * span), rotation};
}

std::tuple<Vector3, Vector3, Quaternion> PhysicsUtils::BoundsBox(Vector3 low, Vector3 high, Vector3 forward) {
    return BoundsBox(low, high, VectorExtension::ExtLookRotation(Vector3::zero, forward));
}

}  // namespace Quorvik::Engine
