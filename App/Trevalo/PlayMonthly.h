#pragma once

namespace Trevalo {

// Play's monthly challenge: `monthly` presses the map's monthly button (or reads the popup when
// it is open already) and draws the month from the popup's views: its heading, the track window
// with the current item marked, the rewards bar and the live buttons or the refill timer;
// `monthly play|buy|ads|claim|info` press those buttons.
class PlayMonthly {
public:
    static void Register();
};

}  // namespace Trevalo
