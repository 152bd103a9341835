#pragma once

namespace Trevalo {

// Play's fortune wheel: `wheel` presses the lobby's wheel button (or reads the popup when it is
// open) and draws the free spins or the refill countdown and each segment; `wheel spin` presses
// the free spin, `wheel ad` the paid spin, and each prints the segment won once the wheel stops.
class PlayWheel {
public:
    static void Register();
};

}  // namespace Trevalo
