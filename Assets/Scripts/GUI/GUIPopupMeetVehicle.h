#pragma once

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"

// The popup that presents a garage vehicle. So far only its type, which the garage asks the
// popup container about.
class GUIPopupMeetVehicle : public GUIAbstractPopup<GUIPopupMeetVehicle> {};
