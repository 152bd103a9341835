#pragma once

#include <ostream>

namespace Trevalo {

// The race in `trevalo play`, drawn from its views: the race popup's page (the join price, or
// the time left or result, a line per racer with the player marked "> ", a line per gift with
// its look: live, glow or off), the race panel of another view, and the lobby button's timer.
// Its buttons are pressed by name with `press` (ButtonFreeBegin, ButtonBuyBegin, ButtonAdBegin,
// ButtonProgress, ButtonReward, ButtonInfo), the lobby button with `press FeatureRace`.
class PlayRace {
public:
    static void Draw(std::ostream& out);
    // Adds the drawing under the interface and lobby views.
    static void Register();
};

}  // namespace Trevalo
