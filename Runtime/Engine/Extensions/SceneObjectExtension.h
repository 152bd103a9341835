#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Runtime/Engine/Extensions/ObjectExtension.h"
#include "Runtime/Engine/Extensions/TransformExtension.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"

namespace Quorvik::Engine {

// Scene-object helpers, safe on a missing (null or destroyed) object: queries give false or
// empty, commands do nothing, and no engine call is made when the state would not change.
class SceneObjectExtension {
public:
    // The direct children, walked by index; the count is read again before each step, so
    // removing children while walking shortens the walk. Nothing is read before iterating.
    class ChildRange {
    public:
        class iterator {
        public:
            iterator(const Vantor::Ref<Vantor::Transform>& parent, int32_t index) : parent(parent), index(index) {}
            Vantor::Transform* operator*() const { return parent ? parent->GetChild(index) : nullptr; }
            iterator& operator++() {
                ++index;
                return *this;
            }
            bool operator!=(std::default_sentinel_t) const { return parent && index < parent->childCount(); }

        private:
            Vantor::Ref<Vantor::Transform> parent;
            int32_t index;
        };
        explicit ChildRange(Vantor::Transform* parent) : parent(parent) {}
        iterator begin() const { return iterator(parent, 0); }
        std::default_sentinel_t end() const { return {}; }

    private:
        Vantor::Ref<Vantor::Transform> parent;
    };

    static void ExtSetActive(Vantor::SceneObject* object, bool active);
    static bool ExtActiveSelf(const Vantor::SceneObject* object);
    static bool ExtActiveInHierarchy(const Vantor::SceneObject* object);
    static void ExtSetParent(Vantor::SceneObject* object, Vantor::Transform* parent, bool worldPositionStays);
    static void ExtResetLocal(Vantor::SceneObject* object, Vantor::Transform* parent);
    static void ExtDestroyObject(Vantor::SceneObject* object);
    static void ExtSetLayerRecursively(Vantor::SceneObject* object, int32_t layer);
    static ChildRange ExtChild(const Vantor::SceneObject* object);
    // The first descendant (depth-first, pre-order) named exactly name; the object itself is
    // never compared.
    static Vantor::Transform* ExtFindTransformInChildren(const Vantor::SceneObject* object, std::string_view name);
    // The same walk, matching names that begin with name.
    static bool ExtTryFindTransformInChildren(const Vantor::SceneObject* object, std::string_view name,
                                              Vantor::Transform*& result);
    static bool ExtCompareLayer(const Vantor::SceneObject* object, int32_t layer);
    static bool ExtCompareTag(const Vantor::SceneObject* object, std::string_view tag);
    // Both exist and belong to the same scene.
    static bool ExtCompareScene(const Vantor::SceneObject* object, const Vantor::SceneObject* other);

    template <typename T>
    static T* ExtGetComponent(const Vantor::SceneObject* object) {
        return Live(object) ? object->GetComponent<T>() : nullptr;
    }
    template <typename T>
    static T* ExtGetComponentInChildren(const Vantor::SceneObject* object) {
        return Live(object) ? object->GetComponentInChildren<T>() : nullptr;
    }
    template <typename T>
    static T* ExtGetComponentInParent(const Vantor::SceneObject* object) {
        return Live(object) ? object->GetComponentInParent<T>() : nullptr;
    }
    template <typename T>
    static T* ExtGetOrAddComponent(Vantor::SceneObject* object) {
        if (!Live(object)) return nullptr;
        if (T* found = object->GetComponent<T>()) return found;
        return object->AddComponent<T>();
    }
    template <typename T>
    static bool ExtTryGetComponent(const Vantor::SceneObject* object, T*& result) {
        result = nullptr;
        return Live(object) && object->TryGetComponent(result);
    }
    template <typename T>
    static bool ExtTryGetComponentInChildren(const Vantor::SceneObject* object, T*& result) {
        result = ExtGetComponentInChildren<T>(object);
        return result != nullptr;
    }
    // Refreshes a cached component: false at once for a missing object or a live cache;
    // otherwise true and the cache set when the object has a T (the cache stays otherwise).
    template <typename T>
    static bool ExtCheckOrGetComponent(const Vantor::SceneObject* object, T*& check) {
        if (!Live(object)) return false;
        bool live;
        if constexpr (std::is_base_of_v<Vantor::Object, T>)
            live = Vantor::Object::IsAlive(check);
        else
            live = check != nullptr;
        if (live) return false;
        T* found = object->GetComponent<T>();
        if (found == nullptr) return false;
        check = found;
        return true;
    }

private:
    static bool Live(const Vantor::SceneObject* object) { return Vantor::Object::IsAlive(object); }
};

}  // namespace Quorvik::Engine
