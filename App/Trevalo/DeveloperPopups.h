#pragma once

#include <functional>
#include <string>

namespace Trevalo {

// A developer popup (the log opens one for each error) covers the whole interface until it is
// tapped. The terminal front-ends have no finger for it: they show each one as a line instead
// and take it down, so the menu and the buttons answer again from the next frame.
class DeveloperPopups {
public:
    // Each waiting popup's first line, oldest first; the number taken down.
    static int Take(const std::function<void(const std::string& line)>& show);
};

}  // namespace Trevalo
