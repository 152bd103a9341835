/*
 * Shows or hides a badge according to whether the notifications manager has a notification for its
 * id. It listens to the manager's change event only while enabled, and asks once on enable to
 * catch up with earlier changes.
 */
#include "Assets/Scripts/GUI/GUINotification.h"

#include "Assets/Scripts/Features/NotificationsManager.h"
#include "Vantor/Core/SceneObject.h"

GUINotification::~GUINotification() { NotificationsManager::OnFeatureNotificationChange.Remove(handleChange); }

void GUINotification::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    // Dropping the old handle first keeps a repeated enable from leaving two subscriptions.
    NotificationsManager::OnFeatureNotificationChange.Remove(handleChange);
    Vantor::Ref<GUINotification> self(this);
    handleChange = NotificationsManager::OnFeatureNotificationChange.Add(
        [self](NotificationsManager* manager, const std::string& id) {
            // The event carries the id that changed, so badges with another id ignore it.
            if (GUINotification* live = self.get(); live != nullptr && id == live->identity) live->Setup(manager);
        });
    Setup(NotificationsManager::Running());
}

void GUINotification::OnLifecycleDisable(bool refresh) {
    NotificationsManager::OnFeatureNotificationChange.Remove(handleChange);
    handleChange = {};
    // A null manager hides the content.
    Setup(nullptr);
    GUIBehaviour::OnLifecycleDisable(refresh);
}

void GUINotification::Setup(NotificationsManager* manager) {
    ContentEnable(manager != nullptr && manager->HasNotification(identity));
}

void GUINotification::ContentEnable(bool value) { Quorvik::Engine::GUIExtensions::GuiSetActive(content.get(), value); }
