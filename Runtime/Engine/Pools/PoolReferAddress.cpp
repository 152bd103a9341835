/*
 * Pools instances that the asset catalogue creates on request, and keeps them in async besides the
 * base's two lists so that they can be handed back to it. Global finds or registers the pool of a
 * reference, Prewarm and the callback form of PopObject request instances, and Flush and Release
 * return them. An instance the base copied from the loaded template is not in async and is
 * destroyed in the ordinary way.
 */
#include "Runtime/Engine/Pools/PoolReferAddress.h"

#include <algorithm>

namespace Quorvik::Engine {

std::vector<Vantor::Ref<PoolReferAddress>>& PoolReferAddress::GlobalPools() {
    // Allocated once and never deleted, so the list stays usable even while other static objects
    // are being destroyed.
    static auto* pools = new std::vector<Vantor::Ref<PoolReferAddress>>();
    return *pools;
}

PoolReferAddress* PoolReferAddress::Global(const std::shared_ptr<Vantor::AssetReference>& reference,
                                           Vantor::SceneObject* loadedTemplate, Vantor::Transform* parent,
                                           int32_t prepare) {
    if (reference == nullptr || !Vantor::Object::IsAlive(loadedTemplate)) return nullptr;
    auto& pools = GlobalPools();
    for (size_t i = pools.size(); i-- > 0;) {
        PoolReferAddress* pool = pools[i].get();
        // The shared pointers are compared, not the GUIDs: two reference objects for the same
        // asset get separate pools. A pool found here keeps its first parent and count.
        if (pool != nullptr && pool->poolTemplate == reference) return pool;
    }
    auto* pool = PoolReferAbstract::Create<PoolReferAddress>(reference->AssetGUID(), parent, loadedTemplate, prepare);
    pool->poolTemplate = reference;
    pools.emplace_back(pool);
    return pool;
}

void PoolReferAddress::Release(PoolReferAddress* pool) {
    auto& pools = GlobalPools();
    pools.erase(std::remove_if(pools.begin(), pools.end(),
                               [pool](const auto& entry) { return entry.get() == nullptr || entry.get() == pool; }),
                pools.end());
    if (!Vantor::Object::IsAlive(pool)) return;
    if (pool->poolTemplate != nullptr) {
        // Leased and idle instances alike go back before the asset they were made from is
        // released.
        for (const auto& instance : pool->async) pool->poolTemplate->ReleaseInstance(instance.get());
        pool->async.clear();
        pool->poolTemplate->ReleaseAsset();
    }
    PoolReferAbstract::Release(pool);
}

Vantor::Routine PoolReferAddress::Prewarm(int32_t count) {
    // The starting value fixes the number of requests: with two idle and a count of 5, three are
    // made. A failed request uses up its turn, and the base check reports any shortage.
    for (int32_t i = Disable(); i < count && poolTemplate != nullptr; ++i) {
        auto handle = poolTemplate->InstantiateAsync(nullptr);
        co_await *handle;
        Vantor::SceneObject* instance = handle->Result();
        if (instance != nullptr) async.emplace_back(instance);
        if (ToPrepare(instance)) disable.emplace_back(instance);
    }
    co_await PoolReferAbstract::Prewarm(count);
}

bool PoolReferAddress::PopObject(const Complete& complete) {
    // The base serves an idle instance at once. It also takes over when there is no reference to
    // ask.
    if (!disable.empty() || poolTemplate == nullptr) return PoolReferAbstract::PopObject(complete);
    StartCoroutine(PopAsync(poolTemplate->InstantiateAsync(nullptr), complete));
    return true;
}

// Both parameters are taken by value, since the routine goes on after the caller's own variables
// are gone. A failed request changes no list and passes null to the callback.
Vantor::Routine PoolReferAddress::PopAsync(std::shared_ptr<Vantor::AddressableHandle> handle, Complete complete) {
    co_await *handle;
    Vantor::SceneObject* instance = handle->Result();
    if (instance != nullptr) async.emplace_back(instance);
    if (ToActive(instance)) active.emplace_back(instance);
    if (complete) complete(instance);
}

void PoolReferAddress::Flush() {
    if (poolTemplate != nullptr) {
        // What the catalogue made goes back through it; the base destroys the rest.
        std::vector<Vantor::Ref<Vantor::SceneObject>> rest;
        for (const auto& idle : disable) {
            auto found = std::find_if(async.begin(), async.end(), [&idle](const auto& made) { return made == idle; });
            if (idle.get() == nullptr || found == async.end()) {
                // Dead entries and base copies are left for the base. With idle A from the
                // catalogue, B dead and C copied, A is released here, then the base drops B and
                // destroys C.
                rest.push_back(idle);
                continue;
            }
            async.erase(found);
            poolTemplate->ReleaseInstance(idle.get());
        }
        disable = std::move(rest);
    }
    PoolReferAbstract::Flush();
}

}  // namespace Quorvik::Engine
