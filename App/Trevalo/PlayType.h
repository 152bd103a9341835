#pragma once

namespace Trevalo {

// Play's keyboard: `type TEXT` (TEXT is the rest of the line) replaces the focused text input's
// text and ends its edit, as a phone's keyboard and its done key would; without a focused input
// it is one line and nothing changes.
class PlayType {
public:
    static void Register();
};

}  // namespace Trevalo
