#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Runtime/Engine/Effects/System/IEffectSystem.h"
#include "Runtime/Engine/Effects/System/IEffectSystemBehaviour.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/Mask/GUIMaskClip.h"
#include "Runtime/Engine/Pools/Stack/PoolStack.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Render/Mesh.h"
#include "Vantor/Render/ParticleSystem.h"
#include "Vantor/Render/ParticleSystemRenderer.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/CanvasRenderer.h"
#include "Vantor/UI/IClippable.h"

namespace Vantor {
class Camera;
}

namespace Quorvik::Engine {

// A particle effect drawn into the interface canvas. It is itself an effect: every control and
// query goes to the effect it wraps (the first effect component below it), so screens drive
// it like any other effect, and its own awake, enable and disable behaviours apply to it.
// While the effect lives it bakes the particles and trails of each of its particle systems
// (their own renderers switched off) into one mesh, a sub-mesh per baked part, drawn by its
// canvas renderer; it clips and masks like the canvas's own graphics. Everything used per frame
// is leased at enable, so a frame's bake allocates nothing.
class GUIEffectParticleSystem : public GUIBehaviour,
                                public IEffectSystem,
                                public IEffectSystemBehaviour,
                                public Vantor::IClippable,
                                public Vantor::IMaskable {
public:
    using Behaviour = IEffectSystemBehaviour::Behaviour;

    // One particle system with what it draws.
    struct Child {
        Vantor::Ref<Vantor::ParticleSystem> particleSystem;
        Vantor::Ref<Vantor::Transform> particleTransform;
        Vantor::Ref<Vantor::ParticleSystemRenderer> particleRenderer;
        bool renderTrail = false;
        bool renderParticle = false;
        std::shared_ptr<Vantor::Material> materialParticle;
        std::shared_ptr<Vantor::Material> materialTrail;
    };

    GUIEffectParticleSystem() = default;
    GUIEffectParticleSystem(const GUIEffectParticleSystem& other);
    ~GUIEffectParticleSystem() override;
    std::unique_ptr<Vantor::Component> Clone() const override {
        return std::make_unique<GUIEffectParticleSystem>(*this);
    }

    Behaviour onAwake = Behaviour::None;
    Behaviour onEnable = Behaviour::Play;
    Behaviour onDisable = Behaviour::StopAndClear;
    bool maskable = true;

    // Sets the rendering layer of the element's object.
    void Layer(int32_t layer) override;
    virtual int32_t Layer() const;
    void Play() override;
    // Stopping with clear also empties the canvas renderer at once.
    void Stop(EffectStopBehavior behavior) override;
    void Pause() override;
    void Clear() override;
    bool IsAlive() override;
    bool IsPlaying() override;
    float Duration() override;
    float Time() override;
    Behaviour TypeAwake() const override { return onAwake; }
    Behaviour TypeEnable() const override { return onEnable; }
    Behaviour TypeDisable() const override { return onDisable; }
    Vantor::RectTransform* Transform() const { return RectTransform(); }
    using IEffectSystem::TryGetExtension;

    Vantor::CanvasRenderer* CanvasRenderer() { return OwnComponent(canvasRenderer); }
    Vantor::Behaviour* RootSystem() const { return rootSystem.get(); }
    Vantor::Canvas* CanvasRoot() const { return canvasRoot.get(); }
    bool RecalculateMask() const { return recalculateMask; }
    const std::vector<Child>& ParticlesSystems() const { return particlesSystems; }
    int32_t TempCount() const { return tempCount; }
    // The combined mesh and its parts while enabled; null and empty otherwise.
    const Vantor::Mesh* CanvasMesh() const { return tempMesh.Leased() ? &tempMesh.Unit() : nullptr; }
    const std::vector<Vantor::CombineInstance>& CanvasSubMeshes() const;
    Vantor::RectMask2D* CanvasParentMask() const { return clip.Mask(); }

    Vantor::SceneObject* clippableObject() override { return sceneObject(); }
    Vantor::RectTransform* clippableRect() override { return RectTransform(); }
    void RecalculateClipping() override;
    void Cull(Vantor::Rect clipRect, bool validRect) override;
    void SetClipRect(Vantor::Rect clipRect, bool validRect) override;
    void SetClipSoftness(Vantor::Vector2 clipSoftness) override;
    void RecalculateMasking() override { recalculateMask = true; }

    // Takes the wrapped effect (the first effect component below, this element excluded), its
    // particle systems with what each draws, and the canvas renderer on this object.
    void OnEditorBeforeSerialize() override;

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleStart() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
    void OnLifecycleDestroy() override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;
    void OnVantorTransformParentChanged(bool active) override;
    void OnVantorCanvasHierarchyChanged(bool active) override;

    Vantor::Ref<Vantor::CanvasRenderer> canvasRenderer;
    Vantor::Ref<Vantor::Behaviour> rootSystem;
    std::vector<Child> particlesSystems;
    Vantor::Ref<Vantor::Canvas> canvasRoot;
    int32_t tempCount = 0;
    bool recalculateMask = false;

private:
    // The wrapped effect while its component lives.
    IEffectSystem* CanvasSystem() const;
    void ClearRenderer();
    void Lease();
    void Return();
    void Bake(const Vantor::Camera* camera);
    // Bakes one child into the slots from `slot` on; the next free slot.
    int32_t BakeChild(const Child& child, int32_t slot, const Vantor::Camera* camera, const Vantor::Matrix4x4& m);
    void Stencil();

    IEffectSystem* canvasSystem = nullptr;
    GUIMaskClip clip;
    bool drawn = false;
    PoolStack::Stack<Vantor::Mesh> tempMesh;
    PoolStack::Stack<Vantor::Mesh> tempMeshEmpty;
    std::vector<PoolStack::Stack<Vantor::Mesh>> tempCanvasMeshes;
    PoolStack::Stack<std::vector<std::shared_ptr<Vantor::Material>>> tempCanvasMaterials;
    PoolStack::Stack<std::vector<Vantor::CombineInstance>> tempCanvasCombines;
};

}  // namespace Quorvik::Engine
