/*
 * Teaches the asset registry to fill a pool asset's four lists from JSON. RegisterTypes gives each
 * field a reader made by List, which walks the array and passes each item to ReadTemplate or
 * ReadReference, directly or through ReadEntry where the item also carries a count. A reader that
 * meets a wrong shape sets the error text and returns false, which ends the reading of that list.
 */
#include "Runtime/Engine/Pools/PoolAsset.h"

#include "Runtime/Engine/Database/ResourceRefer.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Core/Type.h"
#include "Vantor/Resources/AssetFieldTable.h"
#include "Vantor/Resources/AssetRegistry.h"

namespace Quorvik::Engine {
namespace {

using Json = nlohmann::ordered_json;

bool ReadTemplate(const Json& value, Vantor::Ref<Vantor::SceneObject>& result, std::string& error) {
    // Null succeeds and leaves the result empty, so the item still takes its place in the list.
    if (value.is_null()) return true;
    if (!value.is_string()) {
        error = "a template is its path";
        return false;
    }
    result = Vantor::Ref<Vantor::SceneObject>(Vantor::Templates::Load(ResourceRefer::ResourcePath(value.get<std::string>())));
    return true;
}

bool ReadReference(const Json& value, std::shared_ptr<Vantor::AssetReference>& result, std::string& error) {
    if (value.is_null()) return true;
    if (!value.is_string()) {
        error = "a reference is its asset identifier";
        return false;
    }
    result = std::make_shared<Vantor::AssetReference>(value.get<std::string>());
    return true;
}

bool ReadCount(const Json& entry, int32_t& count, std::string& error) {
    auto found = entry.find("count");
    // Without a count the entry keeps its 0; a written 2.5 or "3" is refused.
    if (found == entry.end()) return true;
    if (!found->is_number_integer()) {
        error = "count is not an integer";
        return false;
    }
    count = found->get<int32_t>();
    return true;
}

// A list of entries, each read by `read`.
template <typename T, typename F>
Vantor::AssetFieldTable<PoolAsset>::Reader List(std::vector<T> PoolAsset::*member, F read) {
    // The reader runs after List has returned, so it holds the member pointer and the read
    // function by value.
    return [member, read](const Json& value, PoolAsset& target, std::string& error) {
        if (!value.is_array()) {
            error = "not a list";
            return false;
        }
        for (const Json& item : value) {
            T entry{};
            // Items join the target one by one: in [null, 7] the null is already in the list when
            // 7 fails.
            if (!read(item, entry, error)) return false;
            (target.*member).push_back(std::move(entry));
        }
        return true;
    };
}

template <typename T, typename F>
bool ReadEntry(const Json& item, T& entry, std::string& error, F refer) {
    if (!item.is_object()) {
        error = "an entry is an object";
        return false;
    }
    auto found = item.find("refer");
    // A missing refer is allowed: {"count": 3} gives an empty refer with count 3.
    if (found != item.end() && !refer(*found, entry.refer, error)) return false;
    return ReadCount(item, entry.count, error);
}

}  // namespace

void PoolAsset::RegisterTypes() {
    Vantor::Type::Register<PoolAsset>("PoolAsset", FullTypeName);
    // A repeated call ends here, so the field table is registered once.
    if (Vantor::AssetRegistry::Has(TypeName)) return;
    Vantor::AssetFieldTable<PoolAsset> table;
    table.Custom("templateAssets", List(&PoolAsset::templateAssets, [](const Json& item, ReferAsset& entry, std::string& error) {
             return ReadEntry(item, entry, error, ReadTemplate);
         }))
        .Custom("addressableAssets",
                List(&PoolAsset::addressableAssets, [](const Json& item, AddressableAsset& entry, std::string& error) {
                    return ReadEntry(item, entry, error, ReadReference);
                }))
        .Custom("templateReferences", List(&PoolAsset::templateReferences, ReadTemplate))
        .Custom("addressableReferences", List(&PoolAsset::addressableReferences, ReadReference));
    Vantor::AssetRegistry::Register<PoolAsset>(TypeName, std::move(table));
}

}  // namespace Quorvik::Engine
