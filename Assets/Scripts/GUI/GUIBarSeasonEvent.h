#pragma once

#include <functional>
#include <memory>

#include "Runtime/Engine/GUI/GUIBar.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIEffectParticleSystem.h"
#include "Runtime/Engine/Values/CapacityFloat.h"
#include "Runtime/Engine/Values/CapacityInteger.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/UI/RectTransform.h"

// A season bar whose value is set after the frame's update (or at its next enable when set while
// inactive), with an animated fill.
class GUIBarSeasonEvent : public Quorvik::Engine::GUIBehaviour {
public:
    using Action = std::function<void()>;

    Vantor::Ref<Quorvik::Engine::GUIBar> bar;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> effectFilling, effectCounting;
    Vantor::Ref<Vantor::RectTransform> effectFull;
    Action refreshCallback;

    GUIBarSeasonEvent() = default;
    GUIBarSeasonEvent(const GUIBarSeasonEvent& other)
        : GUIBehaviour(other), bar(other.bar), effectFilling(other.effectFilling), effectCounting(other.effectCounting),
          effectFull(other.effectFull) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIBarSeasonEvent>(*this); }

    void Set(float value, float max);
    void Set(Quorvik::Engine::CapacityFloat capacity) { Set(capacity.value, capacity.max); }
    void Set(Quorvik::Engine::CapacityInteger capacity) { Set(static_cast<float>(capacity.value), static_cast<float>(capacity.max)); }
    // Fills from the bar's value; `callback` runs once at the fill's end, or at a disable first.
    void Play(float next, float max, Action callback);
    void Play(float value, float next, float max, Action callback);

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
    void OnEventPostUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    void Clear();
    void Done();

    Action filled;
};
