#pragma once

#include <functional>
#include <vector>

#include "Runtime/Engine/App/Global/AppGlobal.h"
#include "Runtime/Engine/Pools/IPool.h"
#include "Runtime/Engine/Pools/PoolReferAbstract.h"
#include "Vantor/Events/EventHandle.h"

namespace Quorvik::Engine {

// The pool service: builds the pools every PoolAsset lists (template pools at pre-launch,
// address pools at launch), prewarms them after launch, cleans them when the game scene is
// about to start and flushes them on a low-memory warning.
class PoolGlobal : public AppGlobal, public IPool {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.PoolGlobal";

    static void RegisterTypes();

    Vantor::Ref<Vantor::Transform> poolTransform;
    // Registration order: the tie-break of every selection.
    std::vector<Vantor::Ref<PoolReferAbstract>> loadPools;

    void AwakeGlobal() override;
    void PreLaunchGlobal() override;
    Vantor::Routine LaunchGlobal() override;
    void PostLaunchGlobal() override;
    void DestroyGlobal() override;

    bool CreateObject(const Match& match, Vantor::SceneObject*& instance) override;
    bool DestroyObject(Vantor::SceneObject* instance) override;
    bool TryTemplateObject(const Match& match, Vantor::SceneObject*& templateObject) override;
    // The callback form: false (and no call) without a pool.
    virtual bool CreateObject(const Match& match, const PoolReferAbstract::Complete& complete);
    // The deferred form: false and an empty dismiss without a pool.
    virtual bool DestroyObject(Vantor::SceneObject* instance, std::function<void()>& dismiss);

    using IPool::Create;
    using IPool::Destroy;
    template <typename T>
    bool Create(const std::function<bool(T*)>& predicate, const std::function<void(T*)>& complete) {
        return CreateObject(MatchOf(predicate), [complete](Vantor::SceneObject* instance) {
            if (complete) complete(instance != nullptr ? instance->GetComponent<T>() : nullptr);
        });
    }
    template <typename T>
    bool Destroy(T* instance, std::function<void()>& dismiss) {
        return DestroyObject(ObjectOf(instance), dismiss);
    }

    void GameLauncher_OnGameWillAwake();
    void GameLauncher_OnGameMemoryWarning();

private:
    PoolReferAbstract* ByTemplate(const Match& match) const;
    PoolReferAbstract* ByInstance(Vantor::SceneObject* instance) const;
    Vantor::Routine LaunchAddress();

    Vantor::EventHandle memoryHandle;
    Vantor::EventHandle awakeHandle;
};

}  // namespace Quorvik::Engine
