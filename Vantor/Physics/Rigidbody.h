#pragma once

#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/Component.h"

namespace Vantor {

// A body the physics moves; this model keeps only its flags.
class Rigidbody : public Cloneable<Rigidbody, Component> {
public:
    bool isKinematic() const { return kinematic; }
    void SetIsKinematic(bool value) { kinematic = value; }
    bool useGravity() const { return gravity; }
    void SetUseGravity(bool value) { gravity = value; }

private:
    bool kinematic = false;
    bool gravity = true;
};

}  // namespace Vantor
