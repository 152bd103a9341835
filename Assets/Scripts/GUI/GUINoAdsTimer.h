#pragma once

#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/SceneObject.h"

// The time left on the profile's no-ads boost, as the no-ads popup and button show it. The boost
// is taken afresh each time, so a reloaded profile is never read through an old one.
class GUINoAdsTimer {
public:
    // The container is active exactly while the boost runs; the text then holds the time left.
    static void Refresh(Vantor::SceneObject* container, Quorvik::Engine::GUIText* text, bool useSprite);
};
