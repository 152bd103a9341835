/*
 * Steps the bar with the engine's scaled and unscaled frame times.
 */
#include "Assets/Scripts/GUI/GUILogoBar.h"

#include "Vantor/Frame/Time.h"

void GUILogoBar::OnLifecycleDisable(bool) {}

void GUILogoBar::Update() { OnEventUpdate(Vantor::Time::deltaTime(), Vantor::Time::unscaledDeltaTime()); }
