/*
 * Runs an effect as one compute dispatch that covers the picture in thread groups, with a plain
 * copy as the way out when the kernel cannot run.
 */
#include "Runtime/Engine/Camera/CameraEffectCompute.h"

#include <algorithm>

namespace Quorvik::Engine {

int32_t CameraEffectCompute::EffectShaderKernel() {
    if (Vantor::Graphics::SupportsComputeShaders() && effectShaderKernel != cachedEffectShaderName) {
        cachedEffectShaderName = effectShaderKernel;
        // A missing shader caches -1 as the kernel index.
        cachedEffectShaderKernel = effectShader ? effectShader->FindKernel(effectShaderKernel) : -1;
    }
    return cachedEffectShaderKernel;
}

void CameraEffectCompute::Process(Vantor::RenderTexture* pre, Vantor::RenderTexture* post) {
    // The order of the tests matters: the shader is checked for null before its kernel is queried.
    if (!Vantor::Graphics::SupportsComputeShaders() || !effectShader || !effectShader->IsSupported(EffectShaderKernel())) {
        Vantor::Graphics::Blit(pre, post);
        return;
    }
    const int32_t kernel = EffectShaderKernel();
    effectShader->SetTexture(kernel, effectShaderPre, pre);
    effectShader->SetTexture(kernel, effectShaderPost, post);
    uint32_t x = 0, y = 0, z = 0;
    effectShader->GetKernelThreadGroupSizes(kernel, x, y, z);
    post->SetEnableRandomWrite(true);
    // A kernel that reports a group size of 0 counts as 1.
    const int32_t sizeX = static_cast<int32_t>(std::max<uint32_t>(1, x));
    const int32_t sizeY = static_cast<int32_t>(std::max<uint32_t>(1, y));
    // Group counts follow from the pre picture's size: 1920 by 1080 with groups of 8 by 8 gives
    // 240 by 135. A picture smaller than one group would divide to 0, so the count is raised to 1.
    effectShader->Dispatch(kernel, std::max(1, pre->width() / sizeX), std::max(1, pre->height() / sizeY), 1);
}

void CameraEffectCompute::Lerp(float t) {
    if (Vantor::Graphics::SupportsComputeShaders() && effectShader) effectShader->SetFloat(effectShaderLerp, t);
}

}  // namespace Quorvik::Engine
