/*
 * Wraps the bundle popup's show and its two closing buttons with analytics reports. The show is
 * reported from the base callback, before the caller's callback, while a close is reported before
 * the base handles the click.
 */
#include "Assets/Scripts/GUI/GUIPopupBundleStarter.h"

#include "Assets/Scripts/Analytics/AnalyticsManager.h"

void GUIPopupBundleStarter::ShowPopup(Action callback) {
    GUIPopupBundle::ShowPopup([callback = std::move(callback)] {
        ::AnalyticsManager::PopupStarterShow();
        if (callback) callback();
    });
}

void GUIPopupBundleStarter::BackButton_OnClick(Vantor::PointerEventData* eventData) {
    ::AnalyticsManager::PopupStarterClose();
    GUIPopupBundle::BackButton_OnClick(eventData);
}

void GUIPopupBundleStarter::UnderButton_OnOnClick(Vantor::PointerEventData* eventData) {
    ::AnalyticsManager::PopupStarterClose();
    GUIPopupBundle::UnderButton_OnOnClick(eventData);
}
