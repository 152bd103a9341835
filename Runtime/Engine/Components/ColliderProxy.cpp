/*
 * Receives the physics contacts of its own object and passes each one to Relay, which raises the
 * event first and then calls the proxied object's receiver. The explicit template arguments pick
 * the receiver interface for each kind of contact.
 */
#include "Runtime/Engine/Components/ColliderProxy.h"

namespace Quorvik::Engine {

void ColliderProxy::Awake() {
    // Fills the caches early; the accessors below search again while a cache is empty, so they
    // also find a component added later.
    cachedCollider = GetComponent<Vantor::Collider>();
    cachedRigidbody = GetComponent<Vantor::Rigidbody>();
}

Vantor::Collider* ColliderProxy::Collider() {
    if (cachedCollider.get() == nullptr) cachedCollider = GetComponent<Vantor::Collider>();
    return cachedCollider.get();
}

Vantor::Rigidbody* ColliderProxy::Rigidbody() {
    if (cachedRigidbody.get() == nullptr) cachedRigidbody = GetComponent<Vantor::Rigidbody>();
    return cachedRigidbody.get();
}

void ColliderProxy::OnCollisionEnter(const Vantor::Collision& collision) {
    // The argument type is spelled out because deduction would conflict: the event gives a const
    // reference, the by-value parameter a plain Collision.
    Relay<ICollisionEnter, const Vantor::Collision&>(OnProxyCollisionEnter, collision);
}
void ColliderProxy::OnCollisionExit(const Vantor::Collision& collision) {
    Relay<ICollisionExit, const Vantor::Collision&>(OnProxyCollisionExit, collision);
}
void ColliderProxy::OnCollisionStay(const Vantor::Collision& collision) {
    Relay<ICollisionStay, const Vantor::Collision&>(OnProxyCollisionStay, collision);
}
void ColliderProxy::OnTriggerEnter(Vantor::Collider* other) {
    // With no proxied object, or no receiver of this kind on it, only the event is raised.
    Relay<ITriggerEnter, Vantor::Collider*>(OnProxyTriggerEnter, other);
}
void ColliderProxy::OnTriggerExit(Vantor::Collider* other) {
    Relay<ITriggerExit, Vantor::Collider*>(OnProxyTriggerExit, other);
}
void ColliderProxy::OnTriggerStay(Vantor::Collider* other) {
    Relay<ITriggerStay, Vantor::Collider*>(OnProxyTriggerStay, other);
}

}  // namespace Quorvik::Engine
