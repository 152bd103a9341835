#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Camera/CameraEffect.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Render/Camera.h"
#include "Vantor/Render/CommandBuffer.h"
#include "Vantor/Render/Material.h"
#include "Vantor/Render/RenderTexture.h"

namespace Quorvik::Engine {

// One effect on a camera's object. Set up once when it wakes: two textures at the effect's
// reduced size and a command buffer that grabs the camera's picture into the first. While
// enabled the buffer runs with the camera and the effect turns the grab into the second
// texture, at the end of each frame or after each render.
class CameraPostprocess : public GameBehaviour {
public:
    std::shared_ptr<CameraEffect> effect;
    std::shared_ptr<Vantor::Material> draw;  // shows the post texture
    std::shared_ptr<Vantor::Material> grab;  // shows the pre texture
    Vantor::Ref<Vantor::Camera> tempCamera;
    std::unique_ptr<Vantor::RenderTexture> tempPreTexture;
    std::unique_ptr<Vantor::RenderTexture> tempPostTexture;
    std::unique_ptr<Vantor::CommandBuffer> tempBuffer;
    Vantor::CameraEvent tempEvent = Vantor::CameraEvent::AfterImageEffects;
    std::function<void(float)> tempLerp;

    ~CameraPostprocess() override;

    // Refilled by every TryEffect.
    static std::vector<CameraPostprocess*>& TempComponents();

    // The first post-process on the camera's object whose identity equals the given one
    // (ordinal); false for a missing camera or no match.
    static bool TryEffect(const Vantor::Camera* camera, const std::string& identity, CameraPostprocess*& postprocess);

    // The effect's identity; "Effect" without one.
    std::string Identity() const;
    Vantor::RenderTexture* Texture() const { return tempPostTexture.get(); }
    bool Enable() const { return enabled(); }
    void Enable(bool enable) { SetEnabled(enable); }
    // Only while enabled and set up.
    void Lerp(float t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

    virtual void SetupEffect(const std::shared_ptr<CameraEffect>& setup);
    virtual bool SetupTexture(int32_t width, int32_t height, float downscale, Vantor::RenderTextureFormat format,
                              std::unique_ptr<Vantor::RenderTexture>& texture);
    virtual void SetupMaterial(Vantor::Material* material, Vantor::Texture* texture);
    virtual void EffectProcess(CameraEffect::Type type);

private:
    void PostRender(Vantor::Camera* camera);
    void ReleaseTexture(std::unique_ptr<Vantor::RenderTexture>& texture);

    Vantor::EventHandle renderHandle;
};

}  // namespace Quorvik::Engine
