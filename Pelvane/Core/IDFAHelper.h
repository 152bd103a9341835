#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Vantor/Async/Task.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Services/Native/NativeMessage.h"

namespace Pelvane {

// Takes the advertising-id plugin's answers sent to "IDFAPluginAndroidCallback".
class IDFAPluginAndroidCallback : public Vantor::Behaviour, public Vantor::NativeMessageReceiver {
public:
    Vantor::Event<const std::string&> Success;
    Vantor::Event<> Error;

    void OnSuccess(const std::string& text) { Success.Raise(text); }
    void OnError(const std::string&) { Error.Raise(); }
    bool OnNativeMessage(const std::string& method, const std::string& text) override;
};

// The advertising identifier from the native plugin, with the user's limit-ad-tracking choice.
// Off Android, and whenever the plugin fails or limits tracking, the answer is the zero id.
class IDFAPlugin {
public:
    static constexpr const char* ZeroIDFA = "00000000-0000-0000-0000-000000000000";
    static constexpr const char* ClassName = "com.pelvane.idfaplugin.IDFAPlugin";
    static constexpr const char* CallbackObjectName = "IDFAPluginAndroidCallback";
    enum class Status : int32_t { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };
    using Callback = std::function<void(const std::string& identifier, bool trackingEnabled)>;

    static Status AuthorizationStatus() { return Status::Authorized; }
    static void RequestAuthorization(const std::function<void(Status)>& callback) {
        if (callback) callback(Status::Authorized);
    }
    // Remembers the callback (a later request replaces it) and asks the plugin: a cached answer
    // at once, else the answer comes as a message to the callback object.
    static bool RequestIDFA(Callback callback);
    // "id;flag", the flag true (any case) when tracking is limited; anything else is the
    // plugin's error.
    static void Interpret(const std::string& answer);
    static void Reset();  // tests
};

class IDFAHelper {
public:
    // The cached identifier, else the zero id.
    static std::string Get();
    // The cached identifier, else asked for and awaited up to ten one-second waits; a late
    // answer still fills the cache.
    static Vantor::Task<std::string> GetAsync();
    static Vantor::Task<std::string> ForceRefresh();
    static Vantor::Event<>& ForceRefreshed();
    static void Reset();  // tests
};

// Takes the app-set-id plugin's answer sent to "SetAppIdPluginAndroidCallback".
class SetAppIdPluginCallback : public Vantor::Behaviour, public Vantor::NativeMessageReceiver {
public:
    Vantor::Event<const std::string&> Completed;

    void OnCompleted(const std::string& appId) { Completed.Raise(appId); }
    bool OnNativeMessage(const std::string& method, const std::string& text) override;
};

// The app-set identifier: none off Android, or without an answer within 10 s.
class SetAppIdPlugin {
public:
    static constexpr const char* ClassName = "com.pelvane.setappidplugin.SetAppIdPlugin";
    static constexpr const char* CallbackObjectName = "SetAppIdPluginAndroidCallback";
    static constexpr double TimeoutSeconds = 10.0;

    static Vantor::Task<std::optional<std::string>> RequestSetAppId();
    static void Reset();  // tests
};

}  // namespace Pelvane
