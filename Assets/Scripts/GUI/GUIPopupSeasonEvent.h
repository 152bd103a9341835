#pragma once

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"

// The season event popup. So far only its type, which the lobby arrival shows.
class GUIPopupSeasonEvent : public GUIAbstractPopup<GUIPopupSeasonEvent> {};
