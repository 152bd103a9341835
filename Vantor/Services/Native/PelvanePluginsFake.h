#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Vantor/Services/Native/AndroidJavaClass.h"

namespace Vantor {

// A scriptable stand-in for the publisher's native Android plugins: registers the
// "com.pelvane.*" classes, "android.os.Build$VERSION" and the package manager until destroyed, records every call,
// and answers each method as scripted: with a result at once, with a message to a named scene
// object after N frames (main thread), or through the proxy object it was passed, on the
// caller's thread or a native thread of its own. Unscripted methods answer as a phone of the
// running device profile does. Thread-safe.
class PelvanePluginsFake {
public:
    using Reply = std::function<JavaResult(const std::vector<JavaArg>& args)>;

    struct Answer {
        Reply reply;  // the call's result; none returns null
        // A message to the scene object `object` after `frames` frames.
        bool sends = false;
        std::string object;
        std::string message;
        std::string text;
        int32_t frames = 0;
        // A call of `proxyMethod` with `text` on the proxy argument.
        bool callsProxy = false;
        std::string proxyMethod;
        bool fromThread = false;
    };
    static Answer Returns(JavaResult result);
    static Answer Messages(std::string object, std::string message, std::string text, int32_t frames = 0);
    static Answer CallsBack(std::string proxyMethod, std::string text, bool fromThread);
    // Returns null and never answers.
    static Answer Silent() { return {}; }

    struct Call {
        std::string className;
        std::string method;
        std::vector<std::optional<std::string>> texts;  // the text arguments
        bool withProxy = false;
    };

    static constexpr const char* IDFAPlugin = "com.pelvane.idfaplugin.IDFAPlugin";
    static constexpr const char* SetAppIdPlugin = "com.pelvane.setappidplugin.SetAppIdPlugin";
    static constexpr const char* LanguageCode = "com.pelvane.languageCode.LanguageCode";
    static constexpr const char* MemoryPlugin = "com.pelvane.MemoryPlugin";
    static constexpr const char* StartupTime = "com.pelvane.StartupTimeApplication";
    static constexpr const char* CrossPromoAppCheck = "com.pelvane.CrossPromoAppCheck";
    static constexpr const char* CarrierData = "com.pelvane.NativeCarrierData";
    static constexpr const char* DeviceData = "com.pelvane.NativeDeviceData";
    static constexpr const char* InstallData = "com.pelvane.NativeInstallData";
    static constexpr const char* InstallSourceData = "com.pelvane.NativeInstallSourceData";
    static constexpr const char* PushTokenUtils = "com.pelvane.PushTokenUtils";
    static constexpr const char* BuildVersion = "android.os.Build$VERSION";
    static constexpr const char* PackageManager = "android.content.pm.PackageManager";
    static constexpr const char* SystemProperties = "android.os.SystemProperties";

    // The phone's answers: an advertising id and an app-set id by message two frames later,
    // the profile's memory, JSON texts of carrier, device and install data, the referrer from
    // a native thread, a push token a second later, API level 34, and empty system properties.
    PelvanePluginsFake();
    ~PelvanePluginsFake();
    PelvanePluginsFake(const PelvanePluginsFake&) = delete;
    PelvanePluginsFake& operator=(const PelvanePluginsFake&) = delete;

    void Set(const std::string& className, const std::string& method, Answer answer);
    // Every later call of the method raises `error`.
    void Fail(const std::string& className, const std::string& method, std::string error);

    std::vector<Call> Calls() const;
    int32_t Count(const std::string& className, const std::string& method) const;
    void ClearCalls();
    // Waits for the native threads started so far.
    void JoinThreads();

    static const std::vector<std::string>& ClassNames();

private:
    JavaResult Static(const std::string& className, const std::string& method, const std::vector<JavaArg>& args);
    void Defaults();

    mutable std::mutex lock;
    std::map<std::pair<std::string, std::string>, Answer> answers;
    std::vector<Call> calls;
    std::vector<std::thread> threads;
};

}  // namespace Vantor
