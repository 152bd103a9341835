/*
 * Fills a row of widgets with the month's items around the current one, hiding widgets that have
 * no item.
 */
#include "Assets/Scripts/GUI/GUIElementMonthlyProgress.h"

#include "Vantor/Core/SceneObject.h"

void GUIElementMonthlyProgress::Setup(const ProfileMonthlyMonth* month) {
    profilesRange.clear();
    // The argument is the reach to each side: 5 widgets give 2. The cast precedes the subtraction
    // because an unsigned size of 0 would wrap.
    if (month != nullptr)
        month->ProgressItemsCurrentRange((static_cast<int32_t>(guiItems.size()) - 1) / 2, profilesRange);
    for (std::size_t i = 0; i < guiItems.size(); ++i) {
        GUIElementMonthlyProgressItem* item = guiItems[i].get();
        if (item == nullptr) continue;
        const bool shown = month != nullptr && i < profilesRange.size();
        item->sceneObject()->SetActive(shown);
        if (shown) item->Setup(profilesRange[i]);
    }
}

