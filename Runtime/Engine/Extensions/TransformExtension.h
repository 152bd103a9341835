#pragma once

#include <cstdint>
#include <string>

#include "Vantor/Core/Transform.h"
#include "Vantor/Math/Bounds.h"

namespace Quorvik::Engine {

// Placement helpers on transforms. A missing (null or destroyed) transform makes a command do
// nothing and a query give the neutral value named beside it.
class TransformExtension {
public:
    static void ExtLocalRotation(Vantor::Transform* transform, Vantor::Quaternion rotation);
    static Vantor::Vector3 ExtWorldPosition(const Vantor::Transform* transform);     // zero
    static Vantor::Quaternion ExtWorldRotation(const Vantor::Transform* transform);  // identity
    static Vantor::Vector3 ExtWorldScale(const Vantor::Transform* transform);        // one
    static Vantor::Vector3 ExtTransformPositionWorldToLocal(const Vantor::Transform* transform, Vantor::Vector3 position);
    // world rotation * inverse(the transform's world rotation).
    static Vantor::Quaternion ExtTransformRotationWorldToLocal(const Vantor::Transform* transform,
                                                               Vantor::Quaternion rotation);
    // Per axis: divided by the world scale; a zero (or NaN) world scale gives 0.
    static Vantor::Vector3 ExtTransformScaleWorldToLocal(const Vantor::Transform* transform, Vantor::Vector3 scale);
    static Vantor::Vector3 ExtRelativePosition(const Vantor::Transform* transform, const Vantor::Transform* other);
    static Vantor::Quaternion ExtRelativeRotation(const Vantor::Transform* transform, const Vantor::Transform* other);
    static Vantor::Vector3 ExtRelativeScale(const Vantor::Transform* transform, const Vantor::Transform* other);

    // Re-parents only when the parent differs; a destroyed parent counts as none.
    static void ExtSetParent(Vantor::Transform* transform, Vantor::Transform* parent, bool worldPositionStays);
    static void ExtSetLocal(Vantor::Transform* transform, Vantor::Vector3 position);
    static void ExtSetLocal(Vantor::Transform* transform, Vantor::Vector3 position, Vantor::Quaternion rotation);
    static void ExtSetLocal(Vantor::Transform* transform, Vantor::Vector3 position, Vantor::Quaternion rotation,
                            Vantor::Vector3 scale);
    static void ExtResetLocal(Vantor::Transform* transform);
    static void ExtResetLocal(Vantor::Transform* transform, Vantor::Transform* parent);
    static void ExtSetWorld(Vantor::Transform* transform, Vantor::Vector3 position, Vantor::Quaternion rotation);

    // Centre through the point transform, extents half the absolute transformed size.
    static Vantor::Bounds ExtTransformBounds(const Vantor::Transform* transform, Vantor::Bounds bounds);
    static Vantor::Bounds ExtInverseTransformBounds(const Vantor::Transform* transform, Vantor::Bounds bounds);

    // Destroys every child object, from the last child to the first.
    static void ExtDestroyChild(Vantor::Transform* transform);
    // "root/child/this"; empty for a missing transform.
    static std::string ExtGetPath(const Vantor::Transform* transform);
    static void ExtSetLayerRecursively(Vantor::Transform* transform, int32_t layer);
    // Only objects on compare; an object on another layer is skipped with its subtree.
    static void ExtSetLayerRecursively(Vantor::Transform* transform, int32_t layer, int32_t compare);
    static void ExtSetLayerRecursively(Vantor::Transform* transform, const Vantor::Transform* other);
};

}  // namespace Quorvik::Engine
