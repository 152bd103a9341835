#pragma once

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Physics/Collider.h"
#include "Vantor/Physics/Collision.h"
#include "Vantor/Physics/IContactReceiver.h"
#include "Vantor/Physics/Rigidbody.h"

namespace Quorvik::Engine {

// Stands a collider's object in for another object (the one it represents): casts reach that
// object's components, and the collider's contacts are raised as events and handed to that
// object's receivers.
class ColliderProxy : public Vantor::Cloneable<ColliderProxy, GameBehaviour>, public Vantor::IContactReceiver {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.ColliderProxy";

    // Receivers on the proxied object, one per callback.
    class ICollisionEnter {
    public:
        virtual ~ICollisionEnter() = default;
        virtual void OnProxy(ColliderProxy* relay, const Vantor::Collision& collision) = 0;
    };
    class ICollisionExit {
    public:
        virtual ~ICollisionExit() = default;
        virtual void OnProxy(ColliderProxy* relay, const Vantor::Collision& collision) = 0;
    };
    class ICollisionStay {
    public:
        virtual ~ICollisionStay() = default;
        virtual void OnProxy(ColliderProxy* relay, const Vantor::Collision& collision) = 0;
    };
    class ITriggerEnter {
    public:
        virtual ~ITriggerEnter() = default;
        virtual void OnProxy(ColliderProxy* relay, Vantor::Collider* other) = 0;
    };
    class ITriggerExit {
    public:
        virtual ~ITriggerExit() = default;
        virtual void OnProxy(ColliderProxy* relay, Vantor::Collider* other) = 0;
    };
    class ITriggerStay {
    public:
        virtual ~ITriggerStay() = default;
        virtual void OnProxy(ColliderProxy* relay, Vantor::Collider* other) = 0;
    };

    Vantor::Event<ColliderProxy*, const Vantor::Collision&> OnProxyCollisionEnter;
    Vantor::Event<ColliderProxy*, const Vantor::Collision&> OnProxyCollisionExit;
    Vantor::Event<ColliderProxy*, const Vantor::Collision&> OnProxyCollisionStay;
    Vantor::Event<ColliderProxy*, Vantor::Collider*> OnProxyTriggerEnter;
    Vantor::Event<ColliderProxy*, Vantor::Collider*> OnProxyTriggerExit;
    Vantor::Event<ColliderProxy*, Vantor::Collider*> OnProxyTriggerStay;

    ColliderProxy() = default;
    // A copy keeps the proxied object; its subscribers stay with the original.
    ColliderProxy(const ColliderProxy& other) : Cloneable(other), proxy(other.proxy) {}

    // The collider and rigid body on the relay's own object, looked up on first use.
    Vantor::Collider* Collider();
    Vantor::Rigidbody* Rigidbody();

    void OnCollisionEnter(const Vantor::Collision& collision) override;
    void OnCollisionExit(const Vantor::Collision& collision) override;
    void OnCollisionStay(const Vantor::Collision& collision) override;
    void OnTriggerEnter(Vantor::Collider* other) override;
    void OnTriggerExit(Vantor::Collider* other) override;
    void OnTriggerStay(Vantor::Collider* other) override;

    Vantor::SceneObject* Proxy() const { return proxy.get(); }
    void SetProxy(Vantor::SceneObject* value) { proxy = value; }

    // The first T on the proxied object.
    template <typename T>
    bool TryGetProxy(T*& component) const {
        component = nullptr;
        Vantor::SceneObject* target = proxy.get();
        return target != nullptr && target->TryGetComponent(component);
    }
    template <typename T>
    T* GetProxy() const {
        T* component = nullptr;
        TryGetProxy(component);
        return component;
    }

    // The relay on the given component's object, and the T of the object it stands for.
    template <typename T>
    static bool TryGetProxy(const Vantor::Component* component, ColliderProxy*& relay, T*& result) {
        relay = nullptr;
        result = nullptr;
        if (!Vantor::Object::IsAlive(component)) return false;
        ColliderProxy* found = component->GetComponent<ColliderProxy>();
        if (found == nullptr || !found->TryGetProxy(result)) return false;
        relay = found;
        return true;
    }
    template <typename T>
    static bool TryGetProxy(const Vantor::Component* component, T*& result) {
        ColliderProxy* relay = nullptr;
        return TryGetProxy(component, relay, result);
    }
    template <typename T>
    static T* GetProxy(const Vantor::Component* component) {
        T* result = nullptr;
        TryGetProxy(component, result);
        return result;
    }

protected:
    void Awake() override;

private:
    // Raises the event, then hands the contact to the proxied object's receiver of that kind.
    template <typename TReceiver, typename TArgument>
    void Relay(const Vantor::Event<ColliderProxy*, TArgument>& event, TArgument argument) {
        Vantor::Ref<ColliderProxy> self(this);
        event.Raise(this, argument);
        TReceiver* receiver = nullptr;
        if (self && TryGetProxy(receiver)) receiver->OnProxy(this, argument);
    }

    Vantor::Ref<Vantor::SceneObject> proxy;
    Vantor::Ref<Vantor::Collider> cachedCollider;
    Vantor::Ref<Vantor::Rigidbody> cachedRigidbody;
};

}  // namespace Quorvik::Engine
