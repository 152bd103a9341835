#pragma once

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"

// The league's introduction. So far only its type, which the lobby arrival shows.
class GUIPopupInfoLeaderboard : public GUIAbstractPopup<GUIPopupInfoLeaderboard> {};
