#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "Runtime/Engine/Pools/PoolReferAbstract.h"
#include "Vantor/Core/Ref.h"

namespace Quorvik::Engine {

// Null-safe operations on pools: a missing pool (null or destroyed) gives false and empty
// values.
class PoolExtension {
public:
    static bool Exists(const PoolReferAbstract* pool) { return Vantor::Object::IsAlive(pool); }

    template <typename T>
    static bool ExtPop(PoolReferAbstract* pool, const std::function<void(T*)>& complete) {
        return pool != nullptr && Exists(pool) && pool->Pop<T>(complete);
    }
    template <typename T>
    static bool ExtPop(PoolReferAbstract* pool, T*& instance) {
        instance = nullptr;
        return pool != nullptr && Exists(pool) && pool->Pop(instance);
    }
    template <typename T>
    static bool ExtPush(PoolReferAbstract* pool, T* instance) {
        return pool != nullptr && Exists(pool) && pool->Push(instance);
    }
    template <typename T>
    static bool ExtTryTemplate(PoolReferAbstract* pool, T*& templateComponent) {
        templateComponent = nullptr;
        return pool != nullptr && Exists(pool) && pool->TryTemplate(templateComponent);
    }
    // The number of leased instances; 0 for a missing pool.
    static int32_t ExtActive(const PoolReferAbstract* pool) { return pool != nullptr && Exists(pool) ? pool->Active() : 0; }
    static void ExtCleanup(PoolReferAbstract* pool) {
        if (pool != nullptr && Exists(pool)) pool->Cleanup();
    }
    static void ExtFlush(PoolReferAbstract* pool) {
        if (pool != nullptr && Exists(pool)) pool->Flush();
    }

    // The first existing pool, in list order, for which the predicate holds.
    template <typename P>
    static bool ExtTryPool(const std::vector<Vantor::Ref<P>>& pools,
                           const std::type_identity_t<std::function<bool(P*)>>& predicate, P*& pool) {
        return FirstPool(pools, predicate, pool);
    }
    // The first existing pool that leased the element.
    template <typename T, typename P>
        requires(!std::is_invocable_v<T*>)
    static bool ExtTryPool(const std::vector<Vantor::Ref<P>>& pools, T* element, P*& pool) {
        return FirstPool<P>(pools, [element](P* candidate) { return candidate->TryInstance(element); }, pool);
    }
    // The first existing pool whose template carries a T for which the predicate holds.
    template <typename T, typename P>
        requires(!std::is_base_of_v<PoolReferAbstract, T>)
    static bool ExtTryPool(const std::vector<Vantor::Ref<P>>& pools, const std::function<bool(T*)>& predicate,
                           P*& pool) {
        return FirstPool<P>(
            pools,
            [&predicate](P* candidate) {
                T* component = nullptr;
                return candidate->TryTemplate(component) && (!predicate || predicate(component));
            },
            pool);
    }

private:
    template <typename P>
    static bool FirstPool(const std::vector<Vantor::Ref<P>>& pools, const std::function<bool(P*)>& predicate, P*& pool) {
        pool = nullptr;
        for (const auto& entry : pools) {
            P* candidate = entry.get();
            if (candidate == nullptr || !predicate || !predicate(candidate)) continue;
            pool = candidate;
            return true;
        }
        return false;
    }
};

}  // namespace Quorvik::Engine
