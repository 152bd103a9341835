#pragma once

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneObject.h"

namespace Quorvik::Engine {

// Stands a collider's object in for another object (the one it represents), so that casts
// and collisions can reach that object's components. Only the lookups exist so far.
class ColliderProxy : public Vantor::Cloneable<ColliderProxy, Vantor::Behaviour> {
public:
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

private:
    Vantor::Ref<Vantor::SceneObject> proxy;
};

}  // namespace Quorvik::Engine
