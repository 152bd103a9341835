#pragma once

#include <string>
#include <vector>

#include "Runtime/Engine/Launcher/AbstractManager.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Vantor/Events/Event.h"

// The feature badges' manager. So far it answers no badge as lit and no temporary mark as
// present; it records which badge ids were announced and raises the change events, so the
// badge widgets already follow every announcement.
class NotificationsManager : public Quorvik::Engine::AbstractManager {
public:
    static inline Vantor::Event<const std::string&> OnNotificationChange;
    // A badge id was announced: listeners ask HasNotification again.
    static inline Vantor::Event<NotificationsManager*, const std::string&> OnFeatureNotificationChange;
    // A temporary mark may have changed.
    static inline Vantor::Event<NotificationsManager*, const std::string&> OnTemporaryNotificationChange;

    // The running manager; none when it does not run.
    static NotificationsManager* Running() {
        NotificationsManager* manager = nullptr;
        return Quorvik::Engine::GameLauncher::Manager(manager) ? manager : nullptr;
    }

    // Nothing without a running manager.
    static void UpdateNotification(const std::string& identity) {
        NotificationsManager* manager = Running();
        if (manager == nullptr) return;
        manager->refreshed.push_back(identity);
        OnNotificationChange.Raise(identity);
        OnFeatureNotificationChange.Raise(manager, identity);
    }

    virtual bool HasNotification(const std::string& /*identity*/) const { return false; }
    virtual bool HasTemporaryNotification(const std::string& /*key*/) const { return false; }
    virtual bool SeenTemporaryNotification(const std::string& /*key*/) const { return false; }
    // Raises the temporary change in every case.
    virtual void SeenTemporaryNotification(const std::string& key, bool /*seen*/) {
        OnTemporaryNotificationChange.Raise(this, key);
    }

    static bool SeenTempNotification(const std::string& key) {
        const NotificationsManager* manager = Running();
        return manager != nullptr && manager->SeenTemporaryNotification(key);
    }
    static void SeenTempNotification(const std::string& key, bool seen) {
        if (NotificationsManager* manager = Running()) manager->SeenTemporaryNotification(key, seen);
    }
    static bool HasTempNotification(const std::string& key) {
        const NotificationsManager* manager = Running();
        return manager != nullptr && manager->HasTemporaryNotification(key);
    }
    static bool HasActiveTempNotification(const std::string& key) {
        return HasTempNotification(key) && !SeenTempNotification(key);
    }

    std::vector<std::string> refreshed;
};
