/*
 * Pools copies of a scene object that is already loaded, and shares one registered pool per
 * template through Global. Create builds a pool without registering it, so Global does not find it
 * later. Prewarm spreads the copying over frames; leasing and returning are left to the base.
 */
#include "Runtime/Engine/Pools/PoolReferTemplate.h"

#include <algorithm>

namespace Quorvik::Engine {

std::vector<Vantor::Ref<PoolReferTemplate>>& PoolReferTemplate::GlobalPools() {
    // Never deleted, so the list outlives every static object that might still use it at exit.
    static auto* pools = new std::vector<Vantor::Ref<PoolReferTemplate>>();
    return *pools;
}

PoolReferTemplate* PoolReferTemplate::Create(Vantor::SceneObject* poolTemplate, Vantor::Transform* parent,
                                             int32_t prepare) {
    if (!Vantor::Object::IsAlive(poolTemplate)) return nullptr;
    auto* pool = PoolReferAbstract::Create<PoolReferTemplate>(poolTemplate->name(), parent, poolTemplate, prepare);
    pool->poolTemplate = Vantor::Ref<Vantor::SceneObject>(poolTemplate);
    return pool;
}

PoolReferTemplate* PoolReferTemplate::Global(Vantor::SceneObject* poolTemplate, Vantor::Transform* parent,
                                             int32_t prepare) {
    if (!Vantor::Object::IsAlive(poolTemplate)) return nullptr;
    auto& pools = GlobalPools();
    for (size_t i = pools.size(); i-- > 0;) {
        PoolReferTemplate* pool = pools[i].get();
        // A pool found here is returned as it is: asking with 5 and later with 8 leaves its
        // prepareCount at 5, and the second parent is ignored.
        if (pool != nullptr && pool->poolTemplate.get() == poolTemplate) return pool;
    }
    PoolReferTemplate* pool = Create(poolTemplate, parent, prepare);
    if (pool != nullptr) pools.emplace_back(pool);
    return pool;
}

void PoolReferTemplate::Release(PoolReferTemplate* pool) {
    auto& pools = GlobalPools();
    // Destroyed pools leave too, so the list never grows with dead entries.
    pools.erase(std::remove_if(pools.begin(), pools.end(),
                               [pool](const auto& entry) { return entry.get() == nullptr || entry.get() == pool; }),
                pools.end());
    // The registry is tidied before this test, so even a call with a dead or null pool removes
    // stale entries.
    if (!Vantor::Object::IsAlive(pool)) return;
    pool->poolTemplate.reset();
    PoolReferAbstract::Release(pool);
}

Vantor::Routine PoolReferTemplate::Prewarm(int32_t count) {
    if (Disable() < count) {
        // The idle count is read again after this wait, so instances returned in the meantime
        // reduce the work. With one idle and a count of 3, two copies are made, one per frame.
        co_await Vantor::NextFrame{};
        // Instantiations are counted, not the list, so leases taken meanwhile add nothing.
        for (int32_t i = Disable(); i < count; ++i) {
            Vantor::SceneObject* instance = Instantiate(poolTemplate.get());
            if (ToPrepare(instance)) disable.emplace_back(instance);
            co_await Vantor::NextFrame{};
        }
    }
    co_await PoolReferAbstract::Prewarm(count);
}

}  // namespace Quorvik::Engine
