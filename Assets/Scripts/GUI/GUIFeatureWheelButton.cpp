/*
 * Turns a tap into the fortune wheel popup, without reading the pointer's event data.
 */
#include "Assets/Scripts/GUI/GUIFeatureWheelButton.h"

#include "Assets/Scripts/GUI/GUIPopupFortuneWheel.h"
#include "Runtime/Engine/GUI/GUIPopup.h"

void GUIFeatureWheelButton::Button_OnClick(Vantor::PointerEventData*) { Quorvik::Engine::GUIPopup::Show<GUIPopupFortuneWheel>(); }
