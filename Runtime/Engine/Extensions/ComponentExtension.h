/*
 * Lets callers holding a component use the scene-object and transform helpers directly. Most
 * methods resolve the component through ExtSceneObject and pass the result on, so a missing
 * component reaches SceneObjectExtension as nullptr and that class decides the outcome. The parent
 * and local-placement methods go through ExtTryTransform instead and do nothing when it fails. No
 * state is kept here.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "Runtime/Engine/Extensions/SceneObjectExtension.h"
#include "Vantor/Core/Component.h"

namespace Quorvik::Engine {

// The scene-object helpers applied through a component (to its scene object or transform),
// safe on a missing component.
class ComponentExtension {
public:
    static void ExtSetActive(Vantor::Component* component, bool active) {
        // The flag belongs to the scene object, so the change reaches beyond the one component
        // passed in.
        SceneObjectExtension::ExtSetActive(ExtSceneObject(component), active);
    }
    static bool ExtActiveSelf(const Vantor::Component* component) {
        return SceneObjectExtension::ExtActiveSelf(ExtSceneObject(component));
    }
    static bool ExtActiveInHierarchy(const Vantor::Component* component) {
        return SceneObjectExtension::ExtActiveInHierarchy(ExtSceneObject(component));
    }
    // Destroys the whole scene object.
    static void ExtDestroyObject(Vantor::Component* component) {
        SceneObjectExtension::ExtDestroyObject(ExtSceneObject(component));
    }
    static SceneObjectExtension::ChildRange ExtChild(const Vantor::Component* component) {
        return SceneObjectExtension::ExtChild(ExtSceneObject(component));
    }
    static Vantor::Transform* ExtFindTransformInChildren(const Vantor::Component* component, std::string_view name) {
        return SceneObjectExtension::ExtFindTransformInChildren(ExtSceneObject(component), name);
    }
    static bool ExtTryFindTransformInChildren(const Vantor::Component* component, std::string_view name,
                                              Vantor::Transform*& result) {
        return SceneObjectExtension::ExtTryFindTransformInChildren(ExtSceneObject(component), name, result);
    }
    static bool ExtCompareLayer(const Vantor::Component* component, int32_t layer) {
        return SceneObjectExtension::ExtCompareLayer(ExtSceneObject(component), layer);
    }
    static bool ExtCompareTag(const Vantor::Component* component, std::string_view tag) {
        return SceneObjectExtension::ExtCompareTag(ExtSceneObject(component), tag);
    }
    static bool ExtCompareScene(const Vantor::Component* component, const Vantor::Component* other) {
        // Each side is resolved on its own, so either or both may arrive as nullptr.
        return SceneObjectExtension::ExtCompareScene(ExtSceneObject(component), ExtSceneObject(other));
    }
    // T appears only in the return type here and in the next two templates, so the caller has to
    // name it, as in ExtGetComponent<T>(component).
    template <typename T>
    static T* ExtGetComponent(const Vantor::Component* component) {
        return SceneObjectExtension::ExtGetComponent<T>(ExtSceneObject(component));
    }
    template <typename T>
    static T* ExtGetComponentInChildren(const Vantor::Component* component) {
        return SceneObjectExtension::ExtGetComponentInChildren<T>(ExtSceneObject(component));
    }
    // Takes a non-const component, unlike the plain lookups, because the call may add to its scene
    // object.
    template <typename T>
    static T* ExtGetOrAddComponent(Vantor::Component* component) {
        return SceneObjectExtension::ExtGetOrAddComponent<T>(ExtSceneObject(component));
    }
    // From here on T is deduced from the caller's pointer variable, so it need not be named, and
    // that variable's type decides what is looked up.
    template <typename T>
    static bool ExtTryGetComponent(const Vantor::Component* component, T*& result) {
        return SceneObjectExtension::ExtTryGetComponent(ExtSceneObject(component), result);
    }
    template <typename T>
    static bool ExtTryGetComponentInChildren(const Vantor::Component* component, T*& result) {
        return SceneObjectExtension::ExtTryGetComponentInChildren(ExtSceneObject(component), result);
    }
    template <typename T>
    static bool ExtCheckOrGetComponent(const Vantor::Component* component, T*& check) {
        return SceneObjectExtension::ExtCheckOrGetComponent(ExtSceneObject(component), check);
    }

    static void ExtSetParent(Vantor::Component* component, Vantor::Transform* parent, bool worldPositionStays) {
        Vantor::Transform* transform = nullptr;
        // Only the component's own transform is checked; the parent is handed on as given, null
        // included.
        if (ExtTryTransform(component, transform))
            TransformExtension::ExtSetParent(transform, parent, worldPositionStays);
    }
    static void ExtResetLocal(Vantor::Component* component, Vantor::Transform* parent) {
        Vantor::Transform* transform = nullptr;
        // As with ExtSetParent, the parent is not checked before it is passed on.
        if (ExtTryTransform(component, transform)) TransformExtension::ExtResetLocal(transform, parent);
    }
    // Local position; rotation identity, scale one.
    static void ExtSetLocal(Vantor::Component* component, Vantor::Vector3 position) {
        Vantor::Transform* transform = nullptr;
        // Without a living transform the position is dropped silently.
        if (ExtTryTransform(component, transform)) TransformExtension::ExtSetLocal(transform, position);
    }

    static bool ExtTryTransform(const Vantor::Component* component, Vantor::Transform*& transform) {
        // The output is overwritten in every case, so no earlier value survives a failure. It can
        // still hold a transform that is no longer alive when the result is false, so callers must
        // go by the result and not by a null test.
        transform = Vantor::Object::IsAlive(component) ? component->transform() : nullptr;
        return Vantor::Object::IsAlive(transform);
    }
    // Both the component and its scene object must be alive. Anything else is reduced to nullptr,
    // which is why the methods above pass the result on unchecked and ExtTrySceneObject needs only
    // a null test.
    static Vantor::SceneObject* ExtSceneObject(const Vantor::Component* component) {
        if (!Vantor::Object::IsAlive(component)) return nullptr;
        Vantor::SceneObject* object = component->sceneObject();
        return Vantor::Object::IsAlive(object) ? object : nullptr;
    }
    static bool ExtTrySceneObject(const Vantor::Component* component, Vantor::SceneObject*& result) {
        // Unlike ExtTryTransform, a false result here always leaves nullptr in the output.
        result = ExtSceneObject(component);
        return result != nullptr;
    }
};

}  // namespace Quorvik::Engine
