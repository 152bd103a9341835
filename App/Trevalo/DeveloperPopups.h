#pragma once

#include <functional>
#include <string>

namespace Trevalo {

// A developer popup (the log opens one for each error) covers the whole interface until it is
// tapped. The terminal front-ends have no finger for it: they show each one as a line instead
// and take it down, so the menu and the buttons answer again from the next frame.
class DeveloperPopups {
public:
    // Each waiting popup's first line, oldest first; the number taken down. With `shared`, the
    // share sheet's stand-in (a popup of "Text", the text, "File" and the path) goes there as the
    // shared file's name instead.
    static int Take(const std::function<void(const std::string& line)>& show,
                    const std::function<void(const std::string& file)>& shared = nullptr);
};

}  // namespace Trevalo
