#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Vantor/Render/Shader.h"

namespace Vantor {

// A retained material: a name, a shader whose property list decides HasProperty, and the
// values set on it.
class Material {
public:
    Material() = default;
    explicit Material(const Shader* shader) : materialShader(shader) {
        if (shader != nullptr) materialName = shader->Name();
    }
    Material(std::string name, const Shader* shader) : materialName(std::move(name)), materialShader(shader) {}

    const std::string& name() const { return materialName; }
    void SetName(std::string value) { materialName = std::move(value); }
    const Shader* shader() const { return materialShader; }

    bool HasProperty(int32_t id) const;
    bool HasProperty(const std::string& name) const { return HasProperty(Shader::PropertyToID(name)); }
    void SetInt(int32_t id, int32_t value) { ints[id] = value; }
    // 0 when never set.
    int32_t GetInt(int32_t id) const;
    void SetFloat(int32_t id, float value) { floats[id] = value; }
    float GetFloat(int32_t id) const;
    int32_t SetCount() const { return static_cast<int32_t>(ints.size() + floats.size()); }

private:
    std::string materialName;
    const Shader* materialShader = nullptr;
    std::map<int32_t, int32_t> ints;
    std::map<int32_t, float> floats;
};

}  // namespace Vantor
