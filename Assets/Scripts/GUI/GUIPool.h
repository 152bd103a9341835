#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/UI/RectTransform.h"

namespace GUI {

// A pool of interface components: a taken item is an active copy of the template under the
// root (made when no free one is held); a returned one is deactivated and held for reuse, or
// destroyed when maxSize are held already. Returning an item the pool holds is refused.
template <class T>
    requires std::is_base_of_v<Vantor::Component, T>
class GUIPool : public Vantor::Behaviour {
public:
    Vantor::Ref<T> template_;
    Vantor::Ref<Vantor::RectTransform> root;
    int32_t defaultCapacity = 10;
    int32_t maxSize = 50;
    bool collectionCheck = true;

    GUIPool() = default;
    // A copy keeps the scene data; its free list starts empty.
    GUIPool(const GUIPool& other)
        : Vantor::Behaviour(other),
          template_(other.template_),
          root(other.root),
          defaultCapacity(other.defaultCapacity),
          maxSize(other.maxSize),
          collectionCheck(other.collectionCheck) {}

    T* Get() {
        T* item = nullptr;
        while (item == nullptr && !pool.empty()) {
            item = pool.back().get();
            pool.pop_back();
        }
        if (item == nullptr) item = CreateItem();
        if (item == nullptr) return nullptr;
        OnGet(item);
        return item;
    }

    void Release(T* item) {
        if (!Vantor::Object::IsAlive(item)) return;
        if (collectionCheck && Holds(item)) {
            if (auto* log = Quorvik::Engine::Dev::Log())
                log->Error(this, "Check logic: the item " + item->name() + " was already released to the pool");
            return;
        }
        OnRelease(item);
        std::erase_if(pool, [](const Vantor::Ref<T>& held) { return held.get() == nullptr; });
        if (static_cast<int32_t>(pool.size()) < maxSize)
            pool.emplace_back(item);
        else
            OnDestroyItem(item);
    }

    // Free items held now.
    int32_t CountInactive() const {
        return static_cast<int32_t>(std::count_if(pool.begin(), pool.end(), [](const auto& held) { return held; }));
    }
    bool Holds(const T* item) const {
        return std::any_of(pool.begin(), pool.end(), [item](const auto& held) { return held.get() == item; });
    }

protected:
    virtual T* CreateItem() {
        T* original = template_.get();
        if (original == nullptr) {
            if (auto* log = Quorvik::Engine::Dev::Log()) log->Error(this, "Check logic: the pool has no template");
            return nullptr;
        }
        T* item = Vantor::Object::Instantiate(original, root.get());
        if (item != nullptr) item->sceneObject()->SetActive(false);
        return item;
    }
    virtual void OnGet(T* item) { item->sceneObject()->SetActive(true); }
    virtual void OnRelease(T* item) { item->sceneObject()->SetActive(false); }
    virtual void OnDestroyItem(T* item) { Vantor::Object::Destroy(item->sceneObject()); }

    void Awake() override { pool.reserve(static_cast<size_t>(std::max(defaultCapacity, 0))); }

    std::vector<Vantor::Ref<T>> pool;
};

}  // namespace GUI
