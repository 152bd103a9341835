#pragma once

#include <ostream>

namespace Trevalo {

// Play's hard-mode tab, drawn from its widgets: the shown track's window, the levels left to
// pass and the reward bar, then a line per level cell ("1 done", "2 open: play", "3 closed:
// 100 Coins", "4 locked: Reach level 45"). `hard basic|super` presses a track's tab,
// `hard open N` and `hard play N` the open and play buttons of level N's cell.
class PlayHardmode {
public:
    static void Register();
    // Nothing unless the hard-mode tab is shown.
    static void Draw(std::ostream& out);
};

}  // namespace Trevalo
