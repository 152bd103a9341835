#pragma once

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"

// The daily gift popup. So far only its type, which the lobby arrival shows.
class GUIPopupDailyGift : public GUIAbstractPopup<GUIPopupDailyGift> {};
