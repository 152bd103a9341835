#pragma once

#include <ostream>

namespace Trevalo {

// The links and mails the game opens, as `trevalo play` tells them: a link is the line
// "Link: <address>", a mail "Mail: <recipient>", each once.
class PlayLinks {
public:
    // Tells what was opened since the last look; play looks every frame.
    static void Take(std::ostream& out);
    // Starts telling from now, for a new run.
    static void Reset();
};

}  // namespace Trevalo
