#pragma once

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"

// The race's rules: its texts are in the scene.
class GUIPopupInfoRace : public GUIAbstractPopup<GUIPopupInfoRace> {};
