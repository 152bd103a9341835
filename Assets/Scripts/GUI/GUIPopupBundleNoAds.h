#pragma once

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"

// The no-ads bundle offer. So far only its type, which the lobby arrival shows.
class GUIPopupBundleNoAds : public GUIAbstractPopup<GUIPopupBundleNoAds> {};
