/*
 * Asks the store which starter bundle applies, on enable for the sale badge and again on each tap
 * for the popup, so the popup follows the type at the moment of the tap. Both paths stop early
 * without a ProfileStore segment.
 */
#include "Assets/Scripts/GUI/GUIFeatureOfferStarterButton.h"

#include "Assets/Scripts/GUI/GUIPopupBundleStarterDiscounted.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStore.h"

using Quorvik::Engine::GUIPopup;

void GUIFeatureOfferStarterButton::OnLifecycleEnable(bool refresh) {
    GUIFeatureButton::OnLifecycleEnable(refresh);
    if (::ProfileManager::Segment<ProfileStore>() == nullptr) return;
    const bool sale = ProfileStore::GetStarterBundleType() == BundleType::StarterDiscounted;
    // SetActive runs only on a change, so a badge already in the right state is left alone.
    if (Vantor::SceneObject* badge = saleBadge.get(); badge != nullptr && badge->activeSelf() != sale) badge->SetActive(sale);
}

void GUIFeatureOfferStarterButton::Button_OnClick(Vantor::PointerEventData*) {
    if (::ProfileManager::Segment<ProfileStore>() == nullptr) return;
    switch (ProfileStore::GetStarterBundleType()) {
        case BundleType::StarterDiscounted: GUIPopup::Show<GUIPopupBundleStarterDiscounted>(); break;
        case BundleType::Starter: GUIPopup::Show<GUIPopupBundleStarter>(); break;
        default: break;
    }
}
