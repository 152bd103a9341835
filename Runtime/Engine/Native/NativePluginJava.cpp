/*
 * Launches the platform class once in the constructor and afterwards forwards existence checks and
 * sends to its static entries. The class handle doubles as the live flag: while it is null, both
 * calls answer neutrally without touching the platform. Calls into the platform's static entries
 * go through one guard, which turns failures into a warning and a reset result.
 */
#include "Runtime/Engine/Native/NativePluginJava.h"

#include "Runtime/Engine/Dev/Facade/DevLog.h"

namespace Quorvik::Engine {
namespace {

// Per thread, so silencing one thread leaves the warnings of the others alone.
thread_local bool quietThread = false;

}  // namespace

// The earlier value is saved so that guards can nest: when an inner one ends, the thread stays
// quiet until the outer one ends too.
NativePluginJava::Quiet::Quiet() : previous(quietThread) { quietThread = true; }
NativePluginJava::Quiet::~Quiet() { quietThread = previous; }

NativePluginJava::NativePluginJava(bool editor) {
    if (editor) return;
    auto handle = std::make_unique<NativePluginJavaClass>(JavaNativeName);
    // No such platform class (a desktop run): the variant stays inert.
    if (!handle->Valid()) return;
    // Built before the launch because the launch call hands it to the platform class.
    auto bridge = std::make_shared<NativePluginJavaBridge>(JavaBridgeName, Native::NativePlugin::NativeToSharpLog,
                                                           Native::NativePlugin::NativeToSharpSend);
    Vantor::JavaResult launched;
    // A launch that fails leaves the variant inert rather than half live.
    if (!BridgeJava(handle->sharpToJavaLaunch,
                    [&] { return handle->CallStatic(handle->sharpToJavaLaunch, {bridge}); }, launched))
        return;
    nativeClass = std::move(handle);
    nativeBridge = std::move(bridge);
    // An absent version is no "0.0.0": the variant is live.
    version = launched.text.value_or("");
}

bool NativePluginJava::ExistNative(const std::string& nameManager) {
    // The platform side gets the package-qualified name: "QKPopupManager" becomes
    // "com.quorvik.plugin.QKPopupManager".
    std::string full = JavaPackageName + "." + nameManager;
    if (!nativeClass) return false;
    Vantor::JavaResult result;
    if (!BridgeJava(nativeClass->sharpToJavaExistName,
                    [&] { return nativeClass->CallStatic(nativeClass->sharpToJavaExistName, {full}); }, result))
        return false;
    return result.flag;
}

std::optional<std::string> NativePluginJava::SendNative(const std::string& nameManager, const std::string& key,
                                                        const std::optional<std::string>& value) {
    std::string full = JavaPackageName + "." + nameManager;
    // Inert and failed sends both answer absent, so a caller can't tell them from a native reply
    // that is itself absent.
    if (!nativeClass) return std::nullopt;
    Vantor::JavaResult result;
    if (!BridgeJava(nativeClass->sharpToJavaSendName,
                    [&] {
                        return nativeClass->CallStatic(nativeClass->sharpToJavaSendName,
                                                       {full, std::optional<std::string>(key), value});
                    },
                    result))
        return std::nullopt;
    return result.text;
}

// Three outcomes count as failure: a result whose ok is false, a standard exception, and anything
// else thrown. None of them leaves this function, so callers need only test the returned bool.
bool NativePluginJava::BridgeJava(const std::string& method, const std::function<Vantor::JavaResult()>& action,
                                  Vantor::JavaResult& result) {
    std::string error;
    try {
        result = action();
        if (result.ok) return true;
        error = result.error;
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown failure";
    }
    // Drops whatever a failed call left behind, so no partial flag or text reaches the caller,
    // quiet thread or not.
    result = Vantor::JavaResult();
    if (quietThread) return false;
    if (auto* log = Dev::Log()) log->Warning("NativePluginJava", "<" + method + "> = " + error);
    return false;
}

}  // namespace Quorvik::Engine
