/*
 * Turns a JSON object into a material for the asset registry. Register stores a loader under the
 * type name; for each document the loader makes an asset and has Read fill its material and
 * texture. The first bad field stops the reading with a message, and the half-filled asset is
 * dropped, so a caller gets a complete material or null. Shared then hands out the material tied
 * to the asset's lifetime.
 */
#include "Vantor/Render/MaterialAsset.h"

#include <cstdint>

#include "Vantor/Resources/AssetRegistry.h"

namespace Vantor {
namespace {

using Json = nlohmann::ordered_json;

bool Fail(std::string& error, std::string why) {
    error = std::move(why);
    return false;
}

// Fields are applied as they are met, so a failure can leave material and texture partly changed;
// the caller must discard both.
bool Read(Material& material, std::unique_ptr<Texture>& texture, const Json& data, std::string& error) {
    if (!data.is_object()) return Fail(error, "not a JSON object");
    if (auto it = data.find("name"); it != data.end()) {
        if (!it->is_string()) return Fail(error, "name is not a text");
        material.SetName(it->get<std::string>());
    }
    if (auto it = data.find("shader"); it != data.end()) {
        if (!it->is_string()) return Fail(error, "shader is not a text");
        const Shader* shader = Shader::Find(it->get<std::string>());
        if (shader == nullptr) return Fail(error, "unknown shader " + it->get<std::string>());
        material.SetShader(shader);
    }
    if (auto it = data.find("color"); it != data.end()) {
        // Channels left out keep white's value, so {"r": 0.5} changes red alone.
        Color color = Color::white;
        float* channels[] = {&color.r, &color.g, &color.b, &color.a};
        const char* names[] = {"r", "g", "b", "a"};
        if (!it->is_object()) return Fail(error, "color is not an object");
        for (int i = 0; i < 4; ++i) {
            auto channel = it->find(names[i]);
            if (channel == it->end()) continue;
            if (!channel->is_number()) return Fail(error, std::string("color ") + names[i] + " is not a number");
            *channels[i] = channel->get<float>();
        }
        material.SetColor(color);
    }
    if (auto it = data.find("texture"); it != data.end()) {
        if (!it->is_object()) return Fail(error, "texture is not an object");
        const Json name = it->value("name", Json(std::string())), width = it->value("width", Json(0)),
                   height = it->value("height", Json(0));
        if (!name.is_string()) return Fail(error, "texture name is not a text");
        // The sides are checked as 64-bit values before the narrowing to int32_t below; 64.0 is
        // refused because JSON holds it as a floating number.
        for (const Json* side : {&width, &height})
            if (!side->is_number_integer() || side->get<int64_t>() < 0 || side->get<int64_t>() > INT32_MAX)
                return Fail(error, "texture width and height are whole numbers from 0");
        texture = std::make_unique<Texture>(name.get<std::string>(), width.get<int32_t>(), height.get<int32_t>());
        // The material gets a plain pointer, so the owning texture must live as long as the
        // material uses it.
        material.SetMainTexture(texture.get());
    }
    return true;
}

}  // namespace

void MaterialAsset::Register() {
    if (AssetRegistry::Has(TypeName)) return;
    AssetRegistry::Register(TypeName, [](const Json& data, std::string& error) -> std::shared_ptr<Asset> {
        auto asset = std::make_shared<MaterialAsset>();
        if (!Read(asset->material, asset->texture, data, error)) return nullptr;
        return asset;
    });
}

// The returned pointer points at the member but counts as an owner of the whole asset. The asset
// must already be held by a shared_ptr, as the loader's make_shared ensures, or shared_from_this
// throws.
std::shared_ptr<Material> MaterialAsset::Shared() { return std::shared_ptr<Material>(shared_from_this(), &material); }

}  // namespace Vantor
