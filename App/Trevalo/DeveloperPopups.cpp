/*
 * Drains the waiting popups into a list, dismissing them as it goes, and runs the callbacks after
 * the last one is down.
 */
#include "App/Trevalo/DeveloperPopups.h"

#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevMenu.h"

namespace Trevalo {

int DeveloperPopups::Take(const std::function<void(const std::string& line)>& show,
                          const std::function<void(const std::string& file)>& shared) {
    auto* menu = Quorvik::Engine::Dev::Menu();
    if (menu == nullptr) return 0;
    int taken = 0;
    // The menu shows the newest first; the lines keep the order they came in.
    std::vector<std::pair<bool, std::string>> lines;
    static constexpr std::string_view text = "Text\n", file = "\nFile\n";
    for (auto shown = menu->PopupRaw(); shown.message.has_value(); shown = menu->PopupRaw()) {
        const std::string& message = *shown.message;
        // Searching from the end keeps a shared text that itself holds the marker from being taken
        // for the path: Text, hi, File and /tmp/a.png on separate lines give a.png.
        const std::size_t path = message.rfind(file);
        if (shared && message.starts_with(text) && path != std::string::npos)
            lines.emplace_back(true, std::filesystem::path(message.substr(path + file.size())).filename().string());
        else lines.emplace_back(false, message.substr(0, message.find('\n')));
        if (shown.dismiss) shown.dismiss();
        // A popup counts as taken even when show is null and its line is dropped.
        ++taken;
    }
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (it->first) shared(it->second);
        else if (show) show(it->second);
    }
    return taken;
}

}  // namespace Trevalo
