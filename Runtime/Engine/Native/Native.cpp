#include "Runtime/Engine/Native/Native.h"

#include <atomic>
#include <map>
#include <mutex>

#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Native/NativeManager.h"
#include "Runtime/Engine/Native/NativePluginCpp.h"
#include "Runtime/Engine/Native/NativePluginJava.h"
#include "Runtime/Engine/Native/NativePluginObjc.h"
#include "Runtime/Engine/Native/NativePluginWeb.h"

namespace Quorvik::Engine {

struct Native::State {
    std::mutex lock;
    std::shared_ptr<NativePluginCpp> pluginCpp;
    std::shared_ptr<NativePluginJava> pluginJava;
    std::shared_ptr<NativePluginObjc> pluginObjc;
    std::shared_ptr<NativePluginWeb> pluginWeb;
    std::atomic<uint64_t> generation{1};
    // The native side reads the registry from its own threads while services bind on the
    // main thread, so it is locked.
    std::mutex callbackLock;
    std::map<std::string, INative::Callback> nativeToSharp;
};

Native::State& Native::Shared() {
    static State* state = new State();  // native threads may still call in at process end
    return *state;
}

namespace {

bool Live(const std::shared_ptr<Native::NativePlugin>& plugin) {
    return plugin != nullptr && plugin->VersionNative() != "0.0.0";
}

}  // namespace

std::string Native::Launch(const App::AppPlatform& platform) {
    bool editor = platform.IsEditor();
    std::string report = "\n";
    auto cpp = std::make_shared<NativePluginCpp>(editor);
    report += "NativePluginCpp<" + cpp->VersionNative() + ">\n";
    auto java = std::make_shared<NativePluginJava>(editor);
    report += "NativePluginJava<" + java->VersionNative() + ">\n";
    auto objc = std::make_shared<NativePluginObjc>(editor);
    report += "NativePluginObjc<" + objc->VersionNative() + ">\n";
    auto web = std::make_shared<NativePluginWeb>(editor);
    report += "NativePluginWeb<" + web->VersionNative() + ">\n";
    auto& s = Shared();
    {
        std::lock_guard guard(s.lock);
        s.pluginCpp = std::move(cpp);
        s.pluginJava = std::move(java);
        s.pluginObjc = std::move(objc);
        s.pluginWeb = std::move(web);
    }
    s.generation.fetch_add(1);
    return report;
}

bool Native::IsJava() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    return Live(s.pluginJava);
}

bool Native::IsObjc() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    return Live(s.pluginObjc);
}

bool Native::Manager(const std::string& nameManager, std::shared_ptr<INative>& manager) {
    manager = std::make_shared<NativeManager>(nameManager);
    return true;
}

bool Native::ManagerJava(const std::string& nameManager, std::shared_ptr<INative>& manager) {
    return ManagerJava(nameManager, nullptr, manager);
}

bool Native::ManagerJava(const std::string& nameManager, INative::Callback callbackManager,
                         std::shared_ptr<INative>& manager) {
    std::shared_ptr<NativePlugin> plugin;
    {
        auto& s = Shared();
        std::lock_guard guard(s.lock);
        plugin = s.pluginJava;
    }
    // Before launch there is no variant to reach: an inert channel.
    if (!plugin) return Manager(nameManager, manager) && false;
    manager = plugin->ManagerNative(nameManager, std::move(callbackManager));
    return manager->CanToNativeSend();
}

bool Native::ManagerObjc(const std::string& nameManager, std::shared_ptr<INative>& manager) {
    return ManagerObjc(nameManager, nullptr, manager);
}

bool Native::ManagerObjc(const std::string& nameManager, INative::Callback callbackManager,
                         std::shared_ptr<INative>& manager) {
    std::shared_ptr<NativePlugin> plugin;
    {
        auto& s = Shared();
        std::lock_guard guard(s.lock);
        plugin = s.pluginObjc;
    }
    if (!plugin) return Manager(nameManager, manager) && false;
    manager = plugin->ManagerNative(nameManager, std::move(callbackManager));
    return manager->CanToNativeSend();
}

uint64_t Native::Generation() { return Shared().generation.load(); }

void Native::Reset() {
    auto& s = Shared();
    {
        std::lock_guard guard(s.lock);
        s.pluginCpp.reset();
        s.pluginJava.reset();
        s.pluginObjc.reset();
        s.pluginWeb.reset();
    }
    NativePlugin::ClearNativeToSharp();
    s.generation.fetch_add(1);
}

std::shared_ptr<INative> Native::NativePlugin::ManagerNative(const std::string& nameManager,
                                                            INative::Callback callback) {
    {
        auto& s = Shared();
        std::lock_guard guard(s.callbackLock);
        s.nativeToSharp[nameManager] = std::move(callback);
    }
    // The channel keeps its variant alive.
    auto self = shared_from_this();
    return std::make_shared<NativeManager>(
        nameManager, [self](const std::string& name) { return self->ExistNative(name); },
        [self](const std::string& name, const std::string& key, const std::optional<std::string>& value) {
            return self->SendNative(name, key, value);
        });
}

void Native::NativePlugin::NativeToSharpLog(const std::string& message) {
    if (auto* log = Dev::Log()) log->Warning("Native", "Native message<" + message + ">");
}

std::optional<std::string> Native::NativePlugin::NativeToSharpSend(const std::string& nameManager,
                                                                   const std::string& key,
                                                                   const std::optional<std::string>& value) {
    INative::Callback callback;
    {
        auto& s = Shared();
        std::lock_guard guard(s.callbackLock);
        auto found = s.nativeToSharp.find(nameManager);
        if (found == s.nativeToSharp.end()) return std::string();
        callback = found->second;
    }
    if (!callback) return std::nullopt;
    return callback(key, value);
}

void Native::NativePlugin::ClearNativeToSharp() {
    auto& s = Shared();
    std::lock_guard guard(s.callbackLock);
    s.nativeToSharp.clear();
}

}  // namespace Quorvik::Engine
