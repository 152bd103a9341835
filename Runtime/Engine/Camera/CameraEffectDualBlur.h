#pragma once

#include <vector>

#include "Runtime/Engine/Camera/CameraEffectMaterial.h"
#include "Runtime/Engine/Types/MaterialType.h"

namespace Quorvik::Engine {

// A blur of `iterations` down passes (pass 0) and as many up passes (pass 1), all at the
// effect's resolution; "_Grade" tells each pass its depth.
class CameraEffectDualBlur : public CameraEffectMaterial {
public:
    static constexpr const char* DualBlur = "DualBlur";
    static inline MaterialType MaterialGrade{"_Grade"};

    int32_t iterations = 2;
    std::vector<Vantor::RenderTexture*> tempTextures;

    CameraEffectDualBlur() { tempTextures.reserve(8); }

    void Process(Vantor::RenderTexture* pre, Vantor::RenderTexture* post) override;
};

}  // namespace Quorvik::Engine
