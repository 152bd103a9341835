#pragma once

#include <string>

#include "Vantor/Resources/AssetRegistry.h"

namespace Quorvik::Engine {

// Registers once an asset type whose one stored field "files" is a list of paths, each read
// into the asset's `files` as a reference.
template <typename Asset>
void RegisterFileListAsset() {
    if (Vantor::AssetRegistry::Has(Asset::TypeName)) return;
    Vantor::AssetRegistry::Register<Asset>(
        Asset::TypeName, Vantor::AssetFieldTable<Asset>().Custom(
                             "files", [](const auto& value, Asset& asset, std::string& error) {
                                 if (!value.is_array()) return error = "not a list", false;
                                 for (const auto& path : value) {
                                     if (!path.is_string()) return error = "a file is not a path", false;
                                     asset.files.emplace_back(path.template get<std::string>());
                                 }
                                 return true;
                             }));
}

}  // namespace Quorvik::Engine
