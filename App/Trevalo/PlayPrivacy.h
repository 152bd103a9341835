#pragma once

namespace Trevalo {

// The start-up privacy in `trevalo play`: `privacy` prints the last start's age verification
// lines, its rules source and the debug values; `privacy force on|off`, `privacy region CC|none`
// and `privacy group A|B|C|D|Unknown|system` set those for the next start. `policy START END`
// runs the launch's policy update with that window, `terms` opens the terms popup and `link N`
// clicks link N (from 1) of the open privacy popup's text.
class PlayPrivacy {
public:
    static void Register();
};

}  // namespace Trevalo
