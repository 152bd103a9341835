#pragma once

#include <cstdint>
#include <limits>
#include <span>

#include "Vantor/Math/Quaternion.h"
#include "Vantor/Math/Vector3.h"
#include "Vantor/Physics/Ray.h"
#include "Vantor/Physics/RaycastHit.h"

namespace Vantor {

class Collider;

// Physics queries against the colliders' world boxes. Hits fill the buffer in the order the
// colliders were created; casts that start inside a box do not hit it (rays) or hit it at
// distance 0 (boxes). Main thread only.
class Physics {
public:
    static constexpr int32_t AllLayers = -1;
    static constexpr int32_t DefaultRaycastLayers = ~4;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static int32_t RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Infinity,
                                   int32_t layerMask = DefaultRaycastLayers);
    // Sweeps a box (half extents, turned by orientation) along direction.
    static int32_t BoxCastNonAlloc(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                   std::span<RaycastHit> results, Quaternion orientation = Quaternion::identity,
                                   float maxDistance = Infinity, int32_t layerMask = DefaultRaycastLayers);

    // The contact step, run by the player after each fixed update: every pair of enabled
    // colliders on active objects whose boxes overlap and whose layers meet is in contact. A pair with a trigger
    // raises trigger enter, stay and exit, two solid ones collision enter, stay and exit, to
    // the contact receivers of both objects. A contact ends with exit when the boxes part or
    // either collider is disabled, deactivated or destroyed.
    static void Simulate();
    // Tests: forgets every contact without exits.
    static void ResetContacts();
    // The layer collision matrix of the contact step (casts ignore it). By the project's
    // table the touch layer meets no layer.
    static void IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int32_t layer1, int32_t layer2);

private:
    friend class Collider;
    static void Add(Collider* collider);
    static void Remove(Collider* collider);
};

}  // namespace Vantor
