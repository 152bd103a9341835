#pragma once

#include <string>
#include <vector>

#include "Runtime/Engine/Launcher/AbstractManager.h"
#include "Vantor/Events/Event.h"

// The feature badges' manager. So far it records which badge groups were refreshed and raises
// the change event; the badge groups themselves come with the badges.
class NotificationsManager : public Quorvik::Engine::AbstractManager {
public:
    static inline Vantor::Event<const std::string&> OnNotificationChange;

    // Nothing without a running manager.
    static void UpdateNotification(const std::string& identity) {
        NotificationsManager* manager = nullptr;
        if (!Quorvik::Engine::GameLauncher::Manager(manager) || manager == nullptr) return;
        manager->refreshed.push_back(identity);
        OnNotificationChange.Raise(identity);
    }

    std::vector<std::string> refreshed;
};
