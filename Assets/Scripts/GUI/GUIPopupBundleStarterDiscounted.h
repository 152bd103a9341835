#pragma once

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"

// The discounted starter bundle offer. So far only its type, which the lobby arrival shows.
class GUIPopupBundleStarterDiscounted : public GUIAbstractPopup<GUIPopupBundleStarterDiscounted> {};
