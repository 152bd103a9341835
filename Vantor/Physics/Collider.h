#pragma once

#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/Component.h"
#include "Vantor/Math/Bounds.h"

namespace Vantor {

// A shape that casts can hit. Every collider that exists is known to the physics queries,
// which skip disabled ones, inactive objects and layers outside the mask.
class Collider : public Component {
public:
    Collider();
    Collider(const Collider& other);
    ~Collider() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value) { isTrigger_ = value; }
    // The axis-aligned world box around the shape.
    virtual Bounds bounds() const = 0;

private:
    bool enabled_ = true;
    bool isTrigger_ = false;
};

// A box: centre and size in the object's local space.
class BoxCollider : public Cloneable<BoxCollider, Collider> {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 value) { center_ = value; }
    Vector3 size() const { return size_; }
    void SetSize(Vector3 value) { size_ = value; }
    Bounds bounds() const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one;
};

}  // namespace Vantor
