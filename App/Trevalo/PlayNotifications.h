#pragma once

#include <ostream>

namespace Trevalo {

// Play's badges and reminders. `badges` lists every badge id, lit or not; the lobby draws the
// red dots shown on its entries on its "Badges:" line. `notifications` prints the phone's schedule, and `away` lists
// it too once the game has gone to the background. Play allows notifications on the phone.
class PlayNotifications {
public:
    // "Badges: gift_daily, wheel" when some lobby entry shows its red dot; nothing otherwise.
    static void DrawBadges(std::ostream& out);
    // One line per scheduled notification: "Notification ID at HH:MM in T: TITLE".
    static void DrawSchedule(std::ostream& out, bool full);
    static void Register();
};

}  // namespace Trevalo
