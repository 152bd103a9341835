#pragma once

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"

// The league reward popup. So far only its type, which the lobby arrival shows.
class GUIPopupLeaderboardReward : public GUIAbstractPopup<GUIPopupLeaderboardReward> {};
