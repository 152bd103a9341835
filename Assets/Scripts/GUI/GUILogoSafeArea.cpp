/*
 * Runs the base start first, then refits the full area one frame later.
 */
#include "Assets/Scripts/GUI/GUILogoSafeArea.h"

void GUILogoSafeArea::Start() {
    GUISafeArea::Start();
    StartCoroutine(RefreshNextFrame());
}

Vantor::Routine GUILogoSafeArea::RefreshNextFrame() {
    co_await Vantor::NextFrame{};
    RefreshArea(FullPoints(FlagSimulate()), true, FlagSimulate());
}
