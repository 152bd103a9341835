#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "Vantor/Core/Component.h"
#include "Vantor/Core/ComponentCast.h"
#include "Vantor/Core/Scene.h"

namespace Vantor {

class Transform;
class Behaviour;

// An object in a scene: name, own active flag, layer 0..31, tag, a transform (always the
// first component) and ordered components. Owned by the object registry; create with Create.
class SceneObject final : public Object {
    struct Token {};

public:
    // A root of the scene being built (or the active scene), active, at the origin; with a
    // parent, placed under it with local values zero.
    static SceneObject* Create(std::string name = "New Object", Transform* parent = nullptr);
    template <class TTransform>
        requires std::is_base_of_v<Transform, TTransform>
    static SceneObject* Create(std::string name, Transform* parent = nullptr) {
        return CreateWith(std::move(name), parent, std::make_unique<TTransform>());
    }
    SceneObject(Token, std::string name);
    ~SceneObject() override;

    Transform* transform() const;
    bool activeSelf() const { return activeSelf_; }
    // Active itself, every ancestor active, and in a loaded scene (templates never are).
    bool activeInHierarchy() const;
    void SetActive(bool value);
    int32_t layer() const { return layer_; }
    // Refused with a log line outside 0..31.
    void SetLayer(int32_t layer);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    Scene scene() const;
    std::string ToString() const override;

    // Null (and a log line) on a destroyed object, or for a second transform.
    template <class T, class... Args>
        requires std::is_base_of_v<Component, T>
    T* AddComponent(Args&&... args) {
        if constexpr (std::is_base_of_v<Transform, T>) {
            RefuseTransform();
            return nullptr;
        } else {
            auto component = std::make_unique<T>(std::forward<Args>(args)...);
            if constexpr (std::is_base_of_v<Behaviour, T>) component->hooks_ = T::template HooksOf<T>();
            return static_cast<T*>(Attach(std::move(component)));
        }
    }
    // Takes a built component (a clone, say).
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_)
            if (auto* c = detail::ComponentCast<T>(component.get())) return c;
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& result) const {
        result = GetComponent<T>();
        return result != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }
    // Adds the components that are a T to `out`, in order.
    template <class T>
    void AppendComponents(std::vector<T*>& out) const {
        for (const auto& component : components_)
            if (auto* c = detail::ComponentCast<T>(component.get())) out.push_back(c);
    }
    // Handles to the components that are a T, for callers that run code which may add or
    // remove components meanwhile.
    template <class T>
    std::vector<Ref<Component>> GetComponentRefs() const {
        std::vector<Ref<Component>> found;
        for (std::size_t i = 0; i < componentCount(); ++i)
            if (detail::ComponentCast<T>(GetComponentAt(i)) != nullptr) found.emplace_back(GetComponentAt(i));
        return found;
    }
    // This object, then its descendants depth-first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, &found, [](const SceneObject* o, void* at) {
            return (*static_cast<T**>(at) = o->GetComponent<T>()) != nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitSubtree(includeInactive, &found, [](const SceneObject* o, void* at) {
            o->AppendComponents(*static_cast<std::vector<T*>*>(at));
            return false;
        });
        return found;
    }
    // GetComponentsInChildren of several types in one walk: their lists, in the order of the types.
    template <class... T>
    std::tuple<std::vector<T*>...> GetComponentsInChildrenEach(bool includeInactive = false) const {
        std::tuple<std::vector<T*>...> found;
        VisitSubtree(includeInactive, &found, [](const SceneObject* o, void* at) {
            std::apply([o](auto&... lists) { (o->AppendComponents(lists), ...); }, *static_cast<std::tuple<std::vector<T*>...>*>(at));
            return false;
        });
        return found;
    }
    // This object, then its ancestors; inactive objects only when asked.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (SceneObject* o : Ancestry())
            if (includeInactive || o->activeInHierarchy())
                if (auto* c = o->GetComponent<T>()) return c;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> found;
        for (SceneObject* o : Ancestry())
            if (includeInactive || o->activeInHierarchy())
                for (T* c : o->GetComponents<T>()) found.push_back(c);
        return found;
    }

    std::size_t componentCount() const { return components_.size(); }
    Component* GetComponentAt(std::size_t index) const {
        return index < components_.size() ? components_[index].get() : nullptr;
    }
    // Pre-order: this object first; below inactive objects only with includeInactive.
    std::vector<SceneObject*> Subtree(bool includeInactive = true) const;
    // Subtree's order, walked in place until `visit` returns true (then true). The visit must not
    // change the tree.
    using Visitor = bool (*)(const SceneObject* object, void* context);
    bool VisitSubtree(bool includeInactive, void* context, Visitor visit) const;
    // This object, its parent, ..., the root.
    std::vector<SceneObject*> Ancestry() const;
    // Renewed whenever a component or a child is added, removed or moved anywhere in this
    // object's subtree (not on activation), so a list gathered from the subtree holds while the
    // stamp does. Stamps only grow and every object starts with a new one: a stamp seen once
    // never returns, even on an object at a reused address.
    uint64_t subtreeStamp() const { return subtreeStamp_; }

    // The first active object with this name in the loaded scenes, or null.
    static SceneObject* Find(std::string_view name);

protected:
    void DestroyNow() override;

private:
    friend class Object;
    friend class Component;
    friend class Transform;
    friend class SceneManager;
    static SceneObject* CreateWith(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    Component* Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Component> Detach(Component* component);
    static void RefuseTransform();
    // Copies the tree under parent (local values kept); components without Clone are skipped.
    static SceneObject* CloneTree(const SceneObject* source, Transform* parent);
    static bool VisitBelow(const SceneObject* object, bool includeInactive, void* context, Visitor visit);
    // Renews the stamp of this object and of each ancestor.
    void SubtreeChanged();
    static inline uint64_t lastStamp_ = 0;  // only grows: never reset

    std::vector<std::unique_ptr<Component>> components_;  // [0] is the transform
    bool activeSelf_ = true;
    int32_t layer_ = 0;
    std::string tag_ = "Untagged";
    int32_t sceneHandle_ = 0;  // meaningful on roots; 0 = no scene (templates)
    uint64_t subtreeStamp_ = ++lastStamp_;
};

template <class T>
T* Component::GetComponent() const {
    return sceneObject_ ? sceneObject_->GetComponent<T>() : nullptr;
}
template <class T>
bool Component::TryGetComponent(T*& result) const {
    result = GetComponent<T>();
    return result != nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return sceneObject_ ? sceneObject_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return sceneObject_ ? sceneObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return sceneObject_ ? sceneObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}

template <class T>
    requires std::is_base_of_v<Component, T>
T* Object::Instantiate(const T* original, Transform* parent, bool worldPositionStays) {
    if (!IsAlive(original) || !original->sceneObject()) return nullptr;
    const SceneObject* source = original->sceneObject();
    int ordinal = 0;
    for (T* c : source->GetComponents<T>()) {
        if (c == original) break;
        ++ordinal;
    }
    SceneObject* copy = Instantiate(source, parent, worldPositionStays);
    if (!copy) return nullptr;
    auto found = copy->GetComponents<T>();
    return ordinal < static_cast<int>(found.size()) ? found[ordinal] : nullptr;
}

}  // namespace Vantor
