#include "Vantor/Physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Vantor/Core/SceneObject.h"
#include "Vantor/Physics/Collider.h"

namespace Vantor {
namespace {

// Kept alive past static destruction: colliders freed at exit still unregister.
std::vector<Collider*>& Colliders() {
    static auto* colliders = new std::vector<Collider*>();
    return *colliders;
}

bool Castable(Collider* collider, int32_t layerMask) {
    if (!Object::IsAlive(collider) || !collider->enabled()) return false;
    SceneObject* owner = collider->sceneObject();
    if (owner == nullptr || !owner->activeInHierarchy()) return false;
    return (static_cast<uint32_t>(layerMask) >> static_cast<uint32_t>(owner->layer()) & 1u) != 0;
}

// Slab test of a ray against a box; false when the origin is inside or the box is missed.
bool Enter(Vector3 origin, Vector3 direction, Vector3 lo, Vector3 hi, float& distance, Vector3& normal) {
    float enter = -Physics::Infinity;
    float leave = Physics::Infinity;
    int axisIn = -1;
    for (int axis = 0; axis < 3; ++axis) {
        float o = origin[axis], d = direction[axis];
        if (std::fabs(d) < 1e-12f) {
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t1 = (lo[axis] - o) / d;
        float t2 = (hi[axis] - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > enter) {
            enter = t1;
            axisIn = axis;
        }
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    if (axisIn < 0 || enter < 0.0f) return false;
    distance = enter;
    normal = Vector3();
    normal[axisIn] = direction[axisIn] > 0 ? -1.0f : 1.0f;
    return true;
}

}  // namespace

void Physics::Add(Collider* collider) { Colliders().push_back(collider); }

void Physics::Remove(Collider* collider) {
    auto& all = Colliders();
    all.erase(std::remove(all.begin(), all.end(), collider), all.end());
}

int32_t Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int32_t layerMask) {
    int32_t count = 0;
    for (Collider* collider : Colliders()) {
        if (static_cast<std::size_t>(count) >= results.size()) break;
        if (!Castable(collider, layerMask)) continue;
        Bounds box = collider->bounds();
        float distance = 0;
        Vector3 normal;
        if (!Enter(ray.origin, ray.direction, box.min(), box.max(), distance, normal) || distance > maxDistance)
            continue;
        results[static_cast<std::size_t>(count++)] = RaycastHit{collider, ray.GetPoint(distance), normal, distance};
    }
    return count;
}

int32_t Physics::BoxCastNonAlloc(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                 std::span<RaycastHit> results, Quaternion orientation, float maxDistance,
                                 int32_t layerMask) {
    Vector3 way = direction.normalized();
    // The swept box's own axis-aligned half size, added to every target box.
    auto abs = [](Vector3 v) { return Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)); };
    Vector3 half = abs(orientation * Vector3::right) * halfExtents.x + abs(orientation * Vector3::up) * halfExtents.y +
                   abs(orientation * Vector3::forward) * halfExtents.z;
    int32_t count = 0;
    for (Collider* collider : Colliders()) {
        if (static_cast<std::size_t>(count) >= results.size()) break;
        if (!Castable(collider, layerMask)) continue;
        Bounds box = collider->bounds();
        Vector3 lo = box.min() - half, hi = box.max() + half;
        bool inside = center.x >= lo.x && center.x <= hi.x && center.y >= lo.y && center.y <= hi.y &&
                      center.z >= lo.z && center.z <= hi.z;
        float distance = 0;
        Vector3 normal = -way;
        if (!inside && (!Enter(center, way, lo, hi, distance, normal) || distance > maxDistance)) continue;
        Vector3 point = inside ? Vector3() : box.ClosestPoint(center + way * distance);
        results[static_cast<std::size_t>(count++)] = RaycastHit{collider, point, normal, distance};
    }
    return count;
}

}  // namespace Vantor
