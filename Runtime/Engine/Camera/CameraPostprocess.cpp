/*
 * Copies the camera's picture into a pre texture through a command buffer and lets the effect turn
 * it into a post texture. Awake builds the textures and the buffer, OnEnable and OnDisable attach
 * and detach that buffer, and OnDestroy frees them. The effect runs either from LateUpdate or from
 * the camera's post-render event, as its Sequence says. A null tempBuffer marks a component whose
 * setup did not complete, and the enable and disable steps then skip the buffer work.
 */
#include "Runtime/Engine/Camera/CameraPostprocess.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Runtime/Engine/App/App.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Render/Graphics.h"

namespace Quorvik::Engine {
namespace {

// Unique within the buffer is all the grab's temporary target needs.
int32_t TemporaryId() {
    static const int32_t id = static_cast<int32_t>(std::hash<std::string>{}("nonEditorTemp"));
    return id;
}

}  // namespace

// A scene reset frees components without disabling them first.
CameraPostprocess::~CameraPostprocess() { Vantor::Camera::onPostRender.Remove(renderHandle); }

// One scratch list shared by all TryEffect calls, reserved once to spare allocations. Its pointers
// are good only for the call that filled it.
std::vector<CameraPostprocess*>& CameraPostprocess::TempComponents() {
    static std::vector<CameraPostprocess*> components = [] {
        std::vector<CameraPostprocess*> list;
        list.reserve(10);
        return list;
    }();
    return components;
}

bool CameraPostprocess::TryEffect(const Vantor::Camera* camera, const std::string& identity,
                                  CameraPostprocess*& postprocess) {
    postprocess = nullptr;
    auto& components = TempComponents();
    // Cleared before the camera check, so a dead camera leaves no pointers from an earlier search.
    components.clear();
    if (!Vantor::Object::IsAlive(camera)) return false;
    for (CameraPostprocess* candidate : camera->GetComponents<CameraPostprocess>()) components.push_back(candidate);
    for (CameraPostprocess* candidate : components) {
        // The first match wins when several components have the same identity.
        if (candidate->Identity() == identity) {
            postprocess = candidate;
            return true;
        }
    }
    return false;
}

std::string CameraPostprocess::Identity() const { return effect ? effect->Identity() : CameraEffect::Effect; }

void CameraPostprocess::Lerp(float t) {
    // tempLerp is empty until setup has succeeded, so an earlier call does nothing.
    if (enabled() && tempLerp) tempLerp(t);
}

void CameraPostprocess::Awake() {
    GameBehaviour::Awake();
    tempCamera = GetComponent<Vantor::Camera>();
    // A component that wakes disabled is never set up.
    if (enabled()) SetupEffect(effect);
}

void CameraPostprocess::SetupEffect(const std::shared_ptr<CameraEffect>& setup) {
    if (!setup) return;
    Vantor::Camera* camera = tempCamera.get();
    if (camera == nullptr) return;
    const int32_t width = camera->pixelWidth();
    const int32_t height = camera->pixelHeight();
    const float downscale = setup->Downscale();
    const Vantor::RenderTextureFormat format = setup->Format();
    // Both textures must exist before the buffer is made, since the buffer's commands refer to the
    // pre texture.
    if (!SetupTexture(width, height, downscale, format, tempPreTexture)) return;
    if (!SetupTexture(width, height, downscale, format, tempPostTexture)) return;

    tempBuffer = std::make_unique<Vantor::CommandBuffer>();
    tempBuffer->name = setup->Identity();
    tempBuffer->Clear();
    const int32_t temp = TemporaryId();
    const auto [scale, offset] = App::Graphics().Material();
    // The picture is first copied at full camera size, then copied again into the pre texture,
    // which may be smaller, with the platform's scale and offset.
    tempBuffer->GetTemporaryRT(temp, width, height, tempPreTexture->depth(), tempPreTexture->filterMode());
    tempBuffer->Blit(Vantor::BuiltinRenderTextureType::CurrentActive, Vantor::RenderTargetIdentifier::Temporary(temp));
    tempBuffer->Blit(Vantor::RenderTargetIdentifier::Temporary(temp), tempPreTexture.get(), scale, offset);
    tempBuffer->ReleaseTemporaryRT(temp);

    // Stored so that OnDisable removes the buffer from the same event OnEnable added it to.
    tempEvent = setup->Camera();
    CameraEffect* raw = setup.get();
    tempLerp = [raw](float t) { raw->Lerp(t); };

    // The grab material shows the untouched picture and the draw material the processed one.
    SetupMaterial(grab.get(), tempPreTexture.get());
    SetupMaterial(draw.get(), tempPostTexture.get());
}

bool CameraPostprocess::SetupTexture(int32_t width, int32_t height, float downscale, Vantor::RenderTextureFormat format,
                                     std::unique_ptr<Vantor::RenderTexture>& texture) {
    // Emptied first, so an unsupported format leaves no old texture behind.
    texture.reset();
    const auto& graphics = App::Graphics();
    if (!graphics.SupportRenderTexture(format)) return false;
    // Truncated, but at least 2: 1081 / 2 gives 540, while 5 / 4 gives 1 and is raised to 2.
    const int32_t w = std::max(2, static_cast<int32_t>(std::trunc(static_cast<float>(width) / downscale)));
    const int32_t h = std::max(2, static_cast<int32_t>(std::trunc(static_cast<float>(height) / downscale)));
    texture = std::make_unique<Vantor::RenderTexture>(w, h, 0, format, Vantor::RenderTextureReadWrite::Default);
    // Random write has to be chosen before Create makes the texture.
    if (graphics.SupportRenderRandom(format)) texture->SetEnableRandomWrite(true);
    return texture->Create();
}

void CameraPostprocess::SetupMaterial(Vantor::Material* material, Vantor::Texture* texture) {
    if (material != nullptr) material->SetMainTexture(texture);
}

void CameraPostprocess::OnEnable() {
    GameBehaviour::OnEnable();
    renderHandle = Vantor::Camera::onPostRender.Add([this](Vantor::Camera* camera) { PostRender(camera); });
    if (!tempBuffer) return;
    if (Vantor::Camera* camera = tempCamera.get()) camera->AddCommandBuffer(tempEvent, tempBuffer.get());
    // Starts from black, so the draw material does not show a picture from before the component
    // was disabled.
    Vantor::Graphics::ClearRenderTarget(tempPostTexture.get(), Vantor::Color::black);
}

void CameraPostprocess::OnDisable() {
    Vantor::Camera::onPostRender.Remove(renderHandle);
    if (tempBuffer) {
        if (Vantor::Camera* camera = tempCamera.get()) camera->RemoveCommandBuffer(tempEvent, tempBuffer.get());
        Vantor::Graphics::ClearRenderTarget(tempPreTexture.get(), Vantor::Color::black);
    }
    GameBehaviour::OnDisable();
}

void CameraPostprocess::LateUpdate() {
    GameBehaviour::LateUpdate();
    EffectProcess(CameraEffect::Type::EndFrame);
}

void CameraPostprocess::PostRender(Vantor::Camera* camera) {
    // The event is shared by all cameras, so the renders of others are filtered out here.
    if (camera != nullptr && camera == tempCamera.get()) EffectProcess(CameraEffect::Type::PostRender);
}

void CameraPostprocess::EffectProcess(CameraEffect::Type type) {
    // LateUpdate and PostRender each pass their own type, so an effect runs from just the one that
    // equals its Sequence.
    if (effect && type == effect->Sequence() && tempPreTexture && tempPostTexture)
        effect->Process(tempPreTexture.get(), tempPostTexture.get());
}

void CameraPostprocess::ReleaseTexture(std::unique_ptr<Vantor::RenderTexture>& texture) {
    if (!texture) return;
    // The texture is unbound first if it is the active target, so that rendering is not left
    // pointing at a freed one.
    if (Vantor::RenderTexture::active() == texture.get()) Vantor::RenderTexture::SetActive(nullptr);
    texture->Release();
    texture.reset();
}

void CameraPostprocess::OnDestroy() {
    // Dropped first because it holds a bare pointer to the effect.
    tempLerp = nullptr;
    if (tempBuffer) {
        tempBuffer->Dispose();
        tempBuffer.reset();
    }
    ReleaseTexture(tempPreTexture);
    ReleaseTexture(tempPostTexture);
    GameBehaviour::OnDestroy();
}

}  // namespace Quorvik::Engine
