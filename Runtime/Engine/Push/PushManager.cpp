/*
 * Forwards the game's push calls to the PushGlobal instance that AwakeManager looks up, and
 * decides which reminders are silent. Scheduling narrows down to one method, which passes the
 * request on and keeps each valid identity in pendingNotifications; removal searches that list by
 * source tag. Awakening empties the list and purges the platform together, so both start from
 * nothing. Without an instance the status is NotDetermined, completions still run and nothing is
 * scheduled. The developer switch is checked in each scheduling and removal method.
 */
#include "Runtime/Engine/Push/PushManager.h"

#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Dev/Facade/IDevDebug.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Values/ColorUtils.h"

namespace Quorvik::Engine {
namespace {

const char* StatusName(PushAuthorization status) {
    switch (status) {
        case PushAuthorization::Denied: return "Denied";
        case PushAuthorization::Allowed: return "Allowed";
        default: return "NotDetermined";
    }
}

// Floors to the day first, then to the hour: 21:45 lies 21 h 45 min after midnight and gives 21.
// Flooring, unlike truncation, also keeps the result within 0..23 for dates before the epoch.
int32_t HourOf(DateTime date) {
    using namespace std::chrono;
    const auto midnight = floor<days>(date.Sys());
    return static_cast<int32_t>(floor<hours>(date.Sys() - midnight).count());
}

}  // namespace

const std::string& PushManager::Sender() {
    static const std::string sender = Dev::LogSender("PushManager", ColorUtils::Brown);
    return sender;
}

// The debug callback captures this, so it is removed here as well, in case DestroyManager never
// ran.
PushManager::~PushManager() { Dev::OnDebugRemove(debugHandle); }

void PushManager::LogMessage(const std::string& message) const {
    if (auto* log = Dev::Log()) log->Message(Sender(), message);
}

void PushManager::AwakeManager() {
    AbstractManager::AwakeManager();
    pendingNotifications.clear();
    PushGlobal* global = AppGlobal::Instance<PushGlobal>();
    const std::string& name = App::Platform().Runtime();
    if (auto* log = Dev::Log()) {
        // The warning is limited to the two mobile runtimes, where support would be expected;
        // elsewhere its absence passes without a message.
        if (global != nullptr && global->Support())
            log->Message(PushGlobal::Sender, "Support notifications for platform = <" + name + ">");
        else if (name == "Android" || name == "IPhonePlayer")
            log->Warning(PushGlobal::Sender, "Not support notifications for platform = <" + name + ">");
    }
    platform = global;
    // Notifications left over from an earlier run have no entry in the emptied list and could not
    // be cancelled by source, so they are all dropped here. The game has to schedule its reminders
    // again after this.
    if (platform != nullptr) platform->PurgeAll();
    // Removing the old handle first keeps a repeated awakening from adding the menu twice.
    Dev::OnDebugRemove(debugHandle);
    debugHandle = Dev::OnDebugAdd([this](IDevDebug& debug) { Dev_OnDebug(debug); });
}

// Logs the status on both sides of the base launch, so a change made during it shows up in the
// log.
Vantor::Routine PushManager::LaunchManager() {
    LogMessage(std::string("Activate with status<") + StatusName(StatusAuthorization()) + ">");
    co_await AbstractManager::LaunchManager();
    LogMessage(std::string("Authorization use status<") + StatusName(StatusAuthorization()) + ">");
}

void PushManager::DestroyManager() {
    AbstractManager::DestroyManager();
    Dev::OnDebugRemove(debugHandle);
    // Clearing the handle leaves the destructor's removal with an empty one.
    debugHandle = {};
}

PushAuthorization PushManager::StatusAuthorization() {
    return platform != nullptr ? platform->StatusAuthorization() : PushAuthorization::NotDetermined;
}

// Both parameters are taken by value so that they live in the coroutine's frame until the wait is
// over. The completion is told no result; a caller reads StatusAuthorization afterwards.
Vantor::Routine PushManager::Authorization(Vantor::Routine routine, Action completion) {
    co_await routine;
    if (completion) completion();
}

void PushManager::RequestAuthorization(Action completion) {
    if (platform == nullptr) {
        // With no platform there is nothing to wait for, so the completion runs inside this call,
        // before it returns; otherwise it runs once the routine has ended.
        if (completion) completion();
        return;
    }
    StartCoroutine(Authorization(platform->RequestAuthorization(), std::move(completion)));
}

void PushManager::ForceAuthorization(Action completion) {
    if (platform == nullptr) {
        if (completion) completion();
        return;
    }
    StartCoroutine(Authorization(platform->ForceAuthorization(), std::move(completion)));
}

bool PushManager::AllowNotification() { return StatusAuthorization() == PushAuthorization::Allowed; }

void PushManager::HandleNotification(Handler handler) {
    if (platform != nullptr) platform->HandleNotification(std::move(handler));
}

void PushManager::ScheduleSafeNotification(const std::string& title, const std::string& description,
                                           const std::string& source, TimeSpan interval) {
    if (!debugValueEnable.Value()) return;
    ScheduleNotification(title, description, source, interval, IsSilent(interval));
}

void PushManager::ScheduleSafeNotification(const std::string& title, const std::string& description,
                                           const std::string& source, const PushDate& date) {
    if (!debugValueEnable.Value()) return;
    // The date is turned into a delay from now, and the quiet hours are then judged by the moment
    // that delay ends.
    const TimeSpan interval = date.ToScheduleInterval(DateGlobal::Now());
    ScheduleNotification(title, description, source, interval, IsSilent(interval));
}

void PushManager::ScheduleNotification(const std::string& title, const std::string& description,
                                       const std::string& source, TimeSpan interval, bool silent) {
    if (!debugValueEnable.Value()) return;
    // The cast drops fractions, so at least one whole second is needed: 900 ms counts as 0 and is
    // not passed on, nor is a time already past.
    if (std::chrono::duration_cast<std::chrono::seconds>(interval).count() > 0 && platform != nullptr) {
        PushIdentity identity = platform->ScheduleNotification(title, description, source, interval, silent);
        if (identity.IsValid()) pendingNotifications.push_back(std::move(identity));
    }
    LogMessage("Scheduled push - " + source + ", allow: " + StringExtension::ExtToString(AllowNotification()) +
               ", silent: " + StringExtension::ExtToString(silent) +
               ", push date: " + StringExtension::ExtToString(DateGlobal::Now() + interval));
}

void PushManager::ScheduleNotification(const std::string& title, const std::string& description,
                                       const std::string& source, DateTime date, bool silent) {
    if (!debugValueEnable.Value()) return;
    // A date in the past gives a negative interval, which the other overload does not pass to the
    // platform.
    ScheduleNotification(title, description, source, date - DateGlobal::Now(), silent);
}

void PushManager::RemoveNotification(const std::string& source) {
    if (!debugValueEnable.Value() || platform == nullptr) return;
    // One source may have been scheduled several times; the loop goes on after a match so that
    // each of them is cancelled.
    for (const PushIdentity& identity : pendingNotifications)
        if (identity.Source() == source) platform->RemoveNotification(identity);
}

void PushManager::RemoveAllNotifications() {
    if (!debugValueEnable.Value() || platform == nullptr) return;
    for (const PushIdentity& identity : pendingNotifications) platform->RemoveNotification(identity);
}

bool PushManager::IsSilent(TimeSpan interval) const { return IsSilent(DateGlobal::Now() + interval); }

bool PushManager::IsSilent(DateTime date) const {
    const int32_t hour = HourOf(date);
    // The two tests are joined with "or" because the range runs over midnight: 23 passes the
    // first, 8 passes the second, and 9 to 19 pass neither. With "and" no hour could match.
    return hour >= SilentHoursRange.first || hour < SilentHoursRange.second;
}

void PushManager::Dev_OnDebug(IDevDebug& debug) {
    debug.Menu("Push", [this](IDevMenu& menu) {
        menu.Button("Setup<" + StringExtension::ExtToString(debugValueEnable.Value()) + ">",
                    [this] { debugValueEnable.Value(!debugValueEnable.Value()); });
        menu.Button(std::string("Status=") + StatusName(StatusAuthorization()), nullptr);
        menu.Button("Request", [this] { RequestAuthorization(nullptr); });
        menu.Button("Force", [this] { ForceAuthorization(nullptr); });
        // The test buttons call the platform directly, so they work with the switch off and in
        // quiet hours. Their identities are not kept, so RemoveAllNotifications does not reach
        // them.
        menu.Button("Test", [this] {
            if (platform == nullptr) return;
            const PushIdentity identity =
                platform->ScheduleNotification("Debug", "Test", "Debug", std::chrono::minutes(1), false);
            LogMessage("Test notification with id = " + identity.Identity());
        });
        menu.Button("Test Silent", [this] {
            if (platform == nullptr) return;
            const PushIdentity identity =
                platform->ScheduleNotification("Debug silent", "Test", "Debug-silent", std::chrono::minutes(1), true);
            LogMessage("Test silent notification with id = " + identity.Identity());
        });
    });
}

}  // namespace Quorvik::Engine
