/*
 * Makes the button usable only while the ProfileMonthly segment exists, and opens the monthly
 * popup on a tap.
 */
#include "Assets/Scripts/GUI/GUIFeatureMonthlyButton.h"

#include "Assets/Scripts/GUI/GUIPopupMonthly.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Runtime/Engine/GUI/GUIPopup.h"

void GUIFeatureMonthlyButton::OnLifecycleEnable(bool refresh) {
    GUIFeatureButton::OnLifecycleEnable(refresh);
    Interact(::ProfileManager::Segment<ProfileMonthly>() != nullptr);
}

void GUIFeatureMonthlyButton::OnLifecycleDisable(bool refresh) {
    // Interaction goes off before the base class shuts down, the reverse of the order in enable.
    Interact(false);
    GUIFeatureButton::OnLifecycleDisable(refresh);
}

void GUIFeatureMonthlyButton::Button_OnClick(Vantor::PointerEventData*) { Quorvik::Engine::GUIPopup::Show<GUIPopupMonthly>(); }
