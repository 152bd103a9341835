#pragma once

#include <ostream>

class GUIPopupDefeatCore;

namespace Trevalo {

// The defeat popup of `trevalo play`: its cause, its revive prices with the bank, the retry
// button's countdown, and the keys that press its buttons (`revive coins`, `revive tickets`,
// `retry`). Each key presses the popup's own button through the event system, so a revive or
// a retry runs the popup's path: the bank, the ad, the retry's interstitial.
class PlayDefeat {
public:
    // The open defeat popup; none while no defeat popup is active.
    static GUIPopupDefeatCore* Active();
    // Draws the active defeat popup; nothing without one.
    static void Draw(std::ostream& out);
    static void Register();
};

}  // namespace Trevalo
