#pragma once

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"

// The fortune wheel popup. So far only its type, which the lobby arrival shows.
class GUIPopupFortuneWheel : public GUIAbstractPopup<GUIPopupFortuneWheel> {};
