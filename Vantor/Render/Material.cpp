#include "Vantor/Render/Material.h"

#include <atomic>

#include <algorithm>

namespace Vantor {

int32_t Material::InstanceId::Next() {
    static std::atomic<int32_t> next{1};
    return next++;
}

namespace {

bool OfKind(ShaderPropertyType property, MaterialPropertyType kind) {
    switch (kind) {
        case MaterialPropertyType::Float:
            return property == ShaderPropertyType::Float || property == ShaderPropertyType::Range;
        case MaterialPropertyType::Int:
            return property == ShaderPropertyType::Int;
        case MaterialPropertyType::Vector:
            return property == ShaderPropertyType::Vector || property == ShaderPropertyType::Color;
        case MaterialPropertyType::Texture:
            return property == ShaderPropertyType::Texture;
        case MaterialPropertyType::Matrix:
            return false;
    }
    return false;
}

}  // namespace

bool Material::HasProperty(int32_t id) const {
    if (materialShader == nullptr) return false;
    const auto& properties = materialShader->Properties();
    return std::find(properties.begin(), properties.end(), id) != properties.end();
}

bool Material::HasProperty(int32_t id, MaterialPropertyType type) const {
    ShaderPropertyType kind{};
    return materialShader != nullptr && materialShader->TryPropertyType(id, kind) && OfKind(kind, type);
}

std::vector<std::string> Material::GetPropertyNames(MaterialPropertyType type) const {
    ++nameLookups;
    std::vector<std::string> names;
    if (materialShader == nullptr) return names;
    for (const auto& property : materialShader->PropertyList())
        if (OfKind(property.type, type)) names.push_back(property.name);
    return names;
}

int32_t Material::GetInt(int32_t id) const {
    auto found = ints.find(id);
    return found == ints.end() ? 0 : found->second;
}

float Material::GetFloat(int32_t id) const {
    auto found = floats.find(id);
    return found == floats.end() ? 0.0f : found->second;
}

Vector4 Material::GetVector(int32_t id) const {
    auto found = vectors.find(id);
    return found == vectors.end() ? Vector4() : found->second;
}

Color Material::GetColor(int32_t id) const {
    auto found = vectors.find(id);
    if (found == vectors.end()) return Color(0, 0, 0, 0);
    const Vector4 v = found->second;
    return Color(v.x, v.y, v.z, v.w);
}

Color Material::color() const {
    auto found = vectors.find(Shader::PropertyToID(MainColorName));
    if (found == vectors.end()) return Color::white;
    const Vector4 v = found->second;
    return Color(v.x, v.y, v.z, v.w);
}

void Material::CopyMatchingPropertiesFromMaterial(const Material& other) {
    if (&other == this) return;
    for (const auto& [key, value] : other.ints)
        if (HasProperty(key)) ints[key] = value;
    for (const auto& [key, value] : other.floats)
        if (HasProperty(key)) floats[key] = value;
    for (const auto& [key, value] : other.vectors)
        if (HasProperty(key)) vectors[key] = value;
    texture = other.texture;
    textureScale = other.textureScale;
    textureOffset = other.textureOffset;
}

}  // namespace Vantor
