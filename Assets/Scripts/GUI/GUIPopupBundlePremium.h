#pragma once

#include "Assets/Scripts/GUI/GUIPopupBundle.h"

// The premium bundle offer.
class GUIPopupBundlePremium : public GUIPopupBundle<GUIPopupBundlePremium> {};
