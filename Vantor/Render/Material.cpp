#include "Vantor/Render/Material.h"

#include <algorithm>

namespace Vantor {

bool Material::HasProperty(int32_t id) const {
    if (materialShader == nullptr) return false;
    const auto& properties = materialShader->Properties();
    return std::find(properties.begin(), properties.end(), id) != properties.end();
}

int32_t Material::GetInt(int32_t id) const {
    auto found = ints.find(id);
    return found == ints.end() ? 0 : found->second;
}

float Material::GetFloat(int32_t id) const {
    auto found = floats.find(id);
    return found == floats.end() ? 0.0f : found->second;
}

}  // namespace Vantor
