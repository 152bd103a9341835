#include "App/Trevalo/Program.h"

#include <atomic>
#include <csignal>
#include <fstream>
#include <iostream>
#include <memory>

#include "App/Trevalo/BoardCommand.h"
#include "App/Trevalo/MenuConsole.h"
#include "App/Trevalo/Options.h"
#include "App/Trevalo/Scenes.h"
#include "Assets/Scripts/GameSettings.h"
#include "Runtime/Engine/App/AppScene.h"
#include "Runtime/Engine/Async/Async.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Launcher/LogoLauncher.h"
#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Dev/Dev.h"
#include "Runtime/Engine/Dev/DevLog.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Frame/Application.h"
#include "Vantor/Frame/Player.h"
#include "Vantor/Frame/RealClock.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Frame/VirtualClock.h"
#include "Vantor/Prefs/Prefs.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::App;
using Quorvik::Engine::Dev;
using Quorvik::Engine::GameLauncher;

std::atomic<bool> interrupted{false};

extern "C" void OnInterrupt(int) { interrupted.store(true); }

const char* const Sender = "Trevalo";
constexpr int32_t FirstFrames = 3;  // frames of play the log shows

void Message(const std::string& text) {
    if (auto* log = Dev::Log()) log->Message(Sender, text);
}

}  // namespace

int Program::Main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "board") {
        if (args.size() != 2) {
            std::cerr << "trevalo: board needs one level code or identity\n" << Options::Usage();
            return 2;
        }
        return BoardCommand::Run(args[1], std::cout, std::cerr);
    }
    Options options;
    std::string error;
    if (!Options::TryParse(args, options, error)) {
        std::cerr << "trevalo: " << error << "\n" << Options::Usage();
        return 2;
    }
    if (options.help) {
        std::cout << Options::Usage();
        return 0;
    }
    return Run(options);
}

int Program::Run(const Options& options, std::ostream& out) {
    std::ifstream file;
    std::istream* commands = nullptr;
    if (options.commands == "-") {
        commands = &std::cin;
    } else if (!options.commands.empty()) {
        file.open(options.commands);
        if (!file) {
            std::cerr << "trevalo: cannot read the commands file: " << options.commands << "\n";
            return 2;
        }
        commands = &file;
    }
    std::unique_ptr<MenuConsole> console = commands ? std::make_unique<MenuConsole>(*commands, out) : nullptr;

    Vantor::MainThread::Bind();
    Vantor::Device::Launch({options.device, options.data, TREVALO_ASSETS_DIR});
    const auto& device = Vantor::Device::Profile();
    Vantor::Prefs::Open(device.persistentDataPath + "/prefs.sqlite");

    // Commands replay exactly: their frames follow the virtual clock, not the wall.
    if (console)
        Vantor::Player::SetClock(std::make_shared<Vantor::VirtualClock>(1.0 / 60.0));
    else
        Vantor::Player::SetClock(std::make_shared<Vantor::RealClock>(60));
    interrupted.store(false);
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    Vantor::Player::SetInputHook([&console] {
        if (interrupted.load()) Vantor::Application::Quit(0);
        else if (console) console->Frame();
    });

    GameSettings::RegisterTypes();
    // The engine's four start-up hooks, then the first scene; the logo scene loads the rest.
    App::SetAnnounce([&device] {
        Message("Start:<" + device.identifier + " " + device.version + "> device:<" + device.platform + ">");
    });
    App::Boot();
    App::SetAnnounce(nullptr);
    Scenes::Register();
    // The first frames of play, once the game has launched.
    int32_t played = 0;
    auto launched = GameLauncher::OnGameDidLaunch().Add(
        [] { Message("Play:<" + std::to_string(Vantor::Time::frameCount()) + ">"); });
    auto update = GameLauncher::OnGameUpdate().Add([&played] {
        if (Quorvik::Engine::LogoLauncher::Launcher() == nullptr && played < FirstFrames)
            Message("Frame:<" + std::to_string(Vantor::Time::frameCount()) + "> play:<" + std::to_string(++played) + ">");
    });
    Vantor::SceneManager::LoadScene(Scenes::Logo);

    int32_t maxFrames = options.frames ? static_cast<int32_t>(std::min<int64_t>(*options.frames, INT32_MAX)) : -1;
    int32_t code = Vantor::Player::Run(maxFrames);
    GameLauncher::OnGameDidLaunch().Remove(launched);
    GameLauncher::OnGameUpdate().Remove(update);
    Message("Stop:<" + std::to_string(code) + ">");
    Vantor::MainThread::Drain();  // lines posted from other threads during the last frame

    Vantor::Prefs::Save();
    Vantor::Player::SetInputHook(nullptr);
    Quorvik::Engine::Async::Reset();  // the workers end before the log they write to
    Dev::Shutdown();
    Vantor::Prefs::Close();
    // Only now: a second stop request during shutdown must not cut the log short.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    return code;
}

}  // namespace Trevalo
