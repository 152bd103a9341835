/*
 * Carries out the push interface on top of the Vantor notification centre. The constructor must
 * run first: it starts the centre, registers both channels and reads them back, and the later
 * calls rely on that state. Permission requests are coroutines that poll the centre until the
 * player has answered. Scheduling turns a delay into a fire time and returns the centre's integer
 * id as text, which removal parses back into the integer. Opened notifications travel from the
 * centre's event through one subscription to the stored handler.
 */
#include "Runtime/Engine/Push/PushGlobalAndroid.h"

#include <charconv>
#include <utility>

#include "Runtime/Engine/Async/Global/AsyncGlobal.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Native/AppNative.h"

namespace Quorvik::Engine {
namespace {

using Centre = Vantor::NotificationCentre;
using Permission = Centre::PermissionStatus;

void LogMessage(const std::string& message) {
    if (auto* log = Dev::Log()) log->Message(PushGlobal::Sender, message);
}

// The loud flag drives lights and vibration only; importance is passed separately, so the two have
// to be chosen to match. Android keeps these settings from a channel's first creation, so on
// devices that already have the id, edits here may not show.
Centre::Channel MakeChannel(const char* id, const char* name, Centre::Importance importance, bool loud) {
    Centre::Channel channel;
    channel.id = id;
    channel.name = name;
    channel.description = name;
    channel.importance = importance;
    channel.canShowBadge = true;
    channel.enableLights = loud;
    channel.enableVibration = loud;
    channel.lockScreenVisibility = Centre::LockScreenVisibility::Public;
    channel.canBypassDnd = false;
    return channel;
}

// The permission dialogue, waited on frame by frame.
Vantor::Routine WaitPermission() {
    // The request has to come before the loop: it is what moves the status to RequestPending, and
    // without it the loop would end at once.
    Centre::RequestPermission();
    while (Centre::Permission() == Permission::RequestPending) co_await Vantor::NextFrame{};
}

}  // namespace

PushGlobalAndroid::PushGlobalAndroid() {
    Centre::Initialize();
    Centre::RegisterChannel(MakeChannel(ChannelDefault, "Default notifications", Centre::Importance::Default, true));
    Centre::RegisterChannel(MakeChannel(ChannelSilent, "Silent notifications", Centre::Importance::Low, false));
    // Reading back picks up the state the system holds for each channel, including whether it is
    // enabled, which ForceAuthorization looks at.
    Centre::TryChannel(ChannelDefault, channel);
    Centre::TryChannel(ChannelSilent, channelSilent);
    const std::string value = AppNative::PackageValue(RequestLaunch);
    LogMessage("Awake request <" + value + ">");
    if (value == "allow") AsyncGlobal::StartCoroutine(Request(), nullptr);
}

// The subscribed callback captures this, so it must not outlive the object.
PushGlobalAndroid::~PushGlobalAndroid() {
    if (notifyHandle.Valid()) Centre::OnNotificationReceived.Remove(notifyHandle);
}

// Everything other than NotRequested and Allowed counts as Denied, including a request that is
// still pending.
PushAuthorization PushGlobalAndroid::StatusAuthorization() {
    switch (Centre::Permission()) {
        case Permission::NotRequested: return PushAuthorization::NotDetermined;
        case Permission::Allowed: return PushAuthorization::Allowed;
        default: return PushAuthorization::Denied;
    }
}

// Asks only when the player has never been asked; after an earlier answer it ends without a
// dialogue. Being static, it holds no pointer to the object while it waits.
Vantor::Routine PushGlobalAndroid::Request() {
    LogMessage("Authorization <RequestAuthorization>");
    if (Centre::Permission() == Permission::NotRequested) co_await WaitPermission();
}

Vantor::Routine PushGlobalAndroid::RequestAuthorization() { return Request(); }

// Goes further than Request: a plain denial is asked again, while a "don't ask again" denial shows
// no dialogue and leads to the system settings instead.
Vantor::Routine PushGlobalAndroid::ForceAuthorization() {
    LogMessage("Authorization <ForceAuthorization>");
    const Permission permission = Centre::Permission();
    if (permission == Permission::NotRequested || permission == Permission::Denied) {
        co_await WaitPermission();
    } else if (permission == Permission::DeniedDontAskAgain) {
        Centre::OpenNotificationSettings();
    }
    // Permission alone is not enough, since a channel can be switched off on its own; its settings
    // page is opened by id.
    for (const auto* read : {&channel, &channelSilent})
        if (!read->enabled) Centre::OpenChannelSettings(read->id);
}

// Replaces the previous handler. The old subscription goes before a new one is added, so one
// notification never reaches the handler twice; an empty handler just unsubscribes.
void PushGlobalAndroid::HandleNotification(Handler handler) {
    notify = std::move(handler);
    if (notifyHandle.Valid()) Centre::OnNotificationReceived.Remove(notifyHandle);
    notifyHandle = {};
    if (notify)
        notifyHandle = Centre::OnNotificationReceived.Add([this](const Centre::Notification& opened) {
            if (notify) notify(opened.title, opened.text, opened.intentData);
        });
}

PushIdentity PushGlobalAndroid::ScheduleNotification(const std::string& title, const std::string& body,
                                                     const std::string& source, TimeSpan interval, bool silent) {
    Centre::Notification notification;
    notification.title = title;
    notification.text = body;
    notification.smallIcon = IconSmall;
    notification.largeIcon = IconLarge;
    // The delay counts from the device's clock: 10:00 local time with an interval of 90 minutes
    // fires at 11:30.
    const DateTime local = DateUtils::ExtToLocalTime(DateGlobal::DeviceUtc()) + interval;
    notification.fireTime = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(local.time_since_epoch()));
    notification.number = 1;
    notification.shouldAutoCancel = true;
    const int32_t id = Centre::Schedule(std::move(notification), silent ? ChannelSilent : ChannelDefault);
    // An id of 0 becomes an empty identity, which makes the PushIdentity invalid, so PushManager
    // does not keep it.
    return PushIdentity(source, id != 0 ? std::to_string(id) : std::string());
}

void PushGlobalAndroid::RemoveNotification(const PushIdentity& identity) {
    const std::string& text = identity.Identity();
    int32_t id = 0;
    const auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be one number: "42" cancels 42, while "42x", an empty text or a value
    // beyond int32_t cancels nothing.
    if (error == std::errc() && at == text.data() + text.size()) Centre::Cancel(id);
}

void PushGlobalAndroid::PurgeAll() {
    Centre::CancelAllScheduled();
    Centre::CancelAllDisplayed();
}

}  // namespace Quorvik::Engine
