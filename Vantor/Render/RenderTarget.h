#pragma once

#include <cstdint>

namespace Vantor {

class Texture;

enum class BuiltinRenderTextureType : int32_t { None = 0, CurrentActive = 1, CameraTarget = 2 };

// Where a copy reads or writes: a texture, a temporary target of a command buffer (by its
// identifier), or one of the engine's built-in targets.
struct RenderTargetIdentifier {
    RenderTargetIdentifier() = default;
    RenderTargetIdentifier(BuiltinRenderTextureType type) : builtin(type) {}
    RenderTargetIdentifier(const Texture* texture) : texture(texture) {}
    static RenderTargetIdentifier Temporary(int32_t id) {
        RenderTargetIdentifier target;
        target.temporary = id;
        target.isTemporary = true;
        return target;
    }

    BuiltinRenderTextureType builtin = BuiltinRenderTextureType::None;
    const Texture* texture = nullptr;
    int32_t temporary = 0;
    bool isTemporary = false;

    friend bool operator==(const RenderTargetIdentifier&, const RenderTargetIdentifier&) = default;
};

}  // namespace Vantor
