#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Vantor/Events/Event.h"

namespace Vantor {

// The phone's local-notification service, held in memory: channels, the permission to post
// with its request dialogue (answered by the test), scheduled and displayed notifications, the
// event of a notification the user opened, and the settings screens the app asked to open.
class NotificationCentre {
public:
    enum class Importance : int32_t { None = 0, Low = 2, Default = 3, High = 4 };
    enum class LockScreenVisibility : int32_t { Secret = -1, Private = 0, Public = 1 };
    enum class PermissionStatus : int32_t {
        NotRequested = 0,
        Allowed = 1,
        Denied = 2,
        DeniedDontAskAgain = 3,
        RequestPending = 4,
        NotificationsBlockedForApp = 5,
    };

    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        Importance importance = Importance::Default;
        bool canShowBadge = true;
        bool enableLights = false;
        bool enableVibration = false;
        LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Public;
        bool canBypassDnd = false;
        // The user may switch a channel off in the phone's settings.
        bool enabled = true;
    };

    struct Notification {
        std::string title;
        std::string text;
        std::string smallIcon;
        std::string largeIcon;
        std::chrono::system_clock::time_point fireTime;  // on the device's local clock face
        int32_t number = 0;
        bool shouldAutoCancel = false;
        std::string intentData;
        std::string channel;  // set when sent
        int32_t id = 0;       // set when sent
    };

    // Before it the centre refuses to schedule (id 0).
    static void Initialize();
    static bool Initialized();

    static void RegisterChannel(const Channel& channel);
    static bool TryChannel(const std::string& id, Channel& channel);
    // The test switches a channel off as the user would.
    static void SetChannelEnabled(const std::string& id, bool enabled);

    static PermissionStatus Permission();
    static void SetPermission(PermissionStatus status);
    // Opens the dialogue: the status is pending until the test answers.
    static void RequestPermission();
    static int32_t Requests();
    // Answers an open dialogue; false when none is open.
    static bool AnswerRequest(PermissionStatus answer);

    // The new notification's id (from 1 up); 0 when not initialised or the channel is unknown.
    static int32_t Schedule(Notification notification, const std::string& channel);
    static void Cancel(int32_t id);
    static void CancelAllScheduled();
    static void CancelAllDisplayed();
    static const std::map<int32_t, Notification>& Scheduled();
    static const std::map<int32_t, Notification>& Displayed();
    static const std::vector<int32_t>& Cancelled();
    // Shows every scheduled notification due at `localNow`.
    static void Deliver(std::chrono::system_clock::time_point localNow);

    // The user opened a notification.
    static inline Event<const Notification&> OnNotificationReceived;
    static void Open(const Notification& notification) { OnNotificationReceived.Raise(notification); }

    static void OpenNotificationSettings();
    static void OpenChannelSettings(const std::string& channel);
    // "app" for the app's notification settings, else the channel's id, in order.
    static const std::vector<std::string>& SettingsOpened();

    static void Reset();
};

}  // namespace Vantor
