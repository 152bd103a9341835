#pragma once

#include <memory>

#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIInteractable.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Frame/Routine.h"
#include "Vantor/UI/RectTransform.h"

class GUIProfileLayer;

// The lobby's entry point of one feature: its taps go to the subclass, and once per feature and
// profile a tutorial hand and a bubble point at it until the presentation time passes or the
// player touches anything.
class GUIFeatureButton : public Quorvik::Engine::GUIInteractable {
public:
    GUIFeatureButton() = default;
    // A copy keeps the scene data; its subscriptions and guide start over.
    GUIFeatureButton(const GUIFeatureButton& other)
        : GUIInteractable(other),
          feature(other.feature),
          button(other.button),
          bubbleGuide(other.bubbleGuide),
          handGuideFromTop(other.handGuideFromTop),
          handGuide(other.handGuide) {}
    ~GUIFeatureButton() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIFeatureButton>(*this); }

    using GUIInteractable::Interact;
    // Stored, and applied to the button when there is one.
    void Interact(bool value) override;

    // Starts the guide once: the button is active, its feature is guided and the guide unseen.
    void GuideFeature(GUIProfileLayer* layer);
    // Ends a running guide and marks it seen; whether one was running.
    bool SkipActiveGuideFeature();
    void SeenGuideFeature();
    virtual void StartGuideFeature();
    virtual void FinishGuideFeature();
    virtual void Button_OnClick(Vantor::PointerEventData* /*eventData*/) {}
    virtual void Button_NonClick(Vantor::PointerEventData* /*eventData*/) {}

    FeatureType TypeFeature() const { return feature; }
    void TypeFeature(FeatureType value) { feature = value; }
    bool Guiding() const { return isGuiding; }

    FeatureType feature = FeatureType::None;
    Vantor::Ref<Quorvik::Engine::GUIButton> button;
    Vantor::Ref<Vantor::RectTransform> bubbleGuide;
    bool handGuideFromTop = false;
    Vantor::Ref<Vantor::RectTransform> handGuide;

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

private:
    Vantor::Routine Guide(float seconds);
    void Unsubscribe();
    // Ends whatever runs, without marking it.
    void Reset();

    bool isGuiding = false;
    Vantor::EventHandle clickHandle, nonClickHandle, interactHandle;
    Vantor::Ref<Quorvik::Engine::GUIButton> subscribed;
};
