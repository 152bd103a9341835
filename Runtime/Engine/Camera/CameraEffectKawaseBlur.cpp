/*
 * Blurs by repeated blits through temporaries, with the iteration number as the grade, then writes
 * the result out through an optional second material.
 */
#include "Runtime/Engine/Camera/CameraEffectKawaseBlur.h"

namespace Quorvik::Engine {

void CameraEffectKawaseBlur::Process(Vantor::RenderTexture* pre, Vantor::RenderTexture* post) {
    tempTextures.clear();
    Vantor::RenderTexture* source = pre;
    Vantor::Material* material = EffectMaterial();
    // With no material or no iterations, source stays the input picture, and the final blit still
    // fills the output.
    if (material != nullptr && iterations > 0) {
        for (int32_t i = 0; i < iterations; ++i) {
            Vantor::RenderTexture* target = Vantor::RenderTexture::GetTemporary(source->descriptor());
            tempTextures.push_back(target);
            material->SetInt(MaterialGrade, i);
            Vantor::Graphics::Blit(source, target, material, -1);
            source = target;
        }
    }
    if (postMaterial) {
        Vantor::Graphics::Blit(source, post, postMaterial.get(), -1);
    } else {
        Vantor::Graphics::Blit(source, post);
    }
    // Temporaries are released only now because the final blit reads the last one.
    for (Vantor::RenderTexture* texture : tempTextures)
        if (texture != nullptr) Vantor::RenderTexture::ReleaseTemporary(texture);
    tempTextures.clear();
}

}  // namespace Quorvik::Engine
