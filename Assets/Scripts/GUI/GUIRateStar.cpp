/*
 * Turns one flag into both the effect's play state and the icon's visibility, keeping no record of
 * the last value.
 */
#include "Assets/Scripts/GUI/GUIRateStar.h"

#include "Runtime/Engine/Effects/System/EffectExtension.h"

using Quorvik::Engine::EffectExtension;
using Quorvik::Engine::GUIExtensions;

void GUIRateStar::Shine(bool shine) {
    if (shine) EffectExtension::ExtPlay(effect.get());
    else EffectExtension::ExtStop(effect.get(), Quorvik::Engine::EffectStopBehavior::StopEmitting);
    GUIExtensions::GuiSetActive(icon.get(), shine);
}
