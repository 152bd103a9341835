#pragma once

#include <ostream>
#include <string>

namespace Trevalo {

// The leaderboard tab and the league reward popup in `trevalo play`, drawn from their widgets:
// the league with its time left, a line per shown row (the player's marked "> ", the dividers
// as "-- up --" and "-- down --"), and the popup's league move, reward and bank counters. The
// popup's claim is pressed with `press ButtonClaim`.
class PlayLeaderboard {
public:
    static void Draw(std::ostream& out);
    // The popup's claim is under way (its reward counting, then the claim).
    static bool Busy();
    // A rich text as the terminal shows it: "[Name]" for an inline sprite, no-parse spans as
    // written, other tags dropped.
    static std::string Text(const std::string& rich);
    // The victory popup's league excerpt ("Standings", then a line per shown row, the player's
    // floating row marked "> "), once each time it was prepared or its climb ended since it was
    // last drawn; nothing otherwise.
    static void DrawVictory(std::ostream& out);
    // One board row: "> " marks the player's; the name is quoted safe for the terminal.
    static void Row(std::ostream& out, bool player, const std::string& rank, const std::string& name, const std::string& score,
                    const std::string& reward);
};

}  // namespace Trevalo
