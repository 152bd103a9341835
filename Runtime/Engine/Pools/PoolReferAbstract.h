#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Pools/IPool.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {

// A pool of one template's instances: `active` are leased (in leasing order), `disable` wait
// for reuse (last in, first out) under the pool's transform. The pool is a scene object of
// its own. Main thread only.
class PoolReferAbstract : public GameBehaviour {
public:
    using Complete = std::function<void(Vantor::SceneObject* instance)>;

    std::string activeName;
    std::string disableName;
    std::string prepareName;
    std::string dismissName;
    Vantor::Ref<Vantor::SceneObject> prepareTemplate;
    int32_t prepareCount = 0;
    std::vector<Vantor::Ref<Vantor::SceneObject>> active;
    std::vector<Vantor::Ref<Vantor::SceneObject>> disable;

    int32_t Active() const { return static_cast<int32_t>(active.size()); }
    int32_t Disable() const { return static_cast<int32_t>(disable.size()); }
    // The pool's name: its scene object's, which is the template's.
    std::string PoolName() const;

    // Routines across frames that fill `disable` up to the count.
    Vantor::Routine Prewarm() { return Prewarm(prepareCount); }
    // The base form ends at once, logging "Check sequence prepare pool <…>" when fewer than
    // count instances exist.
    virtual Vantor::Routine Prewarm(int32_t count);
    // Leases an idle instance, or a new one; the callback gets it (null on failure).
    virtual bool PopObject(const Complete& complete);
    virtual bool PopObject(Vantor::SceneObject*& instance);
    // Takes an instance back (also one this pool did not lease); refuses an object already
    // idle here or missing.
    virtual bool PushObject(Vantor::SceneObject* instance);
    // Takes it back leaving it active where it is; `dismiss` later makes it idle.
    virtual bool PushObject(Vantor::SceneObject* instance, std::function<void()>& dismiss);
    // Destroys every idle instance.
    virtual void Flush();
    // Drops leased entries whose objects no longer exist.
    virtual void Cleanup();

    template <typename T>
    bool Pop(const std::function<void(T*)>& complete) {
        return PopObject([complete](Vantor::SceneObject* instance) {
            if (complete) complete(instance != nullptr ? instance->GetComponent<T>() : nullptr);
        });
    }
    template <typename T>
    bool Pop(T*& instance) {
        Vantor::SceneObject* made = nullptr;
        const bool leased = PopObject(made);
        instance = leased && made != nullptr ? made->GetComponent<T>() : nullptr;
        return leased;
    }
    template <typename T>
    bool Push(T* instance) {
        return PushObject(IPool::ObjectOf(instance));
    }
    template <typename T>
    bool Push(T* instance, std::function<void()>& dismiss) {
        return PushObject(IPool::ObjectOf(instance), dismiss);
    }
    // Pushes every leased instance's T, last to first; true only when each had one and every
    // push succeeded.
    template <typename T>
    bool Hide() {
        bool all = true;
        const auto leased = active;
        for (size_t i = leased.size(); i-- > 0;) {
            Vantor::SceneObject* object = leased[i].get();
            T* component = object != nullptr ? object->GetComponent<T>() : nullptr;
            if (component == nullptr) {
                all = false;
                continue;
            }
            all = Push(component) && all;
        }
        return all;
    }

    template <typename T>
    std::vector<T*> ActiveInstances() const {
        return Components<T>(active);
    }
    template <typename T>
    std::vector<T*> DisableInstances() const {
        return Components<T>(disable);
    }
    template <typename T>
    std::vector<T*> TotalInstances() const {
        auto all = Components<T>(active);
        for (T* component : Components<T>(disable)) all.push_back(component);
        return all;
    }
    template <typename T>
    bool TryTemplate(T*& templateComponent) const {
        Vantor::SceneObject* object = prepareTemplate.get();
        templateComponent = object != nullptr ? object->GetComponent<T>() : nullptr;
        return templateComponent != nullptr;
    }
    bool TryTemplate(Vantor::SceneObject*& templateObject) const {
        templateObject = prepareTemplate.get();
        return templateObject != nullptr;
    }
    // Whether `active` holds the instance's scene object.
    template <typename T>
    bool TryInstance(T* instance) const {
        return Listed(active, IPool::ObjectOf(instance));
    }

    // A new pool object "<name>-Pool" with component T under parent, renamed to the
    // template's name once set up.
    template <typename T>
    static T* Create(const std::string& name, Vantor::Transform* parent, Vantor::SceneObject* poolTemplate,
                     int32_t prepare) {
        Vantor::SceneObject* object = Vantor::SceneObject::Create(name + "-Pool");
        T* pool = object->AddComponent<T>();
        Setup(*pool, name, parent, poolTemplate, prepare);
        return pool;
    }
    // Dismantles the pool: names and template cleared, its object destroyed with its children.
    static void Release(PoolReferAbstract* pool);

    // Sets name, parent (under poolTransform) and activation; false when the instance is gone.
    static bool ToPool(Vantor::SceneObject* poolInstance, const std::string& nameInstance,
                       Vantor::Transform* poolTransform, bool activeInstance, bool stayPosition);
    bool ToPrepare(Vantor::SceneObject* instance);
    bool ToActive(Vantor::SceneObject* instance);
    bool ToDisable(Vantor::SceneObject* instance);
    bool ToDismiss(Vantor::SceneObject* instance);

protected:
    // A new instance of the template at the root of the pool's scene; null when none exists.
    Vantor::SceneObject* Instantiate(Vantor::SceneObject* source) const;
    static bool Listed(const std::vector<Vantor::Ref<Vantor::SceneObject>>& list, const Vantor::SceneObject* object);
    static bool Unlist(std::vector<Vantor::Ref<Vantor::SceneObject>>& list, const Vantor::SceneObject* object);

private:
    static void Setup(PoolReferAbstract& pool, const std::string& name, Vantor::Transform* parent,
                      Vantor::SceneObject* poolTemplate, int32_t prepare);
    template <typename T>
    static std::vector<T*> Components(const std::vector<Vantor::Ref<Vantor::SceneObject>>& list) {
        std::vector<T*> found;
        for (const auto& entry : list)
            if (Vantor::SceneObject* object = entry.get())
                if (T* component = object->GetComponent<T>()) found.push_back(component);
        return found;
    }
};

}  // namespace Quorvik::Engine
