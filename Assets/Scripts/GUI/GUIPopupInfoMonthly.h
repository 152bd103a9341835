#pragma once

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"

// The monthly challenge's introduction. So far only its type, which the lobby arrival shows.
class GUIPopupInfoMonthly : public GUIAbstractPopup<GUIPopupInfoMonthly> {};
