#pragma once

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"

// The monthly challenge popup. So far only its type, which the lobby arrival shows.
class GUIPopupMonthly : public GUIAbstractPopup<GUIPopupMonthly> {};
