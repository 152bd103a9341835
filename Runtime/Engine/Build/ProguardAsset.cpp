/*
 * Registers the JSON reader of a shrinker rules asset, whose single field is a resource path that
 * BuildAssetFields::Body resolves to a text asset.
 */
#include "Runtime/Engine/Build/ProguardAsset.h"

#include "Runtime/Engine/Build/BuildAssetFields.h"
#include "Vantor/Resources/AssetRegistry.h"

namespace Quorvik::Engine {

void ProguardAsset::RegisterAssetType() {
    // Repeated calls stop here, so the type is registered once.
    if (Vantor::AssetRegistry::Has(TypeName)) return;
    Vantor::AssetRegistry::Register<ProguardAsset>(
        TypeName, Vantor::AssetFieldTable<ProguardAsset>().Custom(
                      EditorPropertyBody, [](const auto& value, ProguardAsset& asset, std::string& error) {
                          return BuildAssetFields::Body(value, asset.body, error);
                      }));
}

}  // namespace Quorvik::Engine
