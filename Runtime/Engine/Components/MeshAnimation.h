/*
 * Holds values that an animation can drive, plus a set of flags saying which of them to apply. The
 * animation step changes the fields, then OnDidApplyAnimationProperties pushes the flagged ones
 * out; unflagged fields are ignored. Changing a field by itself has no visible effect until that
 * callback runs.
 */
#pragma once

#include <cstdint>

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Vantor/Animation/IAnimationReceiver.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Math/Color.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/Render/MeshFilter.h"
#include "Vantor/Render/Renderer.h"
#include "Vantor/Render/Texture.h"

namespace Quorvik::Engine {

// Pushes animated material and vertex values to the renderer after each animation step.
class MeshAnimation : public GameBehaviour, public Vantor::IAnimationReceiver {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.MeshAnimation";

    // Each value except None is a single bit, so flags combine without overlap: MaterialColor |
    // MaterialAlpha is 8192 + 16384 = 24576.
    enum class Behaviour : int32_t {
        None = 0,
        MaterialTexture = 1024,
        MaterialOffset = 2048,
        MaterialTiling = 4096,
        MaterialColor = 8192,
        MaterialAlpha = 16384,
        VertexColor = 2097152,
        VertexAlpha = 4194304,
    };

    // With None, the callback writes nothing.
    Behaviour behaviour = Behaviour::None;
    // A plain pointer that does not own the texture, which must outlive its use here.
    const Vantor::Texture* materialTexture = nullptr;
    Vantor::Vector2 materialOffset;
    Vantor::Vector2 materialTiling{1.0f, 1.0f};
    Vantor::Color materialColor = Vantor::Color::white;
    float materialAlpha = 1.0f;
    Vantor::Color vertexColor = Vantor::Color::white;
    float vertexAlpha = 1.0f;

    Vantor::Renderer* MeshRenderer();
    Vantor::MeshFilter* MeshFilter();
    // True when at least one bit is shared, so a combined flag matches on any of its parts and
    // None never matches.
    bool Has(Behaviour flag) const { return (static_cast<int32_t>(behaviour) & static_cast<int32_t>(flag)) != 0; }

    void OnDidApplyAnimationProperties() override;

private:
    Vantor::Ref<Vantor::Renderer> meshRenderer;
    Vantor::Ref<Vantor::MeshFilter> meshFilter;
};

// An enum class has no built-in bitwise operators, so combining flags goes through the underlying
// integer.
inline MeshAnimation::Behaviour operator|(MeshAnimation::Behaviour a, MeshAnimation::Behaviour b) {
    return static_cast<MeshAnimation::Behaviour>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

}  // namespace Quorvik::Engine
