/*
 * Shows its content on enable if the store has an active boost of the chosen type, and hides it on
 * disable.
 */
#include "Assets/Scripts/GUI/GUIHintBoost.h"

#include "Assets/Scripts/Profile/ProfileBoost.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStore.h"

using Quorvik::Engine::GUIExtensions;

void GUIHintBoost::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    if (content.get() == nullptr) return;
    ProfileBoost* boost = nullptr;
    const auto* store = ::ProfileManager::Segment<ProfileStore>();
    // The order matters: TryBoost fills the pointer that the later checks read, and a missing
    // store ends the chain with the content hidden.
    GUIExtensions::GuiSetActive(content.get(), store != nullptr && store->TryBoost(type, boost) && boost && boost->IsActive());
}

void GUIHintBoost::OnLifecycleDisable(bool refresh) {
    GUIExtensions::GuiSetActive(content.get(), false);
    GUIBehaviour::OnLifecycleDisable(refresh);
}
