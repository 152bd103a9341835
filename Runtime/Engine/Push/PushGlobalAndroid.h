#pragma once

#include "Runtime/Engine/Push/PushGlobal.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Services/Notifications/NotificationCentre.h"

namespace Quorvik::Engine {

// The Android back end: two channels ("notification", "notification_silent"), the permission
// to post, and notifications identified by the platform's decimal integer id.
class PushGlobalAndroid : public PushGlobal::IInterface {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.PushGlobalAndroid";
    static constexpr const char* ChannelDefault = "notification";
    static constexpr const char* ChannelSilent = "notification_silent";
    static constexpr const char* RequestLaunch = "com.quorvik.notifications.request_launch";
    static constexpr const char* IconSmall = "notification_small";
    static constexpr const char* IconLarge = "notification_large";

    // Sets up the centre and its channels; asks at once when the package says "allow".
    PushGlobalAndroid();
    ~PushGlobalAndroid() override;

    // The channels as read back after registering.
    Vantor::NotificationCentre::Channel channel;
    Vantor::NotificationCentre::Channel channelSilent;
    Handler notify;

    PushAuthorization StatusAuthorization() override;
    Vantor::Routine RequestAuthorization() override;
    Vantor::Routine ForceAuthorization() override;
    void HandleNotification(Handler handler) override;
    PushIdentity ScheduleNotification(const std::string& title, const std::string& body, const std::string& source,
                                      TimeSpan interval, bool silent) override;
    void RemoveNotification(const PushIdentity& identity) override;
    void PurgeAll() override;

private:
    static Vantor::Routine Request();

    Vantor::EventHandle notifyHandle;
};

}  // namespace Quorvik::Engine
