#pragma once

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"

// The season event's introduction. So far only its type, which the lobby arrival shows.
class GUIPopupInfoSeasonEvent : public GUIAbstractPopup<GUIPopupInfoSeasonEvent> {};
