#include "Runtime/Engine/Database/StreamAsset.h"

#include "Vantor/Resources/AssetRegistry.h"

namespace Quorvik::Engine {

void StreamAsset::RegisterAssetType() {
    if (Vantor::AssetRegistry::Has(TypeName)) return;
    Vantor::AssetRegistry::Register<StreamAsset>(
        TypeName, Vantor::AssetFieldTable<StreamAsset>().Custom(
                      "files", [](const auto& value, StreamAsset& asset, std::string& error) {
                          if (!value.is_array()) return error = "not a list", false;
                          for (const auto& path : value) {
                              if (!path.is_string()) return error = "a file is not a path", false;
                              asset.files.emplace_back(path.template get<std::string>());
                          }
                          return true;
                      }));
}

}  // namespace Quorvik::Engine
