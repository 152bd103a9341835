/*
 * Runs the Firebase start as two launcher steps and answers questions about the configuration, the
 * user identifier and ad platform names. The ThirdManager hook asks Config whether setup is on; if
 * so, it hands over a factory whose pair holds the dependency check with app creation, and an
 * extra step. The check copies the alive flag before its wait and tests it through Live
 * afterwards, since the manager may be destroyed meanwhile. The debug menu callback is held from
 * AwakeManager to DestroyManager, and the destructor removes one that is still registered.
 */
#include "Assets/Packages/Firebase/Runtime/FirebaseManager.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <vector>

#include "Assets/Packages/Firebase/Runtime/FirebaseConst.h"
#include "Assets/Packages/Firebase/Runtime/FirebaseNative.h"
#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppPlatform.h"
#include "Runtime/Engine/Async/AsyncExtension.h"
#include "Runtime/Engine/Async/AsyncUtils.h"
#include "Runtime/Engine/Async/GameBehaviourAwait.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/IDevDebug.h"
#include "Runtime/Engine/Dev/Facade/IDevMenu.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Native/TrackNative.h"
#include "Vantor/Async/TaskCompletionSource.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Services/Firebase/FirebaseFake.h"

namespace Quorvik::Third {

using namespace Quorvik::Engine;
using Vantor::FirebaseFake;

namespace {

std::string Truth(bool value) { return value ? "True" : "False"; }

}  // namespace

DevValue& FirebaseManager::FirebaseSetup() {
    static DevValue value("manager.firebase.setup", true);
    return value;
}

// Coroutines share ownership of the flag, so clearing it tells them the manager is gone without
// their reading its memory. The debug callback captures this and must not outlive the object.
FirebaseManager::~FirebaseManager() {
    *alive = false;
    if (debugHandle.Valid()) Dev::OnDebugRemove(debugHandle);
}

void FirebaseManager::Message(const std::string& text) { AbstractManager::Message(text); }
void FirebaseManager::Warning(const std::string& text) { AbstractManager::Warning(text); }

// Rethrowing is how the text inside an exception_ptr is reached. A null pointer and an exception
// not derived from std::exception both give "unknown".
std::string FirebaseManager::What(const std::exception_ptr& error) {
    if (!error) return "unknown";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown";
}

Vantor::Task<void> FirebaseManager::Await(GameBehaviour& owner, Vantor::Routine routine, Vantor::CancellationToken token) {
    // On the owner, so the routine stops with it rather than outliving it.
    return AwaitCoroutine(owner, std::move(routine), std::move(token));
}

// Both steps are started before either is waited for, so they can overlap. The token goes to the
// joint wait, not to the steps.
Vantor::Task<void> FirebaseManager::RunBoth(GameBehaviour& owner, AsyncBehaviour::Func first, AsyncBehaviour::Func second,
                                           Vantor::CancellationToken token) {
    std::vector<Vantor::Task<void>> steps;
    steps.push_back(owner.StartAsync(std::move(first)));
    steps.push_back(owner.StartAsync(std::move(second)));
    return AsyncExtension::ExtWhenAll(std::move(steps), std::move(token));
}

// The order matters: once the flag is false nothing is read through owner, which may already be
// destroyed, and sceneObject is called only after owner itself passes.
bool FirebaseManager::Live(const std::shared_ptr<bool>& live, const Vantor::Behaviour& owner) {
    return live && *live && Vantor::Object::IsAlive(&owner) && Vantor::Object::IsAlive(owner.sceneObject());
}

// The completion source is a temporary that nobody keeps, so no code is left holding it to
// complete the task.
Vantor::Task<void> FirebaseManager::Gone() { return Vantor::TaskCompletionSource<void>().Task(); }

void FirebaseManager::AwakeManager() {
    AbstractManager::AwakeManager();
    firebaseDebug = FirebaseDebug::DebugMode(false);
    // A repeated awake would otherwise lose the old handle and leave its callback registered
    // beside the new one.
    if (debugHandle.Valid()) Dev::OnDebugRemove(debugHandle);
    debugHandle = Dev::OnDebugAdd([this](IDevDebug& debug) { Dev_OnDebug(debug); });
}

void FirebaseManager::DestroyManager() {
    if (debugHandle.Valid()) Dev::OnDebugRemove(debugHandle);
    debugHandle = {};
    AbstractManager::DestroyManager();
}

// The record is reset first, so with setup off the caller gets the defaults, where every component
// is on. Callers must therefore go by the returned bool, not by the fields.
bool FirebaseManager::Config(ConfigJson& value) {
    value = ConfigJson();
    if (!FirebaseSetup().Value()) return false;
    value = FirebaseSetting::Config();
    return true;
}

// Calls the virtual Config on the running manager, so an override there decides for the component
// managers too.
bool FirebaseManager::Component(ConfigJson& value) {
    value = ConfigJson();
    auto* base = GameLauncher::Manager<FirebaseManager>();
    return base != nullptr && base->Config(value);
}

std::string FirebaseManager::ModeLine(bool on, const ConfigJson& value) {
    std::string json;
    JsonUtils::VantorObjectEncode(value, json);
    return on ? "Third in mode<" + json + ">>" : "Skip in mode<" + json + ">";
}

// The steps are only stored in the pair, not run; whoever receives the pair starts them.
Vantor::Task<FirebaseManager::ThirdPair> FirebaseManager::StartPair(ThirdStep init, ThirdStep extra,
                                                                     Vantor::CancellationToken token) {
    co_await AsyncUtils::WaitUpdate(token);
    ThirdPair pair;
    pair.init = std::move(init);
    pair.extra = std::move(extra);
    co_return pair;
}

bool FirebaseManager::ThirdManager(ThirdFactory& factory) {
    ConfigJson value;
    const bool on = Config(value);
    Message(FirebaseManager::ModeLine(on, value));
    if (on) {
        // The record is copied, so the steps work with the values read when the hook ran. The
        // manager is captured as a plain pointer and must still exist when the factory is called.
        factory = [this, value](Vantor::CancellationToken token) { return ThirdManager(value, std::move(token)); };
        return true;
    }
    return AbstractManager::ThirdManager(factory);
}

Vantor::Task<FirebaseManager::ThirdPair> FirebaseManager::ThirdManager(ConfigJson value, Vantor::CancellationToken token) {
    return FirebaseManager::StartPair([this, value, token] { return ThirdManagerInit(value, token); },
                                      [this, value, token] { return ThirdManagerExtra(value, token); }, token);
}

Vantor::Task<bool> FirebaseManager::ThirdManagerInit(ConfigJson, Vantor::CancellationToken token) {
    Message("Prepare ThirdManagerInit");
    FirebaseFake& firebase = FirebaseFake::Instance();
    // Starts as missing, so a check that throws or does not succeed makes the step return false.
    FirebaseFake::DependencyStatus status = FirebaseFake::DependencyStatus::UnavilableMissing;
    std::exception_ptr failure;
    Vantor::Task<FirebaseFake::DependencyStatus> check;
    // The check can fail at the call itself or later through its task, and failure collects both.
    // The wait stays outside the handler because C++ does not allow co_await inside a catch block.
    try {
        check = firebase.CheckAndFixDependenciesAsync();
    } catch (...) {
        failure = std::current_exception();
    }
    if (check.Valid()) {
        // Copied before the wait, because afterwards the manager may be gone and its own member
        // could not be read.
        const auto live = alive;
        co_await AsyncExtension::ExtWaitOrCancel(check.AsVoid(), token);
        if (!Live(live, *this)) co_await Gone();
        if (check.IsCompletedSuccessfully()) status = check.Result();
        else failure = check.Exception();
    }
    // When the call itself threw, failure is set and the short circuit keeps the empty task from
    // being asked. A check without success or exception logs "unknown".
    if (failure || !check.IsCompletedSuccessfully()) Warning("Firebase check error <" + What(failure) + ">");
    Message(std::string("Firebase check status ") + FirebaseFake::Name(status));
    const bool result = status == FirebaseFake::DependencyStatus::Available;
    firebase.SetLogLevel(App::Platform().IsDebug() ? FirebaseFake::LogLevel::Debug : FirebaseFake::LogLevel::Assert);
    Message(std::string("Firebase log <") + FirebaseFake::Name(firebase.GetLogLevel()) + ">");
    if (result) {
        // Stays empty when the options do not load or no app is given, and the project is then
        // logged as empty. The result was fixed by the dependency status above and does not
        // change.
        std::optional<FirebaseFake::AppOptions> app;
        if (App::Platform().IsEditor()) {
            std::ifstream file(FirebaseConst::PathGoogleFirebaseDesktopJson());
            std::stringstream text;
            text << file.rdbuf();
            if (auto options = FirebaseFake::LoadFromJsonConfig(text.str()))
                app = firebase.Create(*options, "__FIRAPP_DEFAULT");
        } else {
            app = firebase.DefaultInstance();
        }
        Message("Firebase project <" + (app ? app->projectId : std::string()) + ">");
    }
    Message("Complete ThirdManagerInit");
    co_return result;
}

// Has no work of its own: it waits on an empty list and reports success. Being virtual, it can be
// replaced by a derived manager.
Vantor::Task<bool> FirebaseManager::ThirdManagerExtra(ConfigJson, Vantor::CancellationToken token) {
    Message("Prepare ThirdManagerExtra");
    co_await AsyncExtension::ExtWhenAll({}, token);
    Message("Complete ThirdManagerExtra");
    co_return true;
}

// With setup off the routine ends at once, so its caller is not held up by tracking.
Vantor::Routine FirebaseManager::ConfigAttribution() {
    ConfigJson value;
    if (Config(value)) co_await TrackNative::WaitTrack();
}

// On failure identifier is left empty. Only an absent vendor value is refused; a present but empty
// one is passed on with true.
bool FirebaseManager::ConfigAttributionUser(std::string& identifier) {
    identifier.clear();
    ConfigJson value;
    std::optional<std::string> vendor;
    if (!Config(value) || !TrackNative::VendorIdentifier(vendor) || !vendor) return false;
    identifier = *vendor;
    return true;
}

// Matching ignores case: "APPLOVIN_X" gives "AppLovin" and returns the setup switch, while "Other"
// gives "other" and true without asking it. The name is filled in even when the switch makes the
// result false.
bool FirebaseManager::ConfigSystem(const std::optional<std::string>& proxy, std::string& system) {
    system.clear();
    if (!proxy) return false;
    std::string lower = *proxy;
    // tolower is undefined for negative values other than EOF, so the char goes through unsigned
    // char first.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.rfind("applovin", 0) == 0) {
        system = "AppLovin";
        ConfigJson value;
        return Config(value);
    }
    system = lower;
    return true;
}

void FirebaseManager::Dev_OnDebug(IDevDebug& debug) {
    debug.Menu("Firebase", [this](IDevMenu& menu) {
        DebugManager(menu);
        const bool setup = FirebaseSetup().Value();
        // The value shown is captured, so a press sets the opposite of the caption even if the
        // switch changed in between.
        menu.Button("Setup<" + Truth(setup) + ">", [setup] { FirebaseSetup().Value(!setup); });
        const bool mode = firebaseDebug.getter && (*firebaseDebug.getter)();
        std::function<void()> toggle;
        // The button shares the setter rather than capturing the manager. Without a setter, toggle
        // stays an empty function and the button only shows the state.
        if (firebaseDebug.setter) toggle = [setter = firebaseDebug.setter, mode] { (*setter)(!mode); };
        menu.Button("Debug<" + Truth(mode) + ">", toggle);
        menu.Button("Native<" + FirebaseNative::Info() + ">", nullptr);
    });
}

}  // namespace Quorvik::Third
