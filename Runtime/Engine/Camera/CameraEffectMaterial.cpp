/*
 * Chooses one material for an effect on first use and draws with it. Process and Lerp both go
 * through EffectMaterial, so they share the kept material.
 */
#include "Runtime/Engine/Camera/CameraEffectMaterial.h"

namespace Quorvik::Engine {

Vantor::Material* CameraEffectMaterial::EffectMaterial() {
    if (runtimeMaterial) return runtimeMaterial.get();
    if (effectMaterial) {
        // Shared, not copied: the shader set below and the floats Lerp writes land on the authored
        // material.
        runtimeMaterial = effectMaterial;
        if (effectMaterialShader != nullptr) runtimeMaterial->SetShader(effectMaterialShader);
    } else if (effectMaterialShader != nullptr) {
        runtimeMaterial = std::make_shared<Vantor::Material>(effectMaterialShader);
    }
    return runtimeMaterial.get();
}

void CameraEffectMaterial::Process(Vantor::RenderTexture* pre, Vantor::RenderTexture* post) {
    if (Vantor::Material* material = EffectMaterial()) {
        Vantor::Graphics::Blit(pre, post, material, -1);
    } else {
        Vantor::Graphics::Blit(pre, post);
    }
}

void CameraEffectMaterial::Lerp(float t) {
    if (Vantor::Material* material = EffectMaterial())
        material->SetFloat(Vantor::Shader::PropertyToID(effectMaterialLerp), t);
}

}  // namespace Quorvik::Engine
