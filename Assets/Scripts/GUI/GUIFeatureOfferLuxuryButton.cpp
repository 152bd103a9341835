/*
 * Shows the luxury bundle popup on a tap, with no check beforehand.
 */
#include "Assets/Scripts/GUI/GUIFeatureOfferLuxuryButton.h"

#include "Assets/Scripts/GUI/GUIPopupBundleLuxury.h"

void GUIFeatureOfferLuxuryButton::Button_OnClick(Vantor::PointerEventData*) { Quorvik::Engine::GUIPopup::Show<GUIPopupBundleLuxury>(); }
