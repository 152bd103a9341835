#pragma once

#include "Assets/Scripts/GUI/GUIPopupBundle.h"

// The luxury bundle offer.
class GUIPopupBundleLuxury : public GUIPopupBundle<GUIPopupBundleLuxury> {};
