#pragma once

#include <memory>
#include <string>

#include "Vantor/Render/Material.h"
#include "Vantor/Render/Texture.h"
#include "Vantor/Resources/Asset.h"

namespace Vantor {

// A material authored as a resource file, so that assets naming one path share one material:
//   {"$type": "Material", "name", "shader" (a registered shader), "color": {"r", "g", "b", "a"},
//    "texture": {"name", "width", "height"}}; every field may be left out.
class MaterialAsset : public Asset, public std::enable_shared_from_this<MaterialAsset> {
public:
    static constexpr const char* TypeName = "Material";

    // Registers the file type once; later calls do nothing.
    static void Register();

    // The material, keeping this asset (and so its texture) alive while it is held.
    std::shared_ptr<Material> Shared();

private:
    Material material;
    std::unique_ptr<Texture> texture;
};

}  // namespace Vantor
