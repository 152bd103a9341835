/*
 * Declares a lobby button that holds a timer container and its text, and hands both to a shared
 * helper whenever the time is refreshed.
 */
#pragma once

#include <memory>

#include "Assets/Scripts/GUI/GUIFeatureButton.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/SceneObject.h"

// The lobby button of the no-ads offer, with the time left on a running no-ads boost.
class GUIFeatureOfferNoAdsButton : public GUIFeatureButton {
public:
    Vantor::Ref<Vantor::SceneObject> timerContainer;
    Vantor::Ref<Quorvik::Engine::GUIText> timerText;

    GUIFeatureOfferNoAdsButton() = default;
    // Copies the base and the two scene references, which is all the state this class adds. Clone
    // goes through here, so a new field must be listed too or clones will lose it.
    GUIFeatureOfferNoAdsButton(const GUIFeatureOfferNoAdsButton& other)
        : GUIFeatureButton(other), timerContainer(other.timerContainer), timerText(other.timerText) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIFeatureOfferNoAdsButton>(*this); }

    void Button_OnClick(Vantor::PointerEventData* eventData) override;
    void RefreshTimer();

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;
};
