#pragma once

namespace Trevalo {

// Play's daily gift calendar: `daily` presses the lobby's daily gift button (or reads the popup
// when it is open already) and draws the calendar from the popup's views: its heading, a line
// per day, the month track and its gifts; `daily claim` presses the claim button and
// `daily gift N` the claim button of month gift N.
class PlayDaily {
public:
    static void Register();
};

}  // namespace Trevalo
