#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Runtime/Engine/Types/MaterialType.h"
#include "Vantor/Math/Color.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/Render/Material.h"
#include "Vantor/Render/MaterialPropertyBlock.h"
#include "Vantor/Render/Renderer.h"
#include "Vantor/Render/Texture.h"

namespace Quorvik::Engine {

// Null-safe setters on materials, and the copy of a renderer's property overrides into a
// material (used when renderers are batched into one mesh). Main thread only: the scratch
// block and the name caches are shared.
class MaterialExtension {
public:
    using Names = std::unordered_map<const Vantor::Shader*, std::vector<std::string>>;

    static Vantor::MaterialPropertyBlock& TempBlock();
    // A shader's property names of one kind, filled on first use per shader for the run.
    static Names& TempPropertiesFloat();
    static Names& TempPropertiesInteger();
    static Names& TempPropertiesVector();

    static bool ExtHasProperty(const Vantor::Material* material, MaterialType& type) {
        return material != nullptr && material->HasProperty(type.Identity());
    }
    static const Vantor::Shader* ExtShader(const Vantor::Material* material) {
        return material != nullptr ? material->shader() : nullptr;
    }
    static void ExtMainTexture(Vantor::Material* material, const Vantor::Texture* texture) {
        if (material != nullptr) material->SetMainTexture(texture);
    }
    static void ExtMainTextureScale(Vantor::Material* material, Vantor::Vector2 scale) {
        if (material != nullptr) material->SetMainTextureScale(scale);
    }
    static void ExtMainTextureOffset(Vantor::Material* material, Vantor::Vector2 offset) {
        if (material != nullptr) material->SetMainTextureOffset(offset);
    }
    static void ExtColor(Vantor::Material* material, Vantor::Color color) {
        if (material != nullptr) material->SetColor(color);
    }
    // Keeps red, green and blue.
    static void ExtAlpha(Vantor::Material* material, float alpha) {
        if (material == nullptr) return;
        Vantor::Color color = material->color();
        color.a = alpha;
        material->SetColor(color);
    }
    static void ExtRenderQueue(Vantor::Material* material, int32_t queue) {
        if (material != nullptr) material->SetRenderQueue(queue);
    }
    static void ExtRenderQueue(Vantor::Material* material, Vantor::RenderQueue queue) {
        ExtRenderQueue(material, static_cast<int32_t>(queue));
    }

    // The renderer's overrides copied into the material; false without overrides.
    static bool ExtCopyPropertiesFromBlock(Vantor::Material* material, const Vantor::Renderer* renderer);
    // True when any float, integer or vector value was copied.
    static bool ExtCopyPropertiesFromBlock(Vantor::Material* material, const Vantor::MaterialPropertyBlock& block);
    // One kind: the names walked last to first, each copied when the block holds it and the
    // material has it as that kind.
    static bool ExtCopyPropertiesFromBlockFloat(Vantor::Material* material, const Vantor::MaterialPropertyBlock& block,
                                                const std::vector<std::string>& names);
    static bool ExtCopyPropertiesFromBlockInteger(Vantor::Material* material, const Vantor::MaterialPropertyBlock& block,
                                                  const std::vector<std::string>& names);
    static bool ExtCopyPropertiesFromBlockVector(Vantor::Material* material, const Vantor::MaterialPropertyBlock& block,
                                                 const std::vector<std::string>& names);
};

}  // namespace Quorvik::Engine
