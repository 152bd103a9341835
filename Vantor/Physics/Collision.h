#pragma once

#include "Vantor/Core/Ref.h"
#include "Vantor/Math/Vector3.h"

namespace Vantor {

class Collider;
class SceneObject;
class Transform;

// A contact between two solid colliders, as one side sees it: `collider` is the other side
// (missing once it was destroyed), `thisCollider` the receiver's own.
struct Collision {
    Ref<Collider> collider;
    Ref<Collider> thisCollider;

    Collider* other() const { return collider.get(); }
    SceneObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace Vantor
