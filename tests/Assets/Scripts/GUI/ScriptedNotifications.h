#pragma once

#include <set>
#include <string>

#include "Assets/Scripts/Features/NotificationsManager.h"

// A badge manager that lights the ids and marks a test names, and keeps the seen keys.
class ScriptedNotifications : public NotificationsManager {
public:
    static inline std::set<std::string> lit, marks, seen;
    bool HasNotification(const std::string& id) const override { return lit.count(id) > 0; }
    bool HasTemporaryNotification(const std::string& key) const override { return marks.count(key) > 0; }
    bool SeenTemporaryNotification(const std::string& key) const override { return seen.count(key) > 0; }
    void SeenTemporaryNotification(const std::string& key, bool value) override {
        if (value) seen.insert(key);
        else seen.erase(key);
        NotificationsManager::SeenTemporaryNotification(key, value);
    }
    static void Reset() { lit.clear(), marks.clear(), seen.clear(); }
};
