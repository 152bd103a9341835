#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Resources/Addressables.h"
#include "Vantor/Resources/Asset.h"

namespace Quorvik::Engine {

// The authored lists of templates the pool service builds pools for. In its file a template
// is its template path ("Assets/Resources/Pools/Car.prefab") and an addressable reference its
// asset identifier; a path with no template registered reads as a missing template.
class PoolAsset : public Vantor::Asset {
public:
    static constexpr const char* TypeName = "PoolAsset";
    static constexpr const char* FullTypeName = "Quorvik.Engine.PoolAsset";

    struct ReferAsset {
        Vantor::Ref<Vantor::SceneObject> refer;
        int32_t count = 0;
    };
    struct AddressableAsset {
        std::shared_ptr<Vantor::AssetReference> refer;
        int32_t count = 0;
    };

    std::vector<ReferAsset> templateAssets;
    std::vector<AddressableAsset> addressableAssets;
    std::vector<Vantor::Ref<Vantor::SceneObject>> templateReferences;
    std::vector<std::shared_ptr<Vantor::AssetReference>> addressableReferences;

    const std::vector<ReferAsset>& TemplateAssets() const { return templateAssets; }
    const std::vector<AddressableAsset>& AddressableAssets() const { return addressableAssets; }
    const std::vector<Vantor::Ref<Vantor::SceneObject>>& TemplateReferences() const { return templateReferences; }
    const std::vector<std::shared_ptr<Vantor::AssetReference>>& AddressableReferences() const {
        return addressableReferences;
    }

    // Makes the type loadable from resource files and known to the asset index.
    static void RegisterTypes();
};

}  // namespace Quorvik::Engine
