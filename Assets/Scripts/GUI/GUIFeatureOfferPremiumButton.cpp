/*
 * Shows the premium bundle popup on a tap, with no check beforehand.
 */
#include "Assets/Scripts/GUI/GUIFeatureOfferPremiumButton.h"

#include "Assets/Scripts/GUI/GUIPopupBundlePremium.h"

void GUIFeatureOfferPremiumButton::Button_OnClick(Vantor::PointerEventData*) { Quorvik::Engine::GUIPopup::Show<GUIPopupBundlePremium>(); }
