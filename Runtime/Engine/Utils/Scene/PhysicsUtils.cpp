/*
 * Casts rays and boxes into one fixed buffer and reports the closest accepted hit. CubecastClose
 * turns two corners into a centre and half extents, then runs a box cast on the ground layer. That
 * passes through the templates in the header to Boxcast, whose count tells Closest how much of the
 * buffer to scan. The next cast reuses the buffer, so a predicate must not cast while the scan
 * runs.
 */
#include "Runtime/Engine/Utils/Scene/PhysicsUtils.h"

#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Extensions/VectorExtension.h"
#include "Runtime/Engine/Types/LayerType.h"
#include "Vantor/Physics/Physics.h"

namespace Quorvik::Engine {

using Vantor::Quaternion;
using Vantor::RaycastHit;
using Vantor::Vector3;

namespace {

void WarnFull(int32_t count) {
    // A full buffer looks the same whether or not hits were dropped, so exactly 10 hits warn too,
    // while 9 do not.
    if (count < PhysicsUtils::TempCount) return;
    // Hits beyond the buffer are lost.
    if (auto* log = Dev::Log())
        log->Warning("PhysicsUtils",
                     "Please check physics interactions, objects can more than " + std::to_string(count));
}

}  // namespace

std::array<RaycastHit, PhysicsUtils::TempCount>& PhysicsUtils::TempRaycasts() {
    static std::array<RaycastHit, TempCount> hits{};
    return hits;
}

int32_t PhysicsUtils::Raycast(const Vantor::Ray& ray, int32_t layerMask) {
    int32_t count = Vantor::Physics::RaycastNonAlloc(ray, TempRaycasts(), Vantor::Physics::Infinity, layerMask);
    WarnFull(count);
    return count;
}

int32_t PhysicsUtils::Boxcast(Vector3 center, Vector3 halfExtents, Vector3 direction, Quaternion rotation,
                              int32_t layerMask) {
    int32_t count = Vantor::Physics::BoxCastNonAlloc(center, halfExtents, direction, TempRaycasts(), rotation,
                                                     Vantor::Physics::Infinity, layerMask);
    WarnFull(count);
    return count;
}

bool PhysicsUtils::BoxcastClose(Vector3 center, Vector3 halfExtents, Vector3 direction, Quaternion rotation,
                                int32_t layerMask, RaycastHit& hit) {
    // The hit is written even when the result is false; it is then a default RaycastHit.
    return BoxcastClose<Vantor::Collider>(center, halfExtents, direction, rotation, layerMask, PredicateCollider(),
                                          hit);
}

bool PhysicsUtils::BoxcastClose(Vector3 center, Vector3 halfExtents, Vector3 direction, Quaternion rotation,
                                RaycastHit& hit) {
    return BoxcastClose(center, halfExtents, direction, rotation, LayerType::Ground().Mask(), hit);
}

bool PhysicsUtils::CubecastClose(Vector3 low, Vector3 high, Vector3 direction, Quaternion rotation, RaycastHit& hit) {
    auto [centre, size, turned] = BoundsBox(low, high, rotation);
    // BoundsBox returns full sizes but the cast takes half extents: a size of (2,4,6) is cast as
    // (1,2,3).
    return BoxcastClose(centre, size * 0.5f, direction, turned, hit);
}

bool PhysicsUtils::CubecastClose(Vector3 low, Vector3 high, Vector3 direction, Vector3 forward, RaycastHit& hit) {
    return CubecastClose(low, high, direction, VectorExtension::ExtLookRotation(Vector3::zero, forward), hit);
}

const PhysicsUtils::Predicate<Vantor::Collider>& PhysicsUtils::PredicateCollider() {
    // One static object serves all callers, so the returned reference stays valid between calls.
    static const Predicate<Vantor::Collider> predicate = [](Vantor::Collider* collider) { return collider; };
    return predicate;
}

std::tuple<Vector3, Quaternion> PhysicsUtils::BoundsBox(Vector3 size, Quaternion rotation) {
    return {VectorExtension::ExtAbs(Quaternion::Inverse(rotation) * size), rotation};
}

std::tuple<Vector3, Vector3, Quaternion> PhysicsUtils::BoundsBox(Vector3 low, Vector3 high, Quaternion rotation) {
    Vector3 span = high - low;
    // The inverse rotation expresses the diagonal in the box's axes, where components may turn
    // negative. A quarter turn about y makes a (2,4,6) diagonal a (6,4,2) size; the centre stays
    // in world space.
    return {low + span * 0.5f, VectorExtension::ExtAbs(Quaternion::Inverse(rotation) * span), rotation};
}

std::tuple<Vector3, Vector3, Quaternion> PhysicsUtils::BoundsBox(Vector3 low, Vector3 high, Vector3 forward) {
    return BoundsBox(low, high, VectorExtension::ExtLookRotation(Vector3::zero, forward));
}

}  // namespace Quorvik::Engine
