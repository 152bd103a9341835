/*
 * Adds a no-ads countdown and show and close reporting to the bundle popup. The countdown is
 * refreshed when the popup is shown and again on every update.
 */
#include "Assets/Scripts/GUI/GUIPopupBundleNoAds.h"

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/GUI/GUINoAdsTimer.h"

GUIPopupBundleNoAds::Event GUIPopupBundleNoAds::OnLifecycleAwake() { return GUIPopupBundle::OnLifecycleAwake() | Event::Update; }

void GUIPopupBundleNoAds::ShowPopup(Action callback) {
    // The report is sent from the base show's callback, ahead of the caller's own callback, which
    // may be empty.
    GUIPopupBundle::ShowPopup([callback = std::move(callback)] {
        ::AnalyticsManager::PopupNoAdsShow();
        if (callback) callback();
    });
    // Run at once so the timer does not wait for the next update with old content.
    RefreshTimer();
}

void GUIPopupBundleNoAds::RefreshTimer() { GUINoAdsTimer::Refresh(timerContainer.get(), timerText.get(), false); }

void GUIPopupBundleNoAds::OnEventUpdate(float deltaTime, float unscaledDeltaTime) {
    GUIPopupBundle::OnEventUpdate(deltaTime, unscaledDeltaTime);
    RefreshTimer();
}

void GUIPopupBundleNoAds::BackButton_OnClick(Vantor::PointerEventData* eventData) {
    ::AnalyticsManager::PopupNoAdsClose();
    GUIPopupBundle::BackButton_OnClick(eventData);
}

void GUIPopupBundleNoAds::UnderButton_OnOnClick(Vantor::PointerEventData* eventData) {
    ::AnalyticsManager::PopupNoAdsClose();
    GUIPopupBundle::UnderButton_OnOnClick(eventData);
}
