#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Runtime/Engine/Types/MaterialType.h"
#include "Runtime/Engine/Types/ShaderType.h"
#include "Vantor/Render/Material.h"

namespace Quorvik::Engine {

// Shader property identifiers of the engine and the game's shaders, and the render state that
// sets a material's queue, face culling, blending and depth writing.
class Render {
public:
    static inline MaterialType GlobalMainTexture{"_MainTex"};
    static inline MaterialType GlobalMainColor{"_Color"};
    static inline MaterialType QuorDepthMode{"_DepthMode"};
    static inline MaterialType QuorFaceMode{"_FaceMode"};
    static inline MaterialType QuorSrcBlend{"_SrcBlend"};
    static inline MaterialType QuorDstBlend{"_DstBlend"};
    static inline MaterialType QuorCameraMatrix{"_QUOR_CAMERA_MATRIX"};
    static inline MaterialType QuorCameraMatrixProjection{"_Quor_Camera_Matrix"};
    // The clip-rectangle keyword of the engine's UI shader.
    static inline MaterialType UguiClip{"VANTOR_UI_CLIP_RECT"};
    static inline MaterialType UguiClipRect{"_ClipRect"};
    static inline MaterialType UguiClipSoftnessX{"_MaskSoftnessX"};
    static inline MaterialType UguiClipSoftnessY{"_MaskSoftnessY"};
    static inline MaterialType TextFaceColor{"_FaceColor"};

    enum class FaceMode : int32_t { Double = 0, Back = 1, Front = 2 };

    class RenderState;

    // Each does nothing for no material.
    static void RenderDepthMode(Vantor::Material* material, bool on);
    static void RenderFaceMode(Vantor::Material* material, FaceMode mode);
    static void RenderBlendMode(Vantor::Material* material, int32_t srcBlend, int32_t dstBlend);
};

class Render::RenderState {
public:
    enum class RenderStateType : int32_t { None = 0, Queue = 2, Blend = 4, Face = 8, Depth = 16 };

    struct RenderStateMode {
        RenderStateType overrideType = RenderStateType::None;
        int32_t renderQueue = 0;
        int32_t srcBlend = 0;
        int32_t dstBlend = 0;
        FaceMode modeFace = FaceMode::Double;
        bool writeDepth = false;

        RenderStateMode() = default;
        RenderStateMode(RenderStateType overrideType, int32_t renderQueue, int32_t srcBlend, int32_t dstBlend,
                        FaceMode modeFace, bool writeDepth)
            : overrideType(overrideType), renderQueue(renderQueue), srcBlend(srcBlend), dstBlend(dstBlend),
              modeFace(modeFace), writeDepth(writeDepth) {}
    };
    // A mode replacing the default for materials of that shader.
    struct RenderStateShader {
        ShaderType shader;
        RenderStateMode mode;
    };

    RenderStateMode mode;
    std::optional<std::vector<RenderStateShader>> modes;

    static constexpr int32_t QueueTransparent = 3000;
    static constexpr int32_t BlendSrcAlpha = 5;
    static constexpr int32_t BlendOneMinusSrcAlpha = 10;

    // Queue 3000, alpha blending, front faces, depth written; only the queue applies.
    static RenderState NewTransparent() { return NewTransparent(RenderStateType::Queue); }
    static RenderState NewTransparent(RenderStateType type) { return New(type, QueueTransparent); }
    static RenderState New(RenderStateType type, int32_t queue);

    // Applies the parts of the chosen mode whose flags are set: queue, face, blend, depth.
    void SetState(Vantor::Material* material);
};

}  // namespace Quorvik::Engine
