#pragma once

namespace Trevalo {

// `menu` opens or closes the developer menu and prints its screen ("# TITLE", "[LABEL]" per
// button, plain text per line); `menu LABEL` presses a button of the shown screen (a line break
// typed "\n"), lets its frames run and prints the new screen. A label not shown is one line and
// changes nothing; without the developer menu `menu` says so.
class PlayMenu {
public:
    static void Register();
};

}  // namespace Trevalo
