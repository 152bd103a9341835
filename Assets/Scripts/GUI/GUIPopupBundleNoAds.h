/*
 * Declares a bundle popup that also shows the remaining no-ads time and overrides the show and the
 * two closing buttons.
 */
#pragma once

#include "Assets/Scripts/GUI/GUIPopupBundle.h"
#include "Runtime/Engine/GUI/GUIText.h"

// The no-ads bundle offer, with the time left on a running no-ads boost.
class GUIPopupBundleNoAds : public GUIPopupBundle<GUIPopupBundleNoAds> {
public:
    // Active only while the boost runs, so the popup can be open with this hidden.
    Vantor::Ref<Vantor::SceneObject> timerContainer;
    Vantor::Ref<Quorvik::Engine::GUIText> timerText;

    GUIPopupBundleNoAds() = default;
    // Carries over the timer references on top of the offer item that the base copies.
    GUIPopupBundleNoAds(const GUIPopupBundleNoAds& other)
        : GUIPopupBundle(other), timerContainer(other.timerContainer), timerText(other.timerText) {}

    void ShowPopup(Action callback) override;
    void BackButton_OnClick(Vantor::PointerEventData* eventData) override;
    void UnderButton_OnOnClick(Vantor::PointerEventData* eventData) override;
    void RefreshTimer();

protected:
    Event OnLifecycleAwake() override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;
};
