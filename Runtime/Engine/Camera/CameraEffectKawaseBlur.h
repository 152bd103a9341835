#pragma once

#include <memory>
#include <vector>

#include "Runtime/Engine/Camera/CameraEffectMaterial.h"
#include "Runtime/Engine/Types/MaterialType.h"

namespace Quorvik::Engine {

// A blur of `iterations` copies through the material ("_Grade" the copy's number), then a last
// copy into the post picture through `postMaterial` when there is one.
class CameraEffectKawaseBlur : public CameraEffectMaterial {
public:
    static constexpr const char* KawaseBlur = "KawaseBlur";
    static inline MaterialType MaterialGrade{"_Grade"};

    int32_t iterations = 2;
    std::shared_ptr<Vantor::Material> postMaterial;
    std::vector<Vantor::RenderTexture*> tempTextures;

    CameraEffectKawaseBlur() { tempTextures.reserve(8); }

    void Process(Vantor::RenderTexture* pre, Vantor::RenderTexture* post) override;
};

}  // namespace Quorvik::Engine
