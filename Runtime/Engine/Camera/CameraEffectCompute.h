#pragma once

#include <memory>
#include <string>

#include "Runtime/Engine/Camera/CameraEffect.h"
#include "Vantor/Render/ComputeShader.h"

namespace Quorvik::Engine {

// An effect run by one compute kernel over the pre picture into the post picture; a device
// without compute shaders, or a missing or unsupported kernel, copies instead.
class CameraEffectCompute : public CameraEffect {
public:
    static constexpr const char* Compute = "Compute";

    std::string effectIdentity = Compute;
    std::shared_ptr<Vantor::ComputeShader> effectShader;
    std::string effectShaderKernel;
    std::string effectShaderPre;
    std::string effectShaderPost;
    std::string effectShaderLerp;
    std::string cachedEffectShaderName;
    int32_t cachedEffectShaderKernel = 0;

    std::string Identity() const override { return effectIdentity; }
    // Looked up again only when the kernel's name changed.
    int32_t EffectShaderKernel();
    Vantor::ComputeShader* EffectShader() const { return effectShader.get(); }
    void Process(Vantor::RenderTexture* pre, Vantor::RenderTexture* post) override;
    void Lerp(float t) override;
};

}  // namespace Quorvik::Engine
