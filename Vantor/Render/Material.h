#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Vantor/Math/Color.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/Math/Vector4.h"
#include "Vantor/Render/Shader.h"
#include "Vantor/Render/Texture.h"

namespace Vantor {

// The engine's named render queues.
enum class RenderQueue : int32_t {
    Background = 1000,
    Geometry = 2000,
    AlphaTest = 2450,
    GeometryLast = 2500,
    Transparent = 3000,
    Overlay = 4000,
};

// The kinds of property a material lists names for.
enum class MaterialPropertyType : int32_t { Float = 0, Int = 1, Vector = 2, Matrix = 3, Texture = 4 };

// A retained material: a name, a shader whose property list decides HasProperty, and the
// values set on it. Copies are independent materials (a renderer's own copy).
class Material {
public:
    static constexpr const char* MainColorName = "_Color";
    static constexpr const char* MainTextureName = "_MainTex";

    Material() = default;
    explicit Material(const Shader* shader) : materialShader(shader) {
        if (shader != nullptr) materialName = shader->Name();
    }
    Material(std::string name, const Shader* shader) : materialName(std::move(name)), materialShader(shader) {}

    // Unique per material object; a copy is a new material with a new id.
    int32_t GetInstanceID() const { return id.value; }
    const std::string& name() const { return materialName; }
    void SetName(std::string value) { materialName = std::move(value); }
    const Shader* shader() const { return materialShader; }
    void SetShader(const Shader* value) { materialShader = value; }

    bool HasProperty(int32_t id) const;
    bool HasProperty(const std::string& name) const { return HasProperty(Shader::PropertyToID(name)); }
    // The shader has the property as that kind (Float: floats and ranges; Vector: vectors
    // and colours).
    bool HasProperty(int32_t id, MaterialPropertyType type) const;
    // The names of the shader's properties of one kind, in the shader's order.
    std::vector<std::string> GetPropertyNames(MaterialPropertyType type) const;
    int32_t PropertyNameLookups() const { return nameLookups; }

    void SetInt(int32_t id, int32_t value) { ints[id] = value; }
    // 0 when never set.
    int32_t GetInt(int32_t id) const;
    void SetFloat(int32_t id, float value) { floats[id] = value; }
    float GetFloat(int32_t id) const;
    void SetVector(int32_t id, Vector4 value) { vectors[id] = value; }
    Vector4 GetVector(int32_t id) const;
    void SetColor(int32_t id, Color value) { SetVector(id, Vector4(value.r, value.g, value.b, value.a)); }
    Color GetColor(int32_t id) const;
    int32_t SetCount() const { return static_cast<int32_t>(ints.size() + floats.size() + vectors.size()); }

    // The main colour ("_Color"); white until set.
    Color color() const;
    void SetColor(Color value) { SetColor(Shader::PropertyToID(MainColorName), value); }
    const Texture* mainTexture() const { return texture; }
    void SetMainTexture(const Texture* value) { texture = value; }
    Vector2 mainTextureScale() const { return textureScale; }
    void SetMainTextureScale(Vector2 value) { textureScale = value; }
    Vector2 mainTextureOffset() const { return textureOffset; }
    void SetMainTextureOffset(Vector2 value) { textureOffset = value; }
    // Local keywords switched on; only keywords of the shader are taken.
    void EnableKeyword(const std::string& keyword) {
        if (materialShader != nullptr && materialShader->HasKeyword(keyword)) keywordsOn.insert(keyword);
    }
    void DisableKeyword(const std::string& keyword) { keywordsOn.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return keywordsOn.count(keyword) != 0; }

    // Takes the other material's set values of the properties this material's shader has, and
    // its main texture with scale and offset.
    void CopyMatchingPropertiesFromMaterial(const Material& other);

    // -1 means the shader's own queue.
    int32_t renderQueue() const { return queue; }
    void SetRenderQueue(int32_t value) { queue = value; }

private:
    struct InstanceId {
        static int32_t Next();
        int32_t value = Next();
        InstanceId() = default;
        InstanceId(const InstanceId&) : value(Next()) {}
        InstanceId& operator=(const InstanceId&) { return *this; }
    };
    InstanceId id;
    std::string materialName;
    const Shader* materialShader = nullptr;
    std::map<int32_t, int32_t> ints;
    std::map<int32_t, float> floats;
    std::map<int32_t, Vector4> vectors;
    const Texture* texture = nullptr;
    Vector2 textureScale{1.0f, 1.0f};
    Vector2 textureOffset;
    int32_t queue = -1;
    std::set<std::string> keywordsOn;
    mutable int32_t nameLookups = 0;
};

}  // namespace Vantor
