#pragma once

#include <ostream>

namespace Trevalo {

// The flow controller's alerts as `trevalo play` tells them: each alert that comes on screen is
// one line "Alert: <text>", once, however long it stays.
class PlayAlerts {
public:
    // Tells the alerts shown since the last look; play looks every frame.
    static void Take(std::ostream& out);
    // Forgets the alerts seen, for a new run.
    static void Reset();
};

}  // namespace Trevalo
