#pragma once

#include <cstdint>
#include <memory>

#include "Runtime/Engine/Effects/IEffectSystem.h"
#include "Runtime/Engine/Effects/IEffectSystemBehaviour.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/CanvasRenderer.h"

namespace Quorvik::Engine {

// A particle effect drawn into the interface canvas. It is itself an effect: every control and
// query goes to the effect it wraps (the first effect component below it), so screens drive
// it like any other effect, and its own awake, enable and disable behaviours apply to it.
class GUIEffectParticleSystem : public GUIBehaviour, public IEffectSystem, public IEffectSystemBehaviour {
public:
    using Behaviour = IEffectSystemBehaviour::Behaviour;

    GUIEffectParticleSystem() = default;
    GUIEffectParticleSystem(const GUIEffectParticleSystem& other);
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

    Vantor::CanvasRenderer* CanvasRenderer() { return OwnComponent(canvasRenderer); }
    Vantor::Behaviour* RootSystem() const { return rootSystem.get(); }
    Vantor::Canvas* CanvasRoot() const { return canvasRoot.get(); }
    bool RecalculateMask() const { return recalculateMask; }

    // Takes the wrapped effect (the first effect component below, this element excluded) and
    // the canvas renderer on this object.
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
    Vantor::Ref<Vantor::Canvas> canvasRoot;
    int32_t tempCount = 0;
    bool recalculateMask = false;

private:
    // The wrapped effect while its component lives.
    IEffectSystem* CanvasSystem() const;
    void ClearRenderer();

    IEffectSystem* canvasSystem = nullptr;
};

}  // namespace Quorvik::Engine
