#pragma once

#include <vector>

#include "Runtime/Engine/Pools/PoolReferAbstract.h"

namespace Quorvik::Engine {

// A pool whose template is a scene object held directly.
class PoolReferTemplate : public PoolReferAbstract {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.PoolReferTemplate";

    Vantor::Ref<Vantor::SceneObject> poolTemplate;

    // The registered pools, one per template.
    static std::vector<Vantor::Ref<PoolReferTemplate>>& GlobalPools();

    // One instance per frame until `disable` holds count, then the base check.
    Vantor::Routine Prewarm(int32_t count) override;
    using PoolReferAbstract::Prewarm;

    // The registered pool of this template, or a new registered one; null for no template.
    static PoolReferTemplate* Global(Vantor::SceneObject* poolTemplate, Vantor::Transform* parent, int32_t prepare);
    template <typename T>
        requires std::is_base_of_v<Vantor::Component, T>
    static PoolReferTemplate* Global(T* poolTemplate, Vantor::Transform* parent, int32_t prepare) {
        return Global(IPool::ObjectOf(poolTemplate), parent, prepare);
    }
    // A private pool, not registered; null for no template.
    static PoolReferTemplate* Create(Vantor::SceneObject* poolTemplate, Vantor::Transform* parent, int32_t prepare);
    template <typename T>
        requires std::is_base_of_v<Vantor::Component, T>
    static PoolReferTemplate* Create(T* poolTemplate, Vantor::Transform* parent, int32_t prepare) {
        return Create(IPool::ObjectOf(poolTemplate), parent, prepare);
    }
    // Dismantles the pool and takes it off the registry.
    static void Release(PoolReferTemplate* pool);
};

}  // namespace Quorvik::Engine
