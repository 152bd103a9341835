/*
 * Feeds the curve's value to a camera effect and puts the effect's picture on the target's
 * material. Lerp finds the effect by key on the chosen cameras, and LerpEffect switches it at the
 * zero ends of a play. The set of ended effects carries one fact from frame to frame, so frames
 * must arrive in play order.
 */
#include "Runtime/Engine/Curves/Render/PostprocessCurve.h"

#include "Runtime/Engine/Camera/CameraPostprocess.h"
#include "Runtime/Engine/Camera/CameraVantor.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Render/Renderer.h"
#include "Vantor/UI/Graphic.h"

namespace Quorvik::Engine {
namespace {

// The material that shows the picture: the target's own choice, else its interface graphic's,
// else its renderer's.
Vantor::Material* TargetMaterial(Vantor::Component* target) {
    if (!Vantor::Object::IsAlive(target)) return nullptr;
    if (auto* effect = target->GetComponent<PostprocessCurve::IEffect>()) return effect->Material();
    if (auto* graphic = target->GetComponent<Vantor::Graphic>()) return graphic->material().get();
    if (auto* renderer = target->GetComponent<Vantor::Renderer>()) return renderer->material();
    return nullptr;
}

}  // namespace

void PostprocessCurve::Lerp(const Frame& frame, Vantor::Component* target) {
    UniversalCurve::Lerp(frame, target);
    CameraVantor* camera = nullptr;
    if (!CameraVantor::TryCamera(camera)) return;
    CameraPostprocess* effect = nullptr;
    // The two cameras are handled independently, so with both flags set one frame can drive two
    // effects.
    if (cameraMain && camera->TryMainEffect(effectKey, effect)) LerpEffect(frame, effect, target);
    if (cameraOverlay && camera->TryOverlayEffect(effectKey, effect)) LerpEffect(frame, effect, target);
}

void PostprocessCurve::LerpEffect(const Frame& frame, CameraPostprocess* effect, Vantor::Component* target) {
    if (!Vantor::Object::IsAlive(effect)) return;
    const float value = frame.value.value;
    const bool zero = value <= 0.0f;
    const bool forward = frame.direction == Direction::Forward;
    // Reading the mark also removes it, so it covers a single frame. After backward 0.3 and 0, a
    // forward 0 skips onBegin; a second forward 0 runs it.
    const bool ended = endedBackward.erase(effect->GetInstanceID()) > 0;
    if (zero && forward && !ended) OnBehaviour(onBegin, effect);
    if (Vantor::Material* material = TargetMaterial(target)) material->SetMainTexture(effect->Texture());
    effect->Lerp(value);
    // Comes after the effect has received its last value, so onEnd acts on an effect already
    // lowered to 0.
    if (zero && !forward) {
        OnBehaviour(onEnd, effect);
        endedBackward.insert(effect->GetInstanceID());
    }
}

void PostprocessCurve::OnBehaviour(Behaviour behaviour, CameraPostprocess* effect) {
    if (Vantor::Object::IsAlive(effect)) effect->Enable(behaviour == Behaviour::Enable);
}

}  // namespace Quorvik::Engine
