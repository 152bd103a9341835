/*
 * Writes render settings into materials as shader properties, and applies a whole render state in
 * one call. SetState picks one mode, the default or the one listed for the material's shader, and
 * passes the flagged parts of it to the material extension and to the three static setters. Parts
 * without a flag leave the material as it was.
 */
#include "Runtime/Engine/Quality/Render.h"

#include "Runtime/Engine/Extensions/MaterialExtension.h"
#include "Runtime/Engine/Values/EnumExtension.h"

namespace Quorvik::Engine {

void Render::RenderDepthMode(Vantor::Material* material, bool on) {
    if (material == nullptr) return;
    material->SetInt(QuorDepthMode, on ? 1 : 0);
}

void Render::RenderFaceMode(Vantor::Material* material, FaceMode mode) {
    if (material == nullptr) return;
    material->SetInt(QuorFaceMode, static_cast<int32_t>(mode));
}

void Render::RenderBlendMode(Vantor::Material* material, int32_t srcBlend, int32_t dstBlend) {
    if (material == nullptr) return;
    material->SetInt(QuorSrcBlend, srcBlend);
    material->SetInt(QuorDstBlend, dstBlend);
}

// The mode is filled in completely, but type decides which parts SetState will use. With Queue |
// Blend (2 + 4 = 6) the queue and both blend factors are written, while face and depth stay
// untouched.
Render::RenderState Render::RenderState::New(RenderStateType type, int32_t queue) {
    RenderState state;
    state.mode = RenderStateMode(type, queue, BlendSrcAlpha, BlendOneMinusSrcAlpha, FaceMode::Front, true);
    return state;
}

void Render::RenderState::SetState(Vantor::Material* material) {
    if (material == nullptr) return;
    RenderStateMode chosen = mode;
    const Vantor::Shader* shader = MaterialExtension::ExtShader(material);
    if (shader != nullptr && modes.has_value()) {
        // The first entry for the shader wins, so a later duplicate has no effect. The chosen mode
        // replaces the default entirely, flags included; the two are not merged.
        for (RenderStateShader& entry : *modes) {
            if (entry.shader.Instance() != shader) continue;
            chosen = entry.mode;
            break;
        }
    }
    const RenderStateType type = chosen.overrideType;
    if (EnumExtension::ExtFlagSet(type, RenderStateType::Queue)) MaterialExtension::ExtRenderQueue(material, chosen.renderQueue);
    if (EnumExtension::ExtFlagSet(type, RenderStateType::Face)) RenderFaceMode(material, chosen.modeFace);
    if (EnumExtension::ExtFlagSet(type, RenderStateType::Blend)) RenderBlendMode(material, chosen.srcBlend, chosen.dstBlend);
    if (EnumExtension::ExtFlagSet(type, RenderStateType::Depth)) RenderDepthMode(material, chosen.writeDepth);
}

}  // namespace Quorvik::Engine
