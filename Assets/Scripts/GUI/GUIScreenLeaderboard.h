#pragma once

#include "Assets/Scripts/GUI/GUIAbstractScreen.h"

// The league leaderboard screen. So far only its type, which the lobby arrival shows.
class GUIScreenLeaderboard : public GUIAbstractScreen<GUIScreenLeaderboard> {};
