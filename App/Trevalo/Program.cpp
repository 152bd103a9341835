#include "App/Trevalo/Program.h"

#include <atomic>
#include <csignal>
#include <iostream>
#include <memory>

#include "App/Trevalo/Options.h"
#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Dev/Dev.h"
#include "Runtime/Engine/Dev/DevLog.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Frame/Application.h"
#include "Vantor/Frame/Player.h"
#include "Vantor/Frame/RealClock.h"
#include "Vantor/Prefs/Prefs.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::App;
using Quorvik::Engine::Dev;

std::atomic<bool> interrupted{false};

extern "C" void OnInterrupt(int) { interrupted.store(true); }

const char* const Sender = "Trevalo";

void Message(const std::string& text) {
    if (auto* log = Dev::Log()) log->Message(Sender, text);
}

}  // namespace

int Program::Main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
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

int Program::Run(const Options& options) {
    Vantor::MainThread::Bind();
    Vantor::Device::Launch({options.device, options.data, TREVALO_ASSETS_DIR});
    const auto& device = Vantor::Device::Profile();
    Vantor::Prefs::Open(device.persistentDataPath + "/prefs.sqlite");

    App::SetPlatform(App::AppPlatform(true, device.isEditor, device.isDebugBuild, device.isBatchMode, device.platform));
    App::SetPath(App::AppPath(device.deviceUniqueIdentifier, device.persistentDataPath));
    Dev::Launch(App::Platform(), App::Options());

    Vantor::Player::SetClock(std::make_shared<Vantor::RealClock>(60));
    interrupted.store(false);
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    Vantor::Player::SetInputHook([] {
        if (interrupted.load()) Vantor::Application::Quit(0);
    });

    Message("Start:<" + device.identifier + " " + device.version + "> device:<" + device.platform + ">");
    int32_t maxFrames = options.frames ? static_cast<int32_t>(std::min<int64_t>(*options.frames, INT32_MAX)) : -1;
    int32_t code = Vantor::Player::Run(maxFrames);
    Message("Stop:<" + std::to_string(code) + ">");
    Vantor::MainThread::Drain();  // lines posted from other threads during the last frame

    Vantor::Prefs::Save();
    Vantor::Player::SetInputHook(nullptr);
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    Dev::Shutdown();
    Vantor::Prefs::Close();
    return code;
}

}  // namespace Trevalo
