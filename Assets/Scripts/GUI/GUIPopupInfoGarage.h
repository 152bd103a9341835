#pragma once

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"

// The garage's introduction. So far only its type, which the lobby arrival shows.
class GUIPopupInfoGarage : public GUIAbstractPopup<GUIPopupInfoGarage> {};
