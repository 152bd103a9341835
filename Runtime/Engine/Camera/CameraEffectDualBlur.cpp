/*
 * Chains blits through temporary textures, each pass reading what the previous one wrote, then
 * copies the last result to the output. Without a material the source is still the input, so the
 * picture is just copied.
 */
#include "Runtime/Engine/Camera/CameraEffectDualBlur.h"

namespace Quorvik::Engine {

void CameraEffectDualBlur::Process(Vantor::RenderTexture* pre, Vantor::RenderTexture* post) {
    tempTextures.clear();
    Vantor::RenderTexture* source = pre;
    if (Vantor::Material* material = EffectMaterial()) {
        const Vantor::RenderTextureDescriptor descriptor = pre->descriptor();
        auto pass = [&](int32_t grade, int32_t index) {
            Vantor::RenderTexture* target = Vantor::RenderTexture::GetTemporary(descriptor);
            tempTextures.push_back(target);
            material->SetInt(MaterialGrade, grade);
            Vantor::Graphics::Blit(source, target, material, index);
            source = target;
        };
        // With 2 iterations the grades run 0, 1 in pass 0 and then 1, 0 in pass 1, using four
        // temporaries.
        for (int32_t i = 0; i < iterations; ++i) pass(i, 0);
        for (int32_t j = iterations - 1; j >= 0; --j) pass(j, 1);
    }
    // The copy must come before the release, as source may be one of the temporaries.
    Vantor::Graphics::Blit(source, post);
    for (Vantor::RenderTexture* texture : tempTextures)
        if (texture != nullptr) Vantor::RenderTexture::ReleaseTemporary(texture);
    tempTextures.clear();
}

}  // namespace Quorvik::Engine
