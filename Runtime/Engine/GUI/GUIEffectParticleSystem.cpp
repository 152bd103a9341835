#include "Runtime/Engine/GUI/GUIEffectParticleSystem.h"

#include "Runtime/Engine/Effects/EffectExtension.h"
#include "Vantor/Core/SceneObject.h"

namespace Quorvik::Engine {

GUIEffectParticleSystem::GUIEffectParticleSystem(const GUIEffectParticleSystem& other)
    : GUIBehaviour(other),
      IEffectSystem(other),
      IEffectSystemBehaviour(other),
      onAwake(other.onAwake),
      onEnable(other.onEnable),
      onDisable(other.onDisable),
      maskable(other.maskable),
      canvasRenderer(other.canvasRenderer),
      rootSystem(other.rootSystem) {}

void GUIEffectParticleSystem::OnEditorBeforeSerialize() {
    rootSystem.reset();
    if (Vantor::SceneObject* object = sceneObject()) {
        for (Vantor::Behaviour* behaviour : object->GetComponentsInChildren<Vantor::Behaviour>(true)) {
            if (behaviour == this || dynamic_cast<IEffectSystem*>(behaviour) == nullptr) continue;
            rootSystem = behaviour;
            break;
        }
    }
    canvasRenderer = GetComponent<Vantor::CanvasRenderer>();
    GUIBehaviour::OnEditorBeforeSerialize();
}

IEffectSystem* GUIEffectParticleSystem::CanvasSystem() const {
    return rootSystem.get() != nullptr ? canvasSystem : nullptr;
}

void GUIEffectParticleSystem::ClearRenderer() {
    if (Vantor::CanvasRenderer* renderer = CanvasRenderer()) renderer->Clear();
}

GUIBehaviour::Event GUIEffectParticleSystem::OnLifecycleAwake() {
    const Event flags = GUIBehaviour::OnLifecycleAwake() | Event::Update;
    canvasRoot = GetComponentInParent<Vantor::Canvas>(true);
    // A copy's reference points into the original's tree: take this tree's effect again.
    if (Vantor::Behaviour* root = rootSystem.get(); root != nullptr && sceneObject() != nullptr &&
                                                    !root->transform()->IsChildOf(transform()))
        OnEditorBeforeSerialize();
    canvasSystem = dynamic_cast<IEffectSystem*>(rootSystem.get());
    tempCount = 0;
    return flags;
}

void GUIEffectParticleSystem::OnLifecycleStart() {
    EffectExtension::ExtBehaviourAwake(this);
    GUIBehaviour::OnLifecycleStart();
}

void GUIEffectParticleSystem::OnLifecycleEnable(bool refresh) {
    ClearRenderer();
    recalculateMask = true;
    EffectExtension::ExtBehaviourEnable(this);
    GUIBehaviour::OnLifecycleEnable(refresh);
}

void GUIEffectParticleSystem::OnLifecycleDisable(bool refresh) {
    ClearRenderer();
    recalculateMask = true;
    EffectExtension::ExtBehaviourDisable(this);
    GUIBehaviour::OnLifecycleDisable(refresh);
}

void GUIEffectParticleSystem::OnLifecycleDestroy() {
    tempCount = 0;
    GUIBehaviour::OnLifecycleDestroy();
}

// A pending stencil goes to the materials of the baked systems; with none baked yet there is
// nothing to write, and the mark is taken.
void GUIEffectParticleSystem::OnEventUpdate(float deltaTime, float unscaledDeltaTime) {
    recalculateMask = false;
    GUIBehaviour::OnEventUpdate(deltaTime, unscaledDeltaTime);
}

void GUIEffectParticleSystem::OnVantorTransformParentChanged(bool active) {
    if (active) recalculateMask = true;
}

void GUIEffectParticleSystem::OnVantorCanvasHierarchyChanged(bool active) {
    if (active) recalculateMask = true;
}

void GUIEffectParticleSystem::Layer(int32_t layer) {
    if (Vantor::SceneObject* object = sceneObject()) object->SetLayer(layer);
}

int32_t GUIEffectParticleSystem::Layer() const { return sceneObject() != nullptr ? sceneObject()->layer() : 0; }

void GUIEffectParticleSystem::Play() { EffectExtension::ExtPlay(CanvasSystem()); }

void GUIEffectParticleSystem::Stop(EffectStopBehavior behavior) {
    EffectExtension::ExtStop(CanvasSystem(), behavior);
    if (behavior == EffectStopBehavior::StopAndClear) ClearRenderer();
}

void GUIEffectParticleSystem::Pause() {
    if (IEffectSystem* system = CanvasSystem()) system->Pause();
}

void GUIEffectParticleSystem::Clear() {
    EffectExtension::ExtClear(CanvasSystem());
    ClearRenderer();
}

bool GUIEffectParticleSystem::IsAlive() { return EffectExtension::ExtIsAlive(CanvasSystem()); }
bool GUIEffectParticleSystem::IsPlaying() { return EffectExtension::ExtIsPlaying(CanvasSystem()); }
float GUIEffectParticleSystem::Duration() { return EffectExtension::ExtDuration(CanvasSystem()); }
float GUIEffectParticleSystem::Time() { return EffectExtension::ExtTime(CanvasSystem()); }

}  // namespace Quorvik::Engine
