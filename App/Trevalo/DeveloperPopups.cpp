#include "App/Trevalo/DeveloperPopups.h"

#include <vector>

#include "Runtime/Engine/Dev/Dev.h"
#include "Runtime/Engine/Dev/DevMenu.h"

namespace Trevalo {

int DeveloperPopups::Take(const std::function<void(const std::string& line)>& show) {
    auto* menu = Quorvik::Engine::Dev::Menu();
    if (menu == nullptr) return 0;
    int taken = 0;
    // The menu shows the newest first; the lines keep the order they came in.
    std::vector<std::string> lines;
    for (auto shown = menu->PopupRaw(); shown.message.has_value(); shown = menu->PopupRaw()) {
        lines.push_back(shown.message->substr(0, shown.message->find('\n')));
        if (shown.dismiss) shown.dismiss();
        ++taken;
    }
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (show) show(*it);
    return taken;
}

}  // namespace Trevalo
