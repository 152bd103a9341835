/*
 * Keeps the debug switch in the preferences, passes it to the native bridge and picks the getter
 * and setter for the running platform. DebugMode is the way in, and in a debug build it sends the
 * stored value on before choosing the pair. Both setters go through Store, so preference and
 * bridge change together, while the getters read other state and can differ from the stored
 * switch.
 */
#include "Assets/Packages/Firebase/Runtime/FirebaseDebug.h"

#include <optional>
#include <string>

#include "Assets/Packages/Firebase/Runtime/FirebaseNative.h"
#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppInfo.h"
#include "Runtime/Engine/App/AppPlatform.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Vantor/Prefs/Prefs.h"
#include "Vantor/Services/Native/AndroidJavaClass.h"

namespace Quorvik::Third {

using Quorvik::Engine::App;

namespace {

constexpr const char* Tag = "FirebaseDebug";

bool IsAndroid() { return App::Platform().Runtime() == "Android"; }
bool IsIos() { return App::Platform().Runtime() == "IPhonePlayer"; }

void Store(bool enabled) {
    Vantor::Prefs::SetInt(FirebaseDebug::Key, enabled ? 1 : 0);
    Vantor::Prefs::Save();
    FirebaseNative::Debug(enabled);
}

void Log(const std::string& text, bool error) {
    auto* log = Quorvik::Engine::Dev::Log();
    if (log == nullptr) return;
    if (error) log->Error(Tag, text);
    else log->Message(Tag, text);
}

// The pair is made once and shared; its functions capture nothing, so they ask the platform and
// app afresh at each use.
FirebaseDebug::Mode Android() {
    static const FirebaseDebug::Mode mode{
        std::make_shared<const FirebaseDebug::Getter>([] {
            const Vantor::AndroidJavaClass properties(FirebaseDebug::SystemPropertiesClass);
            const auto result = properties.CallStatic("get", {std::optional<std::string>(FirebaseDebug::SystemProperty)});
            // The mode counts as on only when the property holds this app's bundle id; a failed
            // call or absent text reads as off.
            return result.ok && result.text && *result.text == App::Info().Bundle();
        }),
        std::make_shared<const FirebaseDebug::Setter>([](bool enabled) {
            if (!App::Platform().IsDebug()) return;
            Store(enabled);
            Log(std::string("For apply debug=") + (enabled ? "True" : "False") + " need enter in command line:", false);
            // The property is not set from here, so the getter's answer changes only after the
            // logged command is run. For bundle com.example.game, turning on logs the property
            // name followed by com.example.game; turning off logs .none. in its place.
            Log(std::string("adb shell setprop ") + FirebaseDebug::SystemProperty + " " +
                    (enabled ? App::Info().Bundle() : std::string(".none.")),
                true);
        })};
    return mode;
}

FirebaseDebug::Mode Ios() {
    static const FirebaseDebug::Mode mode{
        std::make_shared<const FirebaseDebug::Getter>([] {
            // Both keys must hold 1. Store writes FirebaseDebug::Key and neither of these, so a
            // toggle need not show in this answer straight away.
            return Vantor::Prefs::GetInt("/google/firebase/debug_mode") == 1 &&
                   Vantor::Prefs::GetInt("/google/measurement/debug_mode") == 1;
        }),
        std::make_shared<const FirebaseDebug::Setter>([](bool enabled) {
            if (!App::Platform().IsDebug()) return;
            Store(enabled);
            Log("firebase restart application", true);
        })};
    return mode;
}

}  // namespace

FirebaseDebug::Mode FirebaseDebug::DebugMode(bool initial) {
    if (!App::Platform().IsDebug()) {
        // A switch left from a debug build is not honoured by a release build.
        if ((IsAndroid() || IsIos()) && Vantor::Prefs::HasKey(Key)) {
            Vantor::Prefs::DeleteKey(Key);
            Vantor::Prefs::Save();
        }
        return {};
    }
    // The argument counts only while nothing is stored: a stored 0 survives a later call with
    // true.
    if (!Vantor::Prefs::HasKey(Key)) {
        Vantor::Prefs::SetInt(Key, initial ? 1 : 0);
        Vantor::Prefs::Save();
    }
    FirebaseNative::Debug(Vantor::Prefs::GetInt(Key) == 1);
    if (IsAndroid()) return Android();
    if (IsIos()) return Ios();
    return {};
}

}  // namespace Quorvik::Third
