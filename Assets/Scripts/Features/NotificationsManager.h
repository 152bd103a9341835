#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Assets/Scripts/Features/Kinds/TaskType.h"
#include "Runtime/Engine/Launcher/AbstractManager.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Events/EventHandle.h"

class ProfileGarage;

// The lobby's red-dot badges and the "new" marks of vehicles and avatars. A badge holds no
// state here: each id is answered from its feature's section when asked, and whoever changes a
// section announces the id. The marks' seen and waiting flags live per device in the prefs
// store. Every static entry needs the running manager and is neutral without it.
class NotificationsManager : public Quorvik::Engine::AbstractManager {
public:
    static constexpr const char* GiftDaily = "gift_daily";
    static constexpr const char* GiftStore = "gift_store";
    static constexpr const char* Hardmode = "hardmode";
    static constexpr const char* HardmodeBasic = "hardmode_basic";
    static constexpr const char* HardmodeSuper = "hardmode_super";
    static constexpr const char* Monthly = "monthly";
    static constexpr const char* Race = "race";
    static constexpr const char* Tasks = "tasks";
    static constexpr const char* Wheel = "wheel";
    static constexpr const char* Leaderboard = "leaderboard";
    static constexpr const char* SeasonEvent = "season_event";
    static constexpr const char* Garage = "garage";
    static constexpr const char* Avatar = "avatar";
    static constexpr const char* ContextTasks = "context_tasks";
    // Every id, in table order.
    static const std::vector<std::string>& Identities();

    static constexpr const char* PrefsInitialized = "notifications.temporary.initialized";
    static constexpr const char* PrefsSeen = "notification.temporary.seen.$";
    static constexpr const char* PrefsUnseenWait = "notification.temporary.unseen.wait.$";

    // A badge id was announced: listeners ask HasNotification again.
    static inline Vantor::Event<NotificationsManager*, const std::string&> OnFeatureNotificationChange;
    // A temporary mark may have changed.
    static inline Vantor::Event<NotificationsManager*, const std::string&> OnTemporaryNotificationChange;

    ~NotificationsManager() override;

    // The running manager; none when it does not run.
    static NotificationsManager* Running() {
        NotificationsManager* manager = nullptr;
        return Quorvik::Engine::GameLauncher::Manager(manager) ? manager : nullptr;
    }

    // Refreshes the id's mark group ("garage" only), then raises the change; nothing without a
    // running manager.
    static void UpdateNotification(const std::string& identity);

    virtual bool HasNotification(const std::string& identity) const;
    virtual bool HasTemporaryNotification(const std::string& key) const;
    virtual bool SeenTemporaryNotification(const std::string& key) const;
    // Stores a changed flag and announces the key's group; raises the mark's change in every case.
    virtual void SeenTemporaryNotification(const std::string& key, bool seen);
    bool AllowTaskContextNotification(const std::vector<TaskType>& types) const;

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

    // A seen vehicle that cannot be opened waits; once it can, its mark shows again.
    void UpdateTempNotificationGarageGroup(const ProfileGarage& garage);
    // Once per device: vehicles already openable for coins start seen.
    void InitializeTemporaryNotifications(Quorvik::Engine::ProfileUser<>* user);

protected:
    void AwakeManager() override;
    void UpdateManager() override;
    void DestroyManager() override;

private:
    static std::string Group(const std::string& key);
    void Unsubscribe();

    // A deferred refresh for the next frame: bank changes of one frame announce once.
    std::function<void()> updateCallback;
    Vantor::EventHandle handlePlayUser;
    Vantor::EventHandle handleBank;
};
