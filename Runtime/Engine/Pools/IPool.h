#pragma once

#include <functional>
#include <string>

#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"

namespace Quorvik::Engine {

// An object pool selected by template: level building leases and returns its elements here.
// The typed forms match a template by its T component; the object forms are what pools
// implement.
class IPool {
public:
    class Empty;
    // Tells whether a template object fits.
    using Match = std::function<bool(Vantor::SceneObject* templateObject)>;

    virtual ~IPool() = default;

    virtual bool CreateObject(const Match& match, Vantor::SceneObject*& instance) = 0;
    // A take by key: `key` names the template that `match` picks (the same key always means the
    // same template), so a pool that indexes its templates finds it again by the key instead of
    // trying every template. A pool without an index matches. With a parent the instance is put
    // under it (keeping its local placement) before it wakes.
    virtual bool CreateKeyed(const std::string& key, const Match& match, Vantor::Transform* parent,
                             Vantor::SceneObject*& instance) {
        (void)key;
        const bool leased = CreateObject(match, instance);
        if (leased && instance != nullptr && parent != nullptr) instance->transform()->SetParent(parent, false);
        return leased;
    }
    virtual bool DestroyObject(Vantor::SceneObject* instance) = 0;
    virtual bool TryTemplateObject(const Match& match, Vantor::SceneObject*& templateObject) = 0;

    // True when an instance of a template whose T satisfies the predicate was leased.
    template <typename T>
    bool Create(const std::function<bool(T*)>& predicate, T*& instance) {
        Vantor::SceneObject* made = nullptr;
        const bool leased = CreateObject(MatchOf(predicate), made);
        instance = leased && made != nullptr ? made->GetComponent<T>() : nullptr;
        return leased;
    }
    template <typename T>
    bool Create(const std::string& key, const std::function<bool(T*)>& predicate, T*& instance,
                Vantor::Transform* parent = nullptr) {
        Vantor::SceneObject* made = nullptr;
        const bool leased = CreateKeyed(key, MatchOf(predicate), parent, made);
        instance = leased && made != nullptr ? made->GetComponent<T>() : nullptr;
        return leased;
    }
    // True when a pool took the instance back.
    template <typename T>
    bool Destroy(T* instance) {
        return DestroyObject(ObjectOf(instance));
    }
    // True and the template's T when a matching template exists.
    template <typename T>
    bool TryTemplate(const std::function<bool(T*)>& predicate, T*& templateComponent) {
        Vantor::SceneObject* found = nullptr;
        const bool matched = TryTemplateObject(MatchOf(predicate), found);
        templateComponent = matched && found != nullptr ? found->GetComponent<T>() : nullptr;
        return matched && templateComponent != nullptr;
    }

    // Settable by authoring tools; nothing in the running application sets it.
    static inline IPool* editorPool = nullptr;
    // Answers for the pool service while the application runs without one (tests and tools
    // that build boards on their own); nothing in the game sets it.
    static inline IPool* standInPool = nullptr;
    static IPool& EmptyPool();
    // While the application runs: the pool service when it exists, else the stand-in, else the
    // empty pool;
    // outside it: the editor pool (the empty pool when none is set).
    static IPool& Global();

    // The scene object of a component (or the object itself); null when missing.
    template <typename T>
    static Vantor::SceneObject* ObjectOf(T* instance) {
        if constexpr (std::is_base_of_v<Vantor::SceneObject, T>) {
            return Vantor::Object::IsAlive(instance) ? instance : nullptr;
        } else {
            return Vantor::Object::IsAlive(instance) ? instance->sceneObject() : nullptr;
        }
    }
    template <typename T>
    static Match MatchOf(const std::function<bool(T*)>& predicate) {
        return [predicate](Vantor::SceneObject* templateObject) {
            T* component = templateObject != nullptr ? templateObject->GetComponent<T>() : nullptr;
            return component != nullptr && (!predicate || predicate(component));
        };
    }
};

// Refuses everything.
class IPool::Empty : public IPool {
public:
    bool CreateObject(const Match&, Vantor::SceneObject*& instance) override {
        instance = nullptr;
        return false;
    }
    bool DestroyObject(Vantor::SceneObject*) override { return false; }
    bool TryTemplateObject(const Match&, Vantor::SceneObject*& templateObject) override {
        templateObject = nullptr;
        return false;
    }
};

}  // namespace Quorvik::Engine
