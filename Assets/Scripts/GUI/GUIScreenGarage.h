#pragma once

#include "Assets/Scripts/GUI/GUIAbstractScreen.h"

// The garage screen. So far only its type, which the lobby arrival shows.
class GUIScreenGarage : public GUIAbstractScreen<GUIScreenGarage> {};
