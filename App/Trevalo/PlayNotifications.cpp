/*
 * Answers the `badges` and `notifications` commands and draws the lobby's lit red dots and the
 * phone's pending schedule. Register allows notifications, adds both commands and hands the short
 * schedule to PlayAway for its background lines. Badge state has two sources: the command asks the
 * running NotificationsManager, while DrawBadges looks at the badge views under the lobby. The
 * schedule is read from the notification centre, and PushManager's pending list turns its numeric
 * ids into the game's own tags.
 */
#include "App/Trevalo/PlayNotifications.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "App/Trevalo/PlayAway.h"
#include "App/Trevalo/PlayVerbs.h"
#include "Assets/Scripts/Features/NotificationsManager.h"
#include "Assets/Scripts/Features/PushManager.h"
#include "Assets/Scripts/GUI/GUIHudLobby.h"
#include "Assets/Scripts/GUI/GUINotification.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/GUI/GUIHud.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Vantor/Services/Notifications/NotificationCentre.h"

namespace Trevalo {
namespace {

using Centre = Vantor::NotificationCentre;
using Args = std::vector<std::string>;

// "2h", "1d15h10m": the span in play's own span form, whole seconds, zero parts left out.
std::string Span(std::chrono::seconds span) {
    // A time that is due or past reads "0s" rather than a negative span. A span of zero would
    // otherwise skip all four parts below and come out as empty text.
    if (span.count() <= 0) return "0s";
    using namespace std::chrono;
    // Each cast truncates and the next line works on what is left: 141000 seconds give 1 day, then
    // 15 hours of the remaining 54600, then 10 minutes, and 0 seconds, so the text is "1d15h10m".
    const auto d = duration_cast<days>(span);
    const auto h = duration_cast<hours>(span - d);
    const auto m = duration_cast<minutes>(span - d - h);
    const auto s = span - d - h - m;
    std::string text;
    if (d.count() > 0) text += std::to_string(d.count()) + "d";
    if (h.count() > 0) text += std::to_string(h.count()) + "h";
    if (m.count() > 0) text += std::to_string(m.count()) + "m";
    if (s.count() > 0) text += std::to_string(s.count()) + "s";
    return text;
}

std::string Clock(std::chrono::system_clock::time_point at, bool date) {
    using namespace std::chrono;
    // Rounds down to midnight, so that the rest is a time of day from 00:00 up even for a time
    // before the epoch. No zone is applied here: the caller passes a time that is already the one
    // to print.
    const auto day = floor<days>(at);
    const year_month_day ymd(day);
    const hh_mm_ss<seconds> time(duration_cast<seconds>(at - day));
    char text[32];
    if (date)
        std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                      static_cast<unsigned>(ymd.day()), static_cast<int>(time.hours().count()),
                      static_cast<int>(time.minutes().count()));
    else
        std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()));
    return text;
}

// The game's source tag of a notification the centre holds; its number when the game did not
// schedule it.
std::string Identity(int32_t id) {
    const std::string number = std::to_string(id);
    // The pending list keeps its identity as text, hence the comparison with the id in decimal.
    // Without a PushManager, or with no match, id 7 comes out as "#7".
    if (auto* push = Quorvik::Engine::GameLauncher::Manager<::PushManager>())
        for (const auto& pending : push->pendingNotifications)
            if (pending.Identity() == number) return pending.Source();
    return "#" + number;
}

void Badges(const Args& args, PlayVerbs::Context& context) {
    if (args.size() != 1) {
        context.out << "Bad badges command, use badges\n";
        return;
    }
    NotificationsManager* manager = NotificationsManager::Running();
    if (manager == nullptr) {
        context.out << "The badge manager is not running\n";
        return;
    }
    // Ids are listed whether or not a view for them exists, so this can say "lit" for a badge that
    // DrawBadges does not show.
    for (const std::string& id : NotificationsManager::Identities())
        context.out << "  " << id << (manager->HasNotification(id) ? "  lit" : "  off") << "\n";
}

void Notifications(const Args& args, PlayVerbs::Context& context) {
    if (args.size() != 1) {
        context.out << "Bad notifications command, use notifications\n";
        return;
    }
    PlayNotifications::DrawSchedule(context.out, true);
}

}  // namespace

void PlayNotifications::DrawBadges(std::ostream& out) {
    // The dots a player sees: lit badges on the lobby's entries that are on screen.
    ::GUIHudLobby* hud = nullptr;
    // The search starts at the HUD's parent, so badges on entries beside the HUD object count too.
    // With no active lobby HUD, or one without a parent, nothing is drawn.
    if (!Quorvik::Engine::GUIHud::Active(hud) || hud == nullptr || hud->transform()->parent() == nullptr) return;
    std::vector<std::string> shown;
    for (const ::GUINotification* badge : hud->transform()->parent()->sceneObject()->GetComponentsInChildren<::GUINotification>())
        if (badge->content && badge->content->sceneObject()->activeInHierarchy()) shown.push_back(badge->identity);
    std::string lit;
    // Walking the manager's ids, not the views found, keeps the order steady and names an id once
    // even when two visible badges carry it. A visible badge whose id is not in that list is left
    // out.
    for (const std::string& id : NotificationsManager::Identities())
        if (std::find(shown.begin(), shown.end(), id) != shown.end()) lit += (lit.empty() ? "" : ", ") + id;
    if (!lit.empty()) out << "Badges: " << lit << "\n";
}

void PlayNotifications::DrawSchedule(std::ostream& out, bool full) {
    using namespace std::chrono;
    // The device's UTC is moved to local time and then put in system_clock's type, because
    // fireTime is subtracted from and printed beside it as a local wall time. With now at 16:30, a
    // fireTime of 18:30 gives "at 18:30 in 2h".
    const Quorvik::Engine::DateTime local = Quorvik::Engine::DateUtils::ExtToLocalTime(Quorvik::Engine::DateGlobal::DeviceUtc());
    const auto now = system_clock::time_point(duration_cast<system_clock::duration>(local.time_since_epoch()));
    if (full)
        out << "Notifications " << (Centre::Permission() == Centre::PermissionStatus::Allowed ? "allowed" : "not allowed") << ", "
            << Centre::Scheduled().size() << " scheduled\n";
    for (const auto& [id, notification] : Centre::Scheduled()) {
        out << "Notification " << Identity(id) << " at " << Clock(notification.fireTime, full) << " in "
            << Span(duration_cast<seconds>(notification.fireTime - now)) << ": " << notification.title;
        // The full form adds the body and channel here, and the date in Clock; the short form
        // keeps to time, span and title.
        if (full) out << " / " << notification.text << " (" << notification.channel << ")";
        out << "\n";
    }
}

void PlayNotifications::Register() {
    // The player has allowed the game's notifications on this phone.
    Centre::SetPermission(Centre::PermissionStatus::Allowed);
    PlayVerbs::Add("badges", "badges", Badges);
    PlayVerbs::Add("notifications", "notifications", Notifications);
    // The short form has no permission and count header, so an empty schedule adds no line to what
    // `away` prints.
    PlayAway::AddBackgroundLines([](std::ostream& out) { DrawSchedule(out, false); });
}

}  // namespace Trevalo
