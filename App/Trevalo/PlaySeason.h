#pragma once

#include <ostream>

namespace Trevalo {

// The season in `trevalo play`: the map's season line (time left, reached goals, the bar), the
// point counter after a win, the season popup's board rows or goal lines, and the result and
// reward popups. `season` draws it; `season claim N` presses goal N's claim button.
class PlaySeason {
public:
    static void Draw(std::ostream& out);
    static void Register();
};

}  // namespace Trevalo
