#pragma once

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"

// The race's introduction. So far only its type, which the lobby arrival shows.
class GUIPopupInfoRace : public GUIAbstractPopup<GUIPopupInfoRace> {};
