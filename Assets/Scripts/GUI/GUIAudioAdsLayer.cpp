/*
 * Every activation request, on or off, leaves the layer opaque and untouchable, and a hide request
 * only runs its callback, hiding nothing.
 */
#include "Assets/Scripts/GUI/GUIAudioAdsLayer.h"

#include "Vantor/UI/CanvasGroup.h"

void GUIAudioAdsLayer::ActiveLayer(bool) {
    Vantor::CanvasGroup* group = RectGroup() ? RectGroup() : GetComponent<Vantor::CanvasGroup>();
    if (group != nullptr) {
        group->SetAlpha(1.0f);
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
}

void GUIAudioAdsLayer::HideLayer(Action callback) {
    if (callback) callback();
}
