/*
 * Shows a container only while the no-ads boost is active and writes the boost's remaining time
 * into a text.
 */
#include "Assets/Scripts/GUI/GUINoAdsTimer.h"

#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/GUI/GUIFormattedText.h"
#include "Assets/Scripts/Profile/ProfileBoost.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"

void GUINoAdsTimer::Refresh(Vantor::SceneObject* container, Quorvik::Engine::GUIText* text, bool useSprite) {
    const ProfileBoost* boost = ::ProfileManager::GetNoAdsBoost();
    const bool running = boost != nullptr && boost->IsActive();
    if (Vantor::Object::IsAlive(container) && container->activeSelf() != running) container->SetActive(running);
    // The time left is copied into the formatter, which therefore holds no pointer to the boost.
    if (running && Vantor::Object::IsAlive(text))
        GUIFormattedText::Write(text, [left = boost->Timer().Left(), useSprite] { return FormatUtils::FormatTime(left, false, useSprite); });
}
