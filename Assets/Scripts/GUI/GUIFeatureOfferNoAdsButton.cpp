/*
 * Keeps the no-ads countdown current by refreshing it once on enable and again on each update
 * event; a tap opens the no-ads bundle popup.
 */
#include "Assets/Scripts/GUI/GUIFeatureOfferNoAdsButton.h"

#include "Assets/Scripts/GUI/GUINoAdsTimer.h"
#include "Assets/Scripts/GUI/GUIPopupBundleNoAds.h"

GUIFeatureOfferNoAdsButton::Event GUIFeatureOfferNoAdsButton::OnLifecycleAwake() {
    // Adds Update to whatever the base class asks for, so that OnEventUpdate can keep the time
    // moving.
    return GUIFeatureButton::OnLifecycleAwake() | Event::Update;
}

void GUIFeatureOfferNoAdsButton::OnLifecycleEnable(bool refresh) {
    GUIFeatureButton::OnLifecycleEnable(refresh);
    RefreshTimer();
}

void GUIFeatureOfferNoAdsButton::OnEventUpdate(float deltaTime, float unscaledDeltaTime) {
    GUIFeatureButton::OnEventUpdate(deltaTime, unscaledDeltaTime);
    RefreshTimer();
}

void GUIFeatureOfferNoAdsButton::RefreshTimer() { GUINoAdsTimer::Refresh(timerContainer.get(), timerText.get(), true); }

void GUIFeatureOfferNoAdsButton::Button_OnClick(Vantor::PointerEventData*) { Quorvik::Engine::GUIPopup::Show<GUIPopupBundleNoAds>(); }
