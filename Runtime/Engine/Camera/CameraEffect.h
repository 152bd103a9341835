#pragma once

#include <cstdint>
#include <string>

#include "Vantor/Render/Camera.h"
#include "Vantor/Render/Graphics.h"
#include "Vantor/Render/RenderTexture.h"
#include "Vantor/Resources/Asset.h"

namespace Quorvik::Engine {

// A full-screen effect a camera's post-process runs: it turns the grabbed ("pre") picture into
// the shown ("post") one. The base kind copies.
class CameraEffect : public Vantor::Asset {
public:
    static constexpr const char* MENU = "QKG/Camera/Effects/";
    static constexpr const char* Effect = "Effect";

    enum class Type : int32_t { EndFrame = 0, PostRender = 1 };

    float renderDownscale = 2.0f;
    Vantor::RenderTextureFormat renderFormat = Vantor::RenderTextureFormat::ARGB32;
    Vantor::CameraEvent effectCamera = Vantor::CameraEvent::AfterImageEffects;
    Type effectProcess = Type::EndFrame;

    virtual std::string Identity() const { return Effect; }
    virtual Vantor::CameraEvent Camera() const { return effectCamera; }
    // At least 1.
    virtual float Downscale() const;
    virtual Vantor::RenderTextureFormat Format() const { return renderFormat; }
    virtual Type Sequence() const { return effectProcess; }
    virtual void Process(Vantor::RenderTexture* pre, Vantor::RenderTexture* post);
    virtual void Lerp(float /*t*/) {}
};

}  // namespace Quorvik::Engine
