#pragma once

#include <memory>
#include <vector>

#include "Runtime/Engine/Pools/PoolReferAbstract.h"
#include "Vantor/Resources/Addressables.h"

namespace Quorvik::Engine {

// A pool whose template is an addressable reference: new instances come from the asset
// catalogue a frame later; `async` lists the instances it made for this pool.
class PoolReferAddress : public PoolReferAbstract {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.PoolReferAddress";

    std::vector<Vantor::Ref<Vantor::SceneObject>> async;
    std::shared_ptr<Vantor::AssetReference> poolTemplate;

    static std::vector<Vantor::Ref<PoolReferAddress>>& GlobalPools();

    // One catalogue instantiation at a time until `disable` holds count, then the base check.
    Vantor::Routine Prewarm(int32_t count) override;
    using PoolReferAbstract::Prewarm;
    // On an empty pool asks the catalogue and returns true at once; the callback gets the
    // instance when it exists.
    bool PopObject(const Complete& complete) override;
    using PoolReferAbstract::PopObject;
    // Idle instances the catalogue made go back through it.
    void Flush() override;

    // The registered pool of this reference (by identity), or a new registered one; null for
    // no reference or no loaded template.
    static PoolReferAddress* Global(const std::shared_ptr<Vantor::AssetReference>& reference,
                                    Vantor::SceneObject* loadedTemplate, Vantor::Transform* parent, int32_t prepare);
    // Releases the catalogue's instances and the loaded template, then dismantles the pool.
    static void Release(PoolReferAddress* pool);

private:
    Vantor::Routine PopAsync(std::shared_ptr<Vantor::AddressableHandle> handle, Complete complete);
};

}  // namespace Quorvik::Engine
