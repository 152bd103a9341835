#pragma once

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"

// The starter bundle offer. So far only its type, which the lobby arrival shows.
class GUIPopupBundleStarter : public GUIAbstractPopup<GUIPopupBundleStarter> {};
