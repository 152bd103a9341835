#pragma once

#include <memory>
#include <vector>

#include "Runtime/Engine/Components/AbstractAnimation.h"
#include "Runtime/Engine/Curves/CurveCore.h"
#include "Runtime/Engine/GUI/GUIBar.h"
#include "Runtime/Engine/GUI/GUICollider.h"
#include "Runtime/Engine/GUI/GUILayer.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {

// A backdrop kept on in both directions: only the canvas group hides it.
class GUILayerBackground : public GUILayer {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUILayerBackground>(*this); }
    Vantor::Ref<Vantor::RectTransform> background;
    void ActiveLayer(bool active) override;
};

class GUILayerOverlay : public GUILayer {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUILayerOverlay>(*this); }
    Vantor::Ref<Vantor::RectTransform> overlay;
    void ActiveLayer(bool active) override;
};

// Blocks touches while open.
class GUILayerWait : public GUILayer {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUILayerWait>(*this); }
    std::vector<Vantor::Ref<Vantor::RectTransform>> listObjects;
    Vantor::Ref<GUICollider> touchBlock;
    void ShowLayer(Action callback) override;
    void HideLayer(Action callback) override;

protected:
    void OnLifecycleStart() override;

private:
    void Objects(bool active);
};

// Shown during scene transitions; its animation starts one frame after the call.
class GUILayerTransit : public GUILayer {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUILayerTransit>(*this); }
    Vantor::Ref<AbstractAnimation> target;
    Vantor::Ref<GUICollider> touchBlock;
    void ActiveLayer(bool active) override;
    void ShowLayer(Action callback) override;
    void HideLayer(Action callback) override;

private:
    Vantor::Routine Play(bool show, Action callback);
};

// Shown and hidden by a curve played on its target; the player runs only while the layer is active.
class GUILayerCurve : public GUILayer {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUILayerCurve>(*this); }
    Vantor::Ref<Vantor::Component> target;
    std::shared_ptr<AbstractCurve> curve;
    Vantor::Ref<GUICollider> touchBlock;
    std::shared_ptr<CurveCore> core;
    void ActiveLayer(bool active) override;
    void ShowLayer(Action callback) override;
    void HideLayer(Action callback) override;

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleStart() override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    void Play(bool show, Action callback);
};

// Fills its bar with the launch progress, never backwards; with a fake time it fills by time alone.
class GUILayerSplash : public GUILayer {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUILayerSplash>(*this); }
    Vantor::Ref<GUICollider> touchBlock;
    std::vector<Vantor::Ref<Vantor::RectTransform>> splashTransforms;
    Vantor::Ref<GUIBar> loadingTime;
    float loadingFake = 0.0f;
    float value = 0.0f;
    void ActiveLayer(bool active) override;

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleStart() override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;
    void OnEventPostUpdate(float deltaTime, float unscaledDeltaTime) override;
};

// The frame-rate line of the developer profiler.
class GUILayerDev : public GUILayer {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUILayerDev>(*this); }
    Vantor::Ref<GUIText> fpsText;

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleStart() override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;
};

}  // namespace Quorvik::Engine
