#include "App/Trevalo/PlayMenu.h"

#include <string>
#include <vector>

#include "App/Trevalo/DeveloperPopups.h"
#include "App/Trevalo/MenuConsole.h"
#include "App/Trevalo/PlayInterface.h"
#include "App/Trevalo/PlayVerbs.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"

namespace Trevalo {
namespace {

constexpr int32_t ClickFrames = static_cast<int32_t>(MenuConsole::ClickFrames);

void Menu(const std::vector<std::string>& args, PlayVerbs::Context& context) {
    std::ostream& out = context.out;
    if (Quorvik::Engine::Dev::Menu() == nullptr) {
        out << "The developer menu is off in this run\n";
        return;
    }
    std::string label = context.rest;
    while (!label.empty() && (label.back() == ' ' || label.back() == '\t')) label.pop_back();
    if (args.size() == 1 || label.empty()) {
        // A right click: held for one frame, released before the next.
        MenuConsole::Toggle();
        context.frames(1);
        MenuConsole::Release();
        context.frames(ClickFrames - 1);
    } else {
        // The System page's buttons that save and then restart the game: the restart is waited
        // for, so play follows it within this command.
        const bool restarts = label == "Debug Damage" || label == "Debug Error" || label == "Delete User";
        bool stopping = false;
        const auto stop = Quorvik::Engine::GameLauncher::OnGameWillStop().Add([&stopping] { stopping = true; });
        if (!MenuConsole::Click(label)) {
            Quorvik::Engine::GameLauncher::OnGameWillStop().Remove(stop);
            out << "No button on the developer menu's screen: " << PlayInterface::Quoted(label) << "\n";
            return;
        }
        context.frames(ClickFrames);
        if (restarts) context.until([&stopping] { return stopping; });
        Quorvik::Engine::GameLauncher::OnGameWillStop().Remove(stop);
        if (restarts && stopping) return;
    }
    // An error popup covers the menu: told as a line and taken down, the menu draws again.
    if (DeveloperPopups::Take([&out](const std::string& text) { out << "Developer popup " << text << "\n"; }) > 0)
        context.frames(ClickFrames);
    MenuConsole::PrintScreen(out);
}

}  // namespace

void PlayMenu::Register() { PlayVerbs::Add("menu", "menu [LABEL]", Menu); }

}  // namespace Trevalo
