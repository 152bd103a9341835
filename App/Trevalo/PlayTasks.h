#pragma once

namespace Trevalo {

// Play's daily tasks: `tasks` presses the lobby's tasks button (or reads the popup when it is
// open) and draws the set, its time left and points, a line per task row and per chest;
// `tasks claim N` presses row N's claim, `tasks gift N` chest N's, `tasks bonus` the bonus-ad
// button; `tasks context TYPE...` opens the context popup with the first task of each type.
class PlayTasks {
public:
    static void Register();
};

}  // namespace Trevalo
