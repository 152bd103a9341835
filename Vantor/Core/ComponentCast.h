// For the engine's own sources only (no public header includes it, so no other file rebuilds
// when it changes): a dynamic_cast of a component that remembers each dynamic type's answer.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "Vantor/Core/Component.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"

namespace Vantor::detail {

// The offset from a component to its T part is the same for every object of one dynamic type, so
// the type walk runs once per type instead of once per component and frame. Per thread: no lock.
template <class T>
T* ComponentCast(Component* component) {
    if (component == nullptr) return nullptr;
    struct Slot {
        const std::type_info* type;
        std::ptrdiff_t offset;  // PTRDIFF_MIN: not a T
    };
    static thread_local Slot slots[64];
    const std::type_info* type = &typeid(*component);
    Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 63];
    if (slot.type == type)
        return slot.offset == PTRDIFF_MIN ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(component) + slot.offset);
    T* cast = dynamic_cast<T*>(component);
    slot.offset = cast != nullptr ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : PTRDIFF_MIN;
    slot.type = type;
    return cast;
}

// SceneObject::GetComponents<T> and GetComponentsInChildren<T>, through the remembered casts.
template <class T>
void AppendComponents(const SceneObject* object, std::vector<T*>& out) {
    for (std::size_t i = 0; i < object->componentCount(); ++i)
        if (T* c = ComponentCast<T>(object->GetComponentAt(i))) out.push_back(c);
}
template <class T>
std::vector<T*> Components(const SceneObject* object) {
    std::vector<T*> out;
    AppendComponents(object, out);
    return out;
}
// Subtree's order, walked in place: collecting runs no hook, so the tree cannot change meanwhile,
// and no list of the objects is made on the way.
template <class T>
void AppendComponentsBelow(const SceneObject* object, bool includeInactive, std::vector<T*>& out) {
    AppendComponents(object, out);
    const Transform* t = object->transform();
    for (int32_t i = 0, n = t->childCount(); i < n; ++i) {
        const SceneObject* child = t->GetChild(i)->sceneObject();
        if (includeInactive || child->activeSelf()) AppendComponentsBelow(child, includeInactive, out);
    }
}
template <class T>
std::vector<T*> ComponentsInChildren(const SceneObject* root, bool includeInactive) {
    std::vector<T*> out;
    if (includeInactive || root->activeInHierarchy()) AppendComponentsBelow(root, includeInactive, out);
    return out;
}

}  // namespace Vantor::detail
