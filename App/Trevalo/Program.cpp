#include "App/Trevalo/Program.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "App/Trevalo/BoardCommand.h"
#include "App/Trevalo/LevelCheck.h"
#include "App/Trevalo/LevelCommand.h"
#include "App/Trevalo/MenuConsole.h"
#include "App/Trevalo/Options.h"
#include "App/Trevalo/PlayClock.h"
#include "App/Trevalo/PlayCommand.h"
#include "App/Trevalo/Scenes.h"
#include "Assets/Scripts/Board/VehicleTemplates.h"
#include "Assets/Scripts/GUI/GUIVehicleModelTemplates.h"
#include "Assets/Scripts/GameSettings.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Pelvane/Core/IDFAHelper.h"
#include "Runtime/Engine/App/Global/AppScene.h"
#include "Runtime/Engine/Async/Async.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Launcher/LogoLauncher.h"
#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Frame/Loop/Application.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/RealClock.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Prefs/Prefs.h"
#include "Vantor/Resources/Resources.h"
#include "Vantor/Services/Native/PelvanePluginsFake.h"
#include "Vantor/Services/Privacy/AgeSignalsFake.h"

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

// A phone profile brings the publisher's native plugins, as a phone has them.
std::unique_ptr<Vantor::PelvanePluginsFake>& PelvanePlugins() {
    static std::unique_ptr<Vantor::PelvanePluginsFake> plugins;
    return plugins;
}

// And the ad SDK's native privacy pieces (age signals, store country, package assets).
std::unique_ptr<Vantor::AgeSignalsFake>& AgeSignals() {
    static std::unique_ptr<Vantor::AgeSignalsFake> signals;
    return signals;
}

}  // namespace

int Program::Main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool help = !args.empty() && std::any_of(args.begin() + 1, args.end(), [](const std::string& arg) {
        return arg == "--help" || arg == "-h";
    });
    if (help && (args[0] == "board" || args[0] == "level" || args[0] == "levels")) {
        std::cout << Options::Usage();
        return 0;
    }
    if (!args.empty() && args[0] == "board") {
        if (args.size() != 2) {
            std::cerr << "trevalo: board needs one level code or identity\n" << Options::Usage();
            return 2;
        }
        return BoardCommand::Run(args[1], std::cout, std::cerr);
    }
    if (!args.empty() && args[0] == "play") return PlayCommand::Main({args.begin() + 1, args.end()});
    if (!args.empty() && args[0] == "level") {
        if (args.size() != 3 || args[1] != "encode") {
            std::cerr << "trevalo: level needs: encode FILE\n" << Options::Usage();
            return 2;
        }
        return LevelCommand::Encode(args[2], std::cout, std::cerr);
    }
    if (!args.empty() && args[0] == "levels") {
        Options options;
        std::string error;
        // The check reads nothing but the data folder: any other option would be taken in vain.
        for (size_t i = 2; i < args.size() && error.empty(); ++i) {
            if (args[i] != "--data") error = "unknown option: " + args[i];
            else if (i + 1 >= args.size() || args[i + 1].empty()) error = "--data needs a value";
            else options.data = args[++i];
        }
        if (args.size() < 2 || args[1] != "check" || !error.empty()) {
            std::cerr << "trevalo: levels needs: check [--data DIR]" << (error.empty() ? "" : ": " + error) << "\n"
                      << Options::Usage();
            return 2;
        }
        Vantor::Debug::SetConsoleWriter([](const std::string&) {});  // the report is the output
        const int status = LevelCheck::Run(options, std::cout);
        Vantor::Debug::SetConsoleWriter(nullptr);
        return status;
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

void Program::Boot(const Options& options, std::shared_ptr<Vantor::Clock> clock, std::function<void()> frame) {
    Vantor::MainThread::Bind();
    if (std::string reason; !Vantor::Device::Launch({options.device, options.data, TREVALO_ASSETS_DIR}, &reason))
        std::cerr << "Device file " << options.device << " not read (" << reason << "): the desktop profile is used\n";
    const auto& device = Vantor::Device::Profile();
    Vantor::Prefs::Open(device.persistentDataPath + "/prefs.sqlite");
    if (device.platform == "Android") PelvanePlugins() = std::make_unique<Vantor::PelvanePluginsFake>();
    if (device.platform == "Android") {
        AgeSignals() = std::make_unique<Vantor::AgeSignalsFake>();
        AgeSignals()->ServeFolder(std::string(TREVALO_ASSETS_DIR) + "/StreamingAssets");
    }

    Vantor::Player::SetClock(std::move(clock));
    interrupted.store(false);
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    Vantor::Player::SetInputHook([frame = std::move(frame)] {
        if (interrupted.load()) Vantor::Application::Quit(0);
        else if (frame) frame();
    });

    GameSettings::RegisterTypes();
    MoneyTypeExtension::Currencies();  // the game's money types, before any money is made
    // The board's car templates, before the pool service builds the pools its asset lists.
    VehicleTemplates::Register();
    GUIVehicleModelTemplates::Register();  // the interface models, in the same pool service
    // The engine's four start-up hooks, then the first scene; the logo scene loads the rest.
    App::SetAnnounce([&device] {
        Message("Start:<" + device.identifier + " " + device.version + "> device:<" + device.platform + ">");
        // The store opened before the log had a file to keep what it said.
        if (const std::string report = StoreReport(); !report.empty())
            if (auto* log = Dev::Log()) log->Warning(Sender, report);
    });
    App::Boot();
    App::SetAnnounce(nullptr);
    Scenes::Register();
}

void Program::Shutdown(int32_t code) {
    Message("Stop:<" + std::to_string(code) + ">");
    Vantor::MainThread::Drain();  // lines posted from other threads during the last frame

    Vantor::Prefs::Save();
    PelvanePlugins().reset();
    AgeSignals().reset();
    Vantor::Player::SetInputHook(nullptr);
    Quorvik::Engine::Async::Reset();  // the workers end before the log they write to
    Dev::Shutdown();
    Vantor::Prefs::Close();
    // Loaded assets hold the templates and scene objects of this run; a later run in the same
    // process reads them afresh.
    Vantor::Resources::UnloadAll();
    Pelvane::IDFAHelper::Reset();  // the device's advertising id, cached for the run
    // Only now: a second stop request during shutdown must not cut the log short.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

bool Program::Interrupted() { return interrupted.load(); }

std::string Program::StoreReport() {
    using Kind = Vantor::Prefs::Refusal::Kind;
    const Vantor::Prefs::Refusal refused = Vantor::Prefs::Refused();
    const std::string store = "Saves in " + Vantor::Prefs::File();
    const std::string unsaved = ": nothing of this run can be saved";
    switch (refused.kind) {
        case Kind::None: return {};
        case Kind::SetAside: return store + " unreadable (" + refused.reason + "): moved to " + refused.aside + "; a new game starts";
        case Kind::InUse: return store + " in use by another process (" + refused.reason + ")" + unsaved;
        case Kind::Unopenable: return store + " cannot be opened (" + refused.reason + ")" + unsaved;
        case Kind::Unmovable: return store + " unreadable (" + refused.reason + ") and cannot be moved aside" + unsaved;
        case Kind::MemoryOnly:
            return store + " cannot be created (" + refused.reason + ")" +
                   (refused.aside.empty() ? std::string() : "; the unreadable file moved to " + refused.aside) + unsaved;
    }
    return {};
}

bool Program::LaunchGame(int32_t maxFrames) {
    bool launched = false;
    auto handle = GameLauncher::OnGameDidLaunch().Add([&launched] { launched = true; });
    Vantor::SceneManager::LoadScene(Scenes::Logo);
    // A frame held at zero delta while a worker's answer is pending (play) takes no game time
    // and does not count; the wall clock's bound is a guard only.
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(LaunchGuardSeconds);
    for (int32_t frame = 0; frame < maxFrames && !launched && !Vantor::Player::stopped() &&
                            std::chrono::steady_clock::now() < guard;) {
        Vantor::Player::Step(1);
        if (Vantor::Time::unscaledDeltaTime() > 0.0f) ++frame;
    }
    GameLauncher::OnGameDidLaunch().Remove(handle);
    return launched;
}

int Program::Run(const Options& options, std::ostream& out) {
    std::ifstream file;
    std::istream* commands = nullptr;
    if (options.commands == "-") {
        commands = &std::cin;
    } else if (!options.commands.empty()) {
        // A folder opens as a stream that reads nothing, which would run no command and quit.
        if (std::error_code ec; std::filesystem::is_regular_file(options.commands, ec)) file.open(options.commands);
        if (!file.is_open() || !file) {
            std::cerr << "trevalo: cannot read the commands file: " << options.commands << "\n";
            return 2;
        }
        commands = &file;
    }
    std::unique_ptr<MenuConsole> console = commands ? std::make_unique<MenuConsole>(*commands, out) : nullptr;
    // Commands replay exactly: their frames follow play's frame clock, held for the whole run, so
    // no frame moves while work handed to another thread has not come back.
    bool started = false;
    if (console) {
        auto frames = std::make_shared<PlayClock::Frames>(1.0 / 60.0);
        frames->Hold(true);
        // The commands act on the launched game: before it the menu has nothing to show.
        Boot(options, frames, [&console, &started] {
            if (started) console->Frame();
        });
    } else {
        Boot(options, std::make_shared<Vantor::RealClock>(60));
    }
    // The first frames of play, once the game has launched.
    int32_t played = 0;
    auto launched = GameLauncher::OnGameDidLaunch().Add([&started] {
        started = true;
        Message("Play:<" + std::to_string(Vantor::Time::frameCount()) + ">");
    });
    auto update = GameLauncher::OnGameUpdate().Add([&played] {
        if (Quorvik::Engine::LogoLauncher::Launcher() == nullptr && played < FirstFrames)
            Message("Frame:<" + std::to_string(Vantor::Time::frameCount()) + "> play:<" + std::to_string(++played) + ">");
    });
    Vantor::SceneManager::LoadScene(Scenes::Logo);

    int32_t maxFrames = options.frames ? static_cast<int32_t>(std::min<int64_t>(*options.frames, INT32_MAX)) : -1;
    int32_t code = console ? RunCommands(*console, maxFrames, started) : Vantor::Player::Run(maxFrames);
    GameLauncher::OnGameDidLaunch().Remove(launched);
    GameLauncher::OnGameUpdate().Remove(update);
    Shutdown(code);
    return code;
}

int32_t Program::RunCommands(MenuConsole& console, int32_t maxFrames, const bool& started) {
    constexpr int32_t LaunchFrames = LaunchGuardSeconds * 60;
    bool failed = false;
    for (int32_t frame = 0; (maxFrames < 0 || frame < maxFrames) && !Vantor::Player::stopped() && !console.Finished();
         ++frame) {
        if (!started && frame >= LaunchFrames) {
            std::cerr << "trevalo: the game did not launch in " << LaunchFrames << " frames: no command ran\n";
            failed = true;
            break;
        }
        Vantor::Player::Step(1);
    }
    const int32_t status = failed || console.Failed() ? 1 : 0;
    // The end of the input quits, once the workers are back: one answering after the quit would
    // meet closed queues. The shutdown runs the answers they left in the main thread's queue.
    if (console.Finished() && !Vantor::Player::stopped()) {
        PlayClock::Frames::AwaitWorkers();
        Vantor::Player::Quit(status);
    }
    return std::max(status, Vantor::Application::exitCode());
}

}  // namespace Trevalo
