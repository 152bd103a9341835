#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "Vantor/Core/Ref.h"

namespace Vantor {

class Type;
class SceneObject;
class Transform;
class Component;
class Lifecycle;
struct LifecycleAccess;

// The root of every engine object: a name, an instance id and a destroyed state.
// Destroy completes at the end of the frame at the earliest (the player's destroy step);
// the memory stays until the next such step, and Ref<T> or IsAlive guard every later use.
// Scene objects and standalone objects are owned by the object registry; components by
// their scene object. Main thread only (like every scene and frame class).
class Object {
public:
    Object();
    // A copy gets its own identity and keeps the name only.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // A component shares its scene object's name.
    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    int32_t GetInstanceID() const { return instanceId_; }
    // True once destruction has completed (hooks ran); the object then counts as missing.
    bool destroyed() const { return anchor_->destroyed; }
    // The registered type of the dynamic C++ type, or null.
    const Type* GetType() const;
    virtual std::string ToString() const;

    // Asks for destruction after delaySeconds of scaled time, at the end of a frame.
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    // Destroys now (hooks run now); the memory goes at the next destroy step.
    static void DestroyImmediate(Object* object);
    // Live: registered and not destroyed. Safe to call with a pointer to freed memory.
    static bool IsAlive(const Object* object);
    // How many objects were freed so far: while it stands still, a pointer seen alive is valid.
    static uint64_t Frees();
    static bool IsMissing(const Object* object) { return !IsAlive(object); }
    // Instance id of a live object, -1 when missing.
    static int32_t InstanceID(const Object* object) { return IsAlive(object) ? object->instanceId_ : -1; }

    // Copies a scene object tree (components through Component::Clone). The copy's root is
    // named "<name>(Clone)". With a parent, worldPositionStays keeps the original's world
    // placement, otherwise its local values; without one the copy is a root of the active scene.
    static SceneObject* Instantiate(const SceneObject* original, Transform* parent = nullptr,
                                    bool worldPositionStays = false);
    // Copies the component's scene object and returns the copy's matching component.
    template <class T>
        requires std::is_base_of_v<Component, T>
    static T* Instantiate(const T* original, Transform* parent = nullptr, bool worldPositionStays = false);
    // Moves the object's root to the persistent scene, which no single load unloads.
    static void DontDestroyOnLoad(Object* object);

    // A standalone object (not in a scene) owned by the registry until destroyed.
    template <class T, class... Args>
    static T* Create(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Adopt(std::move(owned));
        return raw;
    }

    // The destroy step: runs due destroys, then frees what was destroyed before.
    static void ProcessPendingDestroys();
    static std::size_t LiveCount();
    static std::size_t PendingDestroyCount();
    // Tests: frees every object at once without hooks.
    static void ResetAll();

    const std::shared_ptr<detail::Anchor>& anchor() const { return anchor_; }

protected:
    // Runs the hooks and detaches; called once, by the registry.
    virtual void DestroyNow() {
        MarkDestroyed();
        ReleaseToFree(this);
    }
    void MarkDestroyed() { anchor_->destroyed = true; }
    bool destroying() const { return destroying_; }
    void SetDestroying() { destroying_ = true; }

    static void Adopt(std::unique_ptr<Object> object);
    // Gives up registry ownership for the free list (scene objects) or takes an owned
    // component for the free list.
    static void ReleaseToFree(Object* object);
    static void QueueFree(std::unique_ptr<Object> object);
    static void RunDestroy(Object* object);

private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;
    friend class Lifecycle;
    friend struct LifecycleAccess;
    std::string name_;
    int32_t instanceId_ = 0;
    bool destroying_ = false;
    std::shared_ptr<detail::Anchor> anchor_;
};

template <class T>
Ref<T>::Ref(T* object) {
    if (object) {
        anchor_ = static_cast<const Object*>(object)->anchor();
        ptr_ = object;
    }
}

template <class T>
bool IsMissing(const Ref<T>& ref) {
    return ref.get() == nullptr;
}

}  // namespace Vantor
