#pragma once

#include <functional>
#include <memory>

#include "Runtime/Engine/Curves/LinearCurve.h"
#include "Runtime/Engine/Effects/EffectParticleSystem.h"
#include "Runtime/Engine/GUI/GUIBar.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Core/Ref.h"

namespace Quorvik::Engine {

// Drives its bar in a straight line from one value to another over the fill curve's time, with
// an optional particle effect while it fills.
class GUIAnimationBar : public GUIBehaviour {
public:
    using Action = std::function<void()>;
    // (the bar's value before the step, the new value)
    using FillAction = std::function<void(float previous, float value)>;

    GUIAnimationBar() = default;
    GUIAnimationBar(const GUIAnimationBar& other);
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIAnimationBar>(*this); }

    Vantor::Ref<GUIBar> bar;
    // Only its duration is used.
    std::shared_ptr<LinearCurve> fillCurve;
    Vantor::Ref<EffectParticleSystem> effect;

    // A max of 0 keeps the bar's own maximum.
    void Play(float from, float to, float max, Action finish);
    void Stop();
    void Empty(float max);
    // Replaces the filling callback.
    void OnFill(FillAction callback);
    // The bar's value (0 without a bar).
    float Value() const;
    bool IsPlaying() const { return isPlaying; }
    GUIBar* Bar() const { return bar.get(); }

    void OnEditorBeforeSerialize() override;

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;

    bool isPlaying = false;
    float currentTime = 0.0f;
    float maxValue = 0.0f;
    float fromValue = 0.0f;
    float toValue = 0.0f;
    Action finishCallback;
    FillAction fillingCallback;
};

}  // namespace Quorvik::Engine
