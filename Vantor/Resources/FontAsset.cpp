/*
 * Registers a factory that builds a font asset from parsed JSON, taking the optional family name
 * from it.
 */
#include "Vantor/Resources/FontAsset.h"

#include <memory>

#include "Vantor/Resources/AssetRegistry.h"

namespace Vantor {

void FontAsset::Register() {
    if (AssetRegistry::Has(TypeName)) return;
    AssetRegistry::Register(TypeName, [](const AssetRegistry::Json& data, std::string& error) -> std::shared_ptr<Asset> {
        auto asset = std::make_shared<FontAsset>();
        if (auto it = data.find("family"); it != data.end()) {
            // Without the key the family stays empty; a number there fails the load.
            if (!it->is_string()) {
                error = "family is not a text";
                return nullptr;
            }
            asset->family_ = it->get<std::string>();
        }
        return asset;
    });
}

}  // namespace Vantor
