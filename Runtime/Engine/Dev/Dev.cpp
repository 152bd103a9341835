#include "Runtime/Engine/Dev/Facade/Dev.h"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Dev/Facade/DevMenu.h"
#include "Runtime/Engine/Dev/Facade/DevProfiler.h"
#include "Runtime/Engine/Dev/DevSocket.h"
#include "Runtime/Engine/Dev/DevWeb.h"
#include "Runtime/Engine/Values/ValueLog.h"

namespace Quorvik::Engine {
namespace {

struct State {
    bool launched = false;
    Dev::DevInfo devInfo;
    std::atomic<Dev::DevWeb*> devWeb{nullptr};
    std::atomic<Dev::DevSocket*> devSocket{nullptr};
    std::atomic<Dev::DevMenu*> devMenu{nullptr};
    std::atomic<Dev::DevProfiler*> devProfiler{nullptr};
    std::atomic<Dev::DevLog*> devLog{nullptr};
};

State& Shared() {
    static State state;
    return state;
}

template <typename T>
void Drop(std::atomic<T*>& slot) {
    delete slot.exchange(nullptr);
}

void ValueSink(Vantor::LogType type, const std::string& sender, const std::string& text) {
    auto* log = Dev::Log();
    if (log == nullptr) return;
    if (type == Vantor::LogType::Warning)
        log->Warning(sender, text);
    else if (Dev::LogStack(type))
        log->Error(sender, text);
    else
        log->Message(sender, text);
}

bool Feature(bool found, bool value, bool fallback) { return found ? value : fallback; }

char Hex(int digit) { return "0123456789ABCDEF"[digit & 15]; }

void Channel(std::string& out, float value) {
    float clamped = std::clamp(value, 0.0f, 1.0f);
    if (std::isnan(value)) clamped = 0.0f;
    // Half to even, as the platform's rounding does (127.5 gives 128).
    int byte = static_cast<int>(std::nearbyint(clamped * 255.0f));
    out += Hex(byte >> 4);
    out += Hex(byte);
}

}  // namespace

bool Dev::Launch(const App::AppPlatform& platform, const App::AppOptions& options) {
    auto& s = Shared();
    if (s.launched) {
        // Once per process: the feature objects are never replaced.
        if (auto* log = Dev::Log()) log->Error("Dev", "Check logic, Dev launched twice");
        return true;
    }
    s.launched = true;
    bool debug = platform.IsDebug();
    bool editor = platform.IsEditor();
    bool batch = platform.IsBatch();
    bool log = false, menu = false, profiler = false, socket = false, web = false;
    bool foundLog = options.DevLog(log);
    bool foundMenu = options.DevMenu(menu);
    bool foundProfiler = options.DevProfiler(profiler);
    bool foundSocket = options.DevSocket(socket);
    bool foundWeb = options.DevWeb(web);
    s.devInfo = DevInfo({Feature(foundLog, log, debug || batch), Feature(foundMenu, menu, debug),
                         Feature(foundProfiler, profiler, debug), Feature(foundSocket, socket, debug && !editor),
                         Feature(foundWeb, web, debug)});

    Vantor::Debug::SetFilterLogType(debug || batch ? Vantor::LogType::Log : Vantor::LogType::Assert);
    Vantor::Debug::SetLogEnabled(debug || editor);
    Vantor::Debug::SetConsole(false);

    const DevInfo& info = s.devInfo;
    if (info.FeatureLog()) s.devLog.store(new DevLog(info));
    if (info.FeatureMenu()) s.devMenu.store(new DevMenu());
    if (info.FeatureWeb()) s.devWeb.store(new DevWeb());
    if (info.FeatureSocket()) s.devSocket.store(new DevSocket());
    if (info.FeatureProfiler()) s.devProfiler.store(new DevProfiler());

    // The value and collection types log through the sink too, when it exists.
    ValueLog::SetDebug(debug);
    if (info.FeatureLog()) ValueLog::SetSink(ValueSink);
    return true;
}

void Dev::Shutdown() {
    auto& s = Shared();
    Drop(s.devLog);  // first: its sink reads the others
    Drop(s.devProfiler);
    Drop(s.devSocket);
    Drop(s.devWeb);
    Drop(s.devMenu);
    s.devInfo = DevInfo();
    s.launched = false;
    ValueLog::SetSink(nullptr);
    ValueLog::SetDebug(false);
}

const Dev::DevInfo& Dev::Info() { return Shared().devInfo; }
Dev::DevLog* Dev::Log() { return Shared().devLog.load(); }
Dev::DevMenu* Dev::Menu() { return Shared().devMenu.load(); }
Dev::DevWeb* Dev::Web() { return Shared().devWeb.load(); }
Dev::DevSocket* Dev::Socket() { return Shared().devSocket.load(); }
Dev::DevProfiler* Dev::Profiler() { return Shared().devProfiler.load(); }

Vantor::EventHandle Dev::OnDebugAdd(std::function<void(IDevDebug&)> builder) {
    DevMenu* menu = Menu();
    if (menu == nullptr) return {};
    return menu->Add(std::move(builder));
}

bool Dev::OnDebugRemove(Vantor::EventHandle handle) {
    DevMenu* menu = Menu();
    return menu != nullptr && menu->Remove(handle);
}

std::string Dev::LogSender(const std::string& sender, float r, float g, float b) {
    std::string tag = "<color=#";
    Channel(tag, r);
    Channel(tag, g);
    Channel(tag, b);
    tag += ">";
    tag += sender;
    tag += "</color>";
    return tag;
}

bool Dev::LogStack(Vantor::LogType type) {
    return type == Vantor::LogType::Error || type == Vantor::LogType::Assert || type == Vantor::LogType::Exception;
}

void Dev::EngineBreak() { Vantor::Debug::Break(); }

std::string Dev::FullTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? demangled.get() : type.name();
}

std::string Dev::TypeName(const std::type_info& type) {
    std::string full = FullTypeName(type);
    // The last name at template depth 0: "a::B<c::D>::E" gives "E".
    int depth = 0;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == '<' || c == '(') ++depth;
        else if (c == '>' || c == ')') --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            begin = i + 2;
            ++i;
        }
    }
    return full.substr(begin);
}

}  // namespace Quorvik::Engine
