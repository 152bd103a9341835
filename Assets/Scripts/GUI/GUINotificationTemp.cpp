/*
 * Shows a mark for a key while the manager has a temporary notification that has not been seen.
 * The mark is worked out again on enable, on a change event for the same key, and when the key is
 * replaced.
 */
#include "Assets/Scripts/GUI/GUINotificationTemp.h"

#include "Assets/Scripts/Features/NotificationsManager.h"
#include "Vantor/Core/SceneObject.h"

GUINotificationTemp::~GUINotificationTemp() { NotificationsManager::OnTemporaryNotificationChange.Remove(handleChange); }

void GUINotificationTemp::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    NotificationsManager::OnTemporaryNotificationChange.Remove(handleChange);
    Vantor::Ref<GUINotificationTemp> self(this);
    handleChange = NotificationsManager::OnTemporaryNotificationChange.Add(
        [self](NotificationsManager* manager, const std::string& changed) {
            // The key is read when the event arrives, so a key set after subscribing is matched
            // without subscribing again.
            if (GUINotificationTemp* live = self.get(); live != nullptr && changed == live->key) live->Setup(manager);
        });
    Setup(NotificationsManager::Running());
}

void GUINotificationTemp::OnLifecycleDisable(bool refresh) {
    NotificationsManager::OnTemporaryNotificationChange.Remove(handleChange);
    handleChange = {};
    Setup(nullptr);
    GUIBehaviour::OnLifecycleDisable(refresh);
}

// May be called while disabled too; the mark is then set from the running manager at once.
void GUINotificationTemp::Key(const std::string& value) {
    key = value;
    Setup(NotificationsManager::Running());
}

void GUINotificationTemp::Setup(NotificationsManager* manager) {
    Vantor::RectTransform* mark = content.get();
    if (mark == nullptr) return;
    // Seen wins over present: a key that has a notification but was already seen stays hidden.
    const bool shown = manager != nullptr && !manager->SeenTemporaryNotification(key) && manager->HasTemporaryNotification(key);
    Quorvik::Engine::GUIExtensions::GuiSetActive(mark, shown);
}
