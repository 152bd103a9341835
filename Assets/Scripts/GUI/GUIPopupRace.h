#pragma once

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"

// The race popup. So far only its type, which the lobby arrival shows.
class GUIPopupRace : public GUIAbstractPopup<GUIPopupRace> {};
