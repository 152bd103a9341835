#pragma once

#include <memory>
#include <string>

#include "Runtime/Engine/Camera/CameraEffect.h"
#include "Vantor/Render/Material.h"
#include "Vantor/Render/Shader.h"

namespace Quorvik::Engine {

// An effect drawn through one material; without a material it copies.
class CameraEffectMaterial : public CameraEffect {
public:
    static constexpr const char* Material = "Material";

    std::string effectIdentity;
    std::shared_ptr<Vantor::Material> effectMaterial;
    const Vantor::Shader* effectMaterialShader = nullptr;
    std::string effectMaterialLerp;
    std::shared_ptr<Vantor::Material> runtimeMaterial;

    std::string Identity() const override { return effectIdentity; }
    void Process(Vantor::RenderTexture* pre, Vantor::RenderTexture* post) override;
    void Lerp(float t) override;
    // The authored material itself (its shader replaced when one is authored), else a new one
    // on the authored shader; made once, then kept.
    virtual Vantor::Material* EffectMaterial();
};

}  // namespace Quorvik::Engine
