/*
 * Keeps all notification state in one process-wide object that the static methods read and change
 * without a lock. Schedule files a notification under a fresh id, Deliver moves it to the
 * displayed map once its time has come, and Cancel or the bulk clears remove it. Nothing fires by
 * itself: time passes only when Deliver is called with a clock value. Initialize and
 * RegisterChannel have to come before Schedule.
 */
#include "Vantor/Services/Notifications/NotificationCentre.h"

#include <utility>

namespace Vantor {
namespace {

struct State {
    bool initialized = false;
    std::map<std::string, NotificationCentre::Channel> channels;
    NotificationCentre::PermissionStatus permission = NotificationCentre::PermissionStatus::NotRequested;
    int32_t requests = 0;
    int32_t nextId = 1;
    std::map<int32_t, NotificationCentre::Notification> scheduled;
    std::map<int32_t, NotificationCentre::Notification> displayed;
    // A log of the ids passed to Cancel, in call order, with duplicates and unknown ids kept. The
    // bulk clears add nothing to it.
    std::vector<int32_t> cancelled;
    std::vector<std::string> settings;
};

// Built on first use, so it also works when called from another file's static initialisers.
State& Shared() {
    static State state;
    return state;
}

}  // namespace

void NotificationCentre::Initialize() { Shared().initialized = true; }
bool NotificationCentre::Initialized() { return Shared().initialized; }

void NotificationCentre::RegisterChannel(const Channel& channel) {
    State& s = Shared();
    const auto it = s.channels.find(channel.id);
    // A first registration starts enabled whatever the caller's flag says. If the user then
    // switches the channel off, registering it again with enabled = true refreshes its name and
    // importance but leaves it off.
    const bool enabled = it == s.channels.end() || it->second.enabled;  // the user's choice survives
    Channel stored = channel;
    stored.enabled = enabled;
    s.channels[channel.id] = std::move(stored);
}

// Copies the channel out; for an unknown id the caller's object is left untouched.
bool NotificationCentre::TryChannel(const std::string& id, Channel& channel) {
    const auto it = Shared().channels.find(id);
    if (it == Shared().channels.end()) return false;
    channel = it->second;
    return true;
}

void NotificationCentre::SetChannelEnabled(const std::string& id, bool enabled) {
    const auto it = Shared().channels.find(id);
    // An unknown id is ignored, so no half-filled channel appears in the map.
    if (it != Shared().channels.end()) it->second.enabled = enabled;
}

NotificationCentre::PermissionStatus NotificationCentre::Permission() { return Shared().permission; }
void NotificationCentre::SetPermission(PermissionStatus status) { Shared().permission = status; }

void NotificationCentre::RequestPermission() {
    Shared().requests += 1;
    Shared().permission = PermissionStatus::RequestPending;
}

int32_t NotificationCentre::Requests() { return Shared().requests; }

// Only a pending request can be answered, so a second answer returns false and the first one
// stands.
bool NotificationCentre::AnswerRequest(PermissionStatus answer) {
    if (Shared().permission != PermissionStatus::RequestPending) return false;
    Shared().permission = answer;
    return true;
}

int32_t NotificationCentre::Schedule(Notification notification, const std::string& channel) {
    State& s = Shared();
    // The check comes before nextId is touched, so a refused call uses up no id.
    if (!s.initialized || s.channels.count(channel) == 0) return 0;
    notification.channel = channel;
    notification.id = s.nextId++;
    // Read before the next statement moves the notification into the map.
    const int32_t id = notification.id;
    s.scheduled.emplace(id, std::move(notification));
    return id;
}

void NotificationCentre::Cancel(int32_t id) {
    State& s = Shared();
    s.cancelled.push_back(id);
    s.scheduled.erase(id);
    s.displayed.erase(id);
}

void NotificationCentre::CancelAllScheduled() { Shared().scheduled.clear(); }
void NotificationCentre::CancelAllDisplayed() { Shared().displayed.clear(); }
// These accessors return live references, not snapshots: later calls change what the caller sees,
// and erasing an entry invalidates iterators to it.
const std::map<int32_t, NotificationCentre::Notification>& NotificationCentre::Scheduled() { return Shared().scheduled; }
const std::map<int32_t, NotificationCentre::Notification>& NotificationCentre::Displayed() { return Shared().displayed; }
const std::vector<int32_t>& NotificationCentre::Cancelled() { return Shared().cancelled; }

void NotificationCentre::Deliver(std::chrono::system_clock::time_point localNow) {
    State& s = Shared();
    for (auto it = s.scheduled.begin(); it != s.scheduled.end();) {
        // The bound is inclusive: at 10:00 a notification set for 10:00 moves and one for 10:01
        // stays. The walk goes by id, not by fire time.
        if (it->second.fireTime <= localNow) {
            s.displayed[it->first] = it->second;
            // The entry was copied just above because erasing destroys it; erase returns the next
            // valid position, so the loop must not also advance.
            it = s.scheduled.erase(it);
        } else {
            ++it;
        }
    }
}

void NotificationCentre::OpenNotificationSettings() { Shared().settings.push_back("app"); }
void NotificationCentre::OpenChannelSettings(const std::string& channel) { Shared().settings.push_back(channel); }
const std::vector<std::string>& NotificationCentre::SettingsOpened() { return Shared().settings; }

void NotificationCentre::Reset() {
    Shared() = State{};
    // The event is a separate static member, so replacing the state does not touch it. Ids start
    // from 1 again after a reset.
    OnNotificationReceived.Clear();
}

}  // namespace Vantor
