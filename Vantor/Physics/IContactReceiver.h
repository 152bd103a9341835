#pragma once

#include "Vantor/Physics/Collision.h"

namespace Vantor {

class Collider;

// A component that hears the contacts of the colliders on its object, each fixed step.
// Trigger contacts give the other collider (null once it was destroyed).
class IContactReceiver {
public:
    virtual ~IContactReceiver() = default;
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
};

}  // namespace Vantor
