/*
 * Keeps each collider listed with Physics from construction to destruction, and works out a box
 * collider's world bounds from its transform.
 */
#include "Vantor/Physics/Collider.h"

#include <cmath>

#include "Vantor/Core/Transform.h"
#include "Vantor/Physics/Physics.h"

namespace Vantor {

Collider::Collider() { Physics::Add(this); }

// Copying does not run the default constructor, so the copy must register itself.
Collider::Collider(const Collider& other) : Component(other), enabled_(other.enabled_), isTrigger_(other.isTrigger_) {
    Physics::Add(this);
}

Collider::~Collider() { Physics::Remove(this); }

Bounds BoxCollider::bounds() const {
    Transform* at = transform();
    if (at == nullptr) return Bounds(center_, size_);
    Vector3 world = at->TransformVector(size_);
    // A transformed size can have negative components; fabs keeps the extents positive.
    return Bounds(at->TransformPoint(center_), Vector3(std::fabs(world.x), std::fabs(world.y), std::fabs(world.z)));
}

}  // namespace Vantor
