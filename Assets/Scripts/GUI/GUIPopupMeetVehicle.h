#pragma once

#include "Runtime/Engine/GUI/GUIPopup.h"

// The popup that presents a garage vehicle. So far only its type, which the garage asks the
// popup container about.
class GUIPopupMeetVehicle : public Quorvik::Engine::GUIPopup {};
