/*
 * Fetches Remote Config values and offers them to the settings layer as a bundle whose priority
 * rises with each completed stage. ThirdManagerInit configures the service, fetches and imports
 * once; ThirdManagerExtra waits for analytics, repeats the fetch until it succeeds, imports again
 * and then listens for updates. The settings layer reads back through a Forward object instead of
 * the manager itself. Forward, the coroutines and the update notices all share the alive flag,
 * which the destructor clears, and have to test it before touching the manager.
 */
#include "Assets/Packages/Firebase/Components/FirebaseRemoteConfig/FirebaseManagerConfig.h"

#include "Assets/Packages/Firebase/Components/FirebaseManagerAnalytics.h"
#include "Assets/Packages/Firebase/Runtime/FirebaseBundle.h"
#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppPlatform.h"
#include "Runtime/Engine/Async/AsyncExtension.h"
#include "Runtime/Engine/Async/AsyncUtils.h"
#include "Runtime/Engine/Bundle/BundleGlobal.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/IDevDebug.h"
#include "Runtime/Engine/Dev/Facade/IDevMenu.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Async/Tasks.h"

namespace Quorvik::Third {

using namespace Quorvik::Engine;
using Vantor::FirebaseFake;
using Status = FirebaseFake::LastFetchStatus;

namespace {

std::string Truth(bool value) { return value ? "True" : "False"; }

// The settings layer's handle on the manager: answers nothing once the manager is gone.
class Forward final : public ISettingBundle {
public:
    Forward(const FirebaseManagerConfig* manager, std::weak_ptr<bool> alive) : manager(manager), alive(std::move(alive)) {}
    std::string SourceBundle() const override { return FirebaseManagerConfig::Source; }
    // The priority is computed at each call, so a rise in serverStatus shows through the same
    // Forward object.
    int32_t PriorityBundle() const override { return Live() ? manager->PriorityBundle() : 0; }
    bool TryBundleJson(const std::string& key, std::string& json) const override {
        // Cleared first, so that a vanished manager leaves an empty string and not the caller's
        // old text.
        json.clear();
        return Live() && manager->TryBundleJson(key, json);
    }

private:
    // Both tests are needed: a suspended coroutine holds its own share of the flag, so the flag
    // can outlive the manager, and then just its false value tells that the manager is gone.
    bool Live() const {
        auto live = alive.lock();
        return live && *live;
    }
    const FirebaseManagerConfig* manager;
    std::weak_ptr<bool> alive;
};

}  // namespace

// Relies on alive being declared before bundle in the class: members initialise in that order, and
// the reverse would hand Forward a flag that does not exist yet.
FirebaseManagerConfig::FirebaseManagerConfig() : bundle(std::make_shared<Forward>(this, alive)) {}

// The flag falls before anything is removed, so that posted notices, resumed coroutines and
// Forward all see the manager as gone.
FirebaseManagerConfig::~FirebaseManagerConfig() {
    *alive = false;
    RemoveListener();
    if (debugHandle.Valid()) Dev::OnDebugRemove(debugHandle);
}

std::string FirebaseManagerConfig::SourceBundle() const { return Source; }

// Runs from 1001 before awake to 1002 after it, 1003 after ThirdManagerInit's fetch and 1004 after
// the repeat fetch.
int32_t FirebaseManagerConfig::PriorityBundle() const { return serverStatus + 1001; }

bool FirebaseManagerConfig::TryBundleJson(const std::string& key, std::string& json) const {
    // Asking the service is not a change of this manager.
    return const_cast<FirebaseManagerConfig*>(this)->ConfigRemotes(key, json);
}

void FirebaseManagerConfig::AwakeManager() {
    AbstractManager::AwakeManager();
    // Removes the entry of an earlier awake, so that the debug menu is not built twice.
    if (debugHandle.Valid()) Dev::OnDebugRemove(debugHandle);
    debugHandle = Dev::OnDebugAdd([this](IDevDebug& debug) { OnDebug(debug); });
    awakeStatus = true;
    // Assigned, not incremented: a new awake restarts the priority at 1002 whatever stage was
    // reached before.
    serverStatus = 1;
}

// Leaves the alive flag set, as the object still exists; the destructor alone clears it.
void FirebaseManagerConfig::DestroyManager() {
    if (debugHandle.Valid()) Dev::OnDebugRemove(debugHandle);
    debugHandle = {};
    RemoveListener();
    AbstractManager::DestroyManager();
}

void FirebaseManagerConfig::RemoveListener() {
    if (updateHandle.Valid()) FirebaseFake::Instance().OnConfigUpdateListener().Remove(updateHandle);
    updateHandle = {};
}

bool FirebaseManagerConfig::Config(ConfigJson& value) { return FirebaseManager::Component(value) && value.enableRemotes; }

// Gates each read of the service in this class's lookups: before launch, or with remotes disabled,
// they return nothing.
bool FirebaseManagerConfig::ConfigRemote() {
    ConfigJson value;
    return IsThirdLaunch() && Config(value);
}

// A key whose value throws is logged and skipped, so one bad entry does not lose the others. Blank
// values are kept here, unlike in the lookup by key.
std::vector<FirebaseManagerConfig::Pair> FirebaseManagerConfig::ConfigRemotes() {
    std::vector<Pair> pairs;
    if (!ConfigRemote()) return pairs;
    FirebaseFake& firebase = FirebaseFake::Instance();
    for (const auto& key : firebase.Keys()) {
        std::string value;
        try {
            value = firebase.GetValue(key);
        } catch (const std::exception& e) {
            Warning("Value error<" + std::string(e.what()) + ">");
            continue;
        }
        pairs.emplace_back(key, value);
    }
    return pairs;
}

bool FirebaseManagerConfig::ConfigRemotes(const std::string& key, std::string& value) {
    value.clear();
    if (!ConfigRemote()) return false;
    std::string text;
    try {
        text = FirebaseFake::Instance().GetValue(key);
    } catch (const std::exception& e) {
        Warning("Value error<" + std::string(e.what()) + ">");
        return false;
    }
    // A blank value counts as not found: the method returns false and value stays empty, so a
    // blank entry on the server does not pass for a setting.
    if (StringExtension::ExtIsBlank(text)) return false;
    value = std::move(text);
    return true;
}

std::vector<FirebaseManagerConfig::Pair> FirebaseManagerConfig::ConfigRemoteDefaults() {
    std::shared_ptr<FirebaseBundle> defaults;
    // The order matters: the bundle is resolved after the gate has passed, and a resolve that
    // yields a null pointer still gives an empty list.
    if (!ConfigRemote() || !BundleGlobal::ResolveRuntime(defaults) || !defaults) return {};
    return defaults->Settings();
}

// Passes the Forward and not this, so that whoever keeps the bundle holds no bare pointer to the
// manager.
void FirebaseManagerConfig::Import() { SettingGlobal::FetchBundles(bundle); }

// Leaves serverStatus alone, so an update is imported at the priority already reached.
void FirebaseManagerConfig::FirebaseRemoteConfig_OnConfigUpdateListener(const FirebaseFake::ConfigUpdate&) {
    SettingGlobal::FetchBundles(bundle);
}

bool FirebaseManagerConfig::ThirdManager(ThirdFactory& factory) {
    ConfigJson value;
    const bool on = Config(value);
    Message(FirebaseManager::ModeLine(on, value));
    if (on) {
        // Captures the configuration by value because the factory runs after this method's local
        // is gone.
        factory = [this, value](Vantor::CancellationToken token) { return ThirdManager(value, std::move(token)); };
        return true;
    }
    return AbstractManager::ThirdManager(factory);
}

Vantor::Task<FirebaseManagerConfig::ThirdPair> FirebaseManagerConfig::ThirdManager(ConfigJson value,
                                                                                   Vantor::CancellationToken token) {
    return FirebaseManager::StartPair([this, value, token] { return ThirdManagerInit(value, token); },
                                      [this, value, token] { return ThirdManagerExtra(value, token); }, token);
}

namespace {

// Waits for one call of the service; its failure, or the token firing, is logged as `error`.
Vantor::Task<void> Guarded(Vantor::Task<void> call, Vantor::CancellationToken token, std::string error,
                           std::function<void(const std::string&)> warn) {
    // Failure comes by two routes, thrown from the wait or stored in the finished call, and both
    // end in one warning. Nothing is rethrown, so the caller goes on and has to judge the outcome
    // by the fetch status.
    std::exception_ptr failure;
    try {
        co_await AsyncExtension::ExtWaitOrCancel(call, token);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure && call.IsFaulted()) failure = call.Exception();
    if (failure) warn(error + "<" + FirebaseManager::What(failure) + ">");
}

}  // namespace

Vantor::Task<bool> FirebaseManagerConfig::ThirdManagerInit(ConfigJson, Vantor::CancellationToken token) {
    // A local share of the flag: after a suspension the manager may be destroyed, and reading the
    // member alive would then touch freed memory. For the same reason a Live test follows each
    // wait below.
    const auto live = alive;
    Message("Prepare ThirdManagerInit");
    bool result = false;
    FirebaseFake& firebase = FirebaseFake::Instance();
    auto warn = [this](const std::string& text) { Warning(text); };
    if (auto* base = GameLauncher::Manager<FirebaseManager>()) {
        co_await FirebaseManager::Await(*this, base->WaitThirdLaunch(false), token);
        if (!FirebaseManager::Live(live, *this)) co_await FirebaseManager::Gone();
        if (base->IsThirdLaunch()) {
            Message("Wait <SetConfigSettingsAsync>");
            // Set before the fetch so that it runs under these limits: 10000 ms is a 10 second
            // timeout, and 43200000 ms lets cached values serve for 12 hours.
            co_await Guarded(firebase.SetConfigSettingsAsync({FetchTimeoutMs, MinimumFetchIntervalMs}), token,
                             "Launch config error", warn);
            if (!FirebaseManager::Live(live, *this)) co_await FirebaseManager::Gone();
            Message("Wait <FetchAndActivateAsync>");
            co_await Guarded(firebase.FetchAndActivateAsync().AsVoid(), token, "Launch fetch error", warn);
            if (!FirebaseManager::Live(live, *this)) co_await FirebaseManager::Gone();
            const Status status = firebase.GetLastFetchStatus();
            Message(std::string("Launch fetch status<") + FirebaseFake::Name(status) + ">");
            // Records success for the debug menu alone; the stage counts as done, and the import
            // runs, after a failed fetch too.
            launchStatus = status == Status::Success;
            // Raised before Import, so that the settings layer finds 1003 and not 1002 when it
            // asks for the priority.
            ++serverStatus;
            result = true;
            Import();
        }
    }
    Message("Complete ThirdManagerInit");
    co_return result;
}

Vantor::Task<bool> FirebaseManagerConfig::ThirdManagerExtra(ConfigJson, Vantor::CancellationToken token) {
    const auto live = alive;
    Message("Prepare ThirdManagerExtra");
    FirebaseFake& firebase = FirebaseFake::Instance();
    auto warn = [this](const std::string& text) { Warning(text); };
    // With no analytics manager registered there is nothing to wait for, and the fetch starts at
    // once.
    if (auto* analytics = GameLauncher::Manager<FirebaseManagerAnalytics>()) {
        co_await FirebaseManager::Await(*this, analytics->WaitThirdLaunch(true), token);
        if (!FirebaseManager::Live(live, *this)) co_await FirebaseManager::Gone();
    }
    for (;;) {
        Message(std::string("Remote last status<") + FirebaseFake::Name(firebase.GetLastFetchStatus()) + ">");
        // A debug build takes no cached values.
        Vantor::Task<void> fetch = App::Platform().IsDebug() ? firebase.FetchAsync(0.0) : firebase.FetchAsync();
        // A fetch alone changes no readable value; the new ones take effect at ActivateAsync
        // below.
        co_await Guarded(fetch, token, "Remote fetch error", warn);
        if (!FirebaseManager::Live(live, *this)) co_await FirebaseManager::Gone();
        Status status;
        do {
            // Read before the delay, so each pass waits a second even when the answer is already
            // there: Pending, Pending, Success takes three delays. This also keeps the outer loop
            // from spinning.
            status = firebase.GetLastFetchStatus();
            co_await Vantor::Tasks::Delay(RetrySeconds, token);
            if (!FirebaseManager::Live(live, *this)) co_await FirebaseManager::Gone();
        } while (status == Status::Pending);
        Message(std::string("Remote fetch status<") + FirebaseFake::Name(status) + ">");
        if (status != Status::Success) {
            // A second delay on failure, so failed attempts start at least two seconds apart.
            co_await Vantor::Tasks::Delay(RetrySeconds, token);
            if (!FirebaseManager::Live(live, *this)) co_await FirebaseManager::Gone();
            continue;
        }
        co_await Guarded(firebase.ActivateAsync().AsVoid(), token, "Remote active error", warn);
        if (!FirebaseManager::Live(live, *this)) co_await FirebaseManager::Gone();
        status = firebase.GetLastFetchStatus();
        Message(std::string("Remote active status<") + FirebaseFake::Name(status) + ">");
        if (status == Status::Success) break;
    }
    co_await AsyncUtils::WaitUpdate(token);
    if (!FirebaseManager::Live(live, *this)) co_await FirebaseManager::Gone();
    const Status status = firebase.GetLastFetchStatus();
    Message(std::string("Remote repeat status<") + FirebaseFake::Name(status) + ">");
    repeatStatus = status == Status::Success;
    // Takes the priority from 1003 to 1004 ahead of the import, as in ThirdManagerInit.
    ++serverStatus;
    Import();
    // Clears a listener left by an earlier run of this stage, so that one notice leads to one
    // import.
    RemoveListener();
    // The notice comes on the service's own thread: it touches nothing of this manager there and
    // reaches it on the main thread, where the settings are read, if the manager still lives.
    updateHandle = firebase.OnConfigUpdateListener().Add(
        [this, weak = std::weak_ptr<bool>(alive)](const FirebaseFake::ConfigUpdate& args) {
            // Copies args, because the reference ends when the service's callback returns, before
            // the posted work runs.
            Vantor::MainThread::Post([this, weak, args] {
                // Tested on the main thread, at the moment of use: the manager may have gone
                // between the post and this call.
                auto live = weak.lock();
                if (live && *live) FirebaseRemoteConfig_OnConfigUpdateListener(args);
            });
        });
    Message("Complete ThirdManagerExtra");
    co_return true;
}

void FirebaseManagerConfig::OnDebug(IDevDebug& debug) {
    debug.Menu("Firebase", [this](IDevMenu& menu) {
        menu.Button("Fetch Awake=<" + Truth(awakeStatus) + ">", nullptr);
        menu.Button("Fetch Launch=<" + Truth(launchStatus) + ">", nullptr);
        menu.Button("Fetch Repeat=<" + Truth(repeatStatus) + ">", nullptr);
        // Until launch the menu ends after the three status lines, since the rest reads the
        // service.
        if (!ConfigRemote()) return;
        menu.Button(std::string("Fetch Last=<") + FirebaseFake::Name(FirebaseFake::Instance().GetLastFetchStatus()) + ">",
                    nullptr);
        menu.Button(std::string("Remote Source=") + Source, nullptr);
        // Shows the sum and its variable part, for example 1003(+2) after ThirdManagerInit.
        menu.Button("Remote Priority=" + std::to_string(serverStatus + 1001) + "(+" + std::to_string(serverStatus) + ")",
                    nullptr);
        menu.Button("Remotes", [this] {
            Message("REMOTES");
            for (const auto& [key, value] : ConfigRemotes()) Message(key + "=<" + value + ">");
        });
        menu.Button("Defaults", [this] {
            Message("DEFAULTS");
            for (const auto& [key, value] : ConfigRemoteDefaults()) Message(key + "=<" + value + ">");
        });
    });
}

}  // namespace Quorvik::Third
