/*
 * Drives the game through its life: finds the managers, launches them side by side, starts them in
 * order, updates them each frame, and stops and destroys them in reverse. Awake publishes the
 * instance for the static calls, OnEnable fills loadedManagers, and the routine begun by Start
 * works on a copy of that list. Managers report progress through status flags, which the routine
 * polls. The launchGame flag marks the point from which updates run and waiters are released, and
 * static events announce each stage to the rest of the game.
 */
#include "Runtime/Engine/Launcher/GameLauncher.h"

#include <algorithm>

#include "Runtime/Engine/App/Global/AppScene.h"
#include "Runtime/Engine/Bundle/BundleGlobal.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Dev/Facade/IDevDebug.h"
#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Json/JsonExtension.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Runtime/Engine/Launcher/GameLauncherExtension.h"
#include "Runtime/Engine/Launcher/LogoLauncher.h"
#include "Runtime/Engine/Native/TrackNative.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Frame/Loop/Application.h"
#include "Vantor/Frame/Time.h"

namespace Quorvik::Engine {
namespace {

Vantor::Ref<GameLauncher>& Instance() {
    static Vantor::Ref<GameLauncher> launcher;
    return launcher;
}

}  // namespace

// Defines one accessor per event, each with its own function-local static, so a listener may
// subscribe before any launcher exists. An empty argument list gives an event without parameters.
#define QUORVIK_LAUNCHER_EVENT(Name, ...)                 \
    Vantor::Event<__VA_ARGS__>& GameLauncher::Name() {    \
        static Vantor::Event<__VA_ARGS__> event;          \
        return event;                                     \
    }
QUORVIK_LAUNCHER_EVENT(OnGameWillAwake)
QUORVIK_LAUNCHER_EVENT(OnGameDidAwake)
QUORVIK_LAUNCHER_EVENT(OnGameWillLaunch)
QUORVIK_LAUNCHER_EVENT(OnGameDidLaunch)
QUORVIK_LAUNCHER_EVENT(OnGameUpdate)
QUORVIK_LAUNCHER_EVENT(OnGameWillStop)
QUORVIK_LAUNCHER_EVENT(OnGameDidStop)
QUORVIK_LAUNCHER_EVENT(OnGameWillDestroy)
QUORVIK_LAUNCHER_EVENT(OnGameDidDestroy)
QUORVIK_LAUNCHER_EVENT(OnGameProgressLaunch, float)
QUORVIK_LAUNCHER_EVENT(OnGameMemoryWarning)
QUORVIK_LAUNCHER_EVENT(OnGameTerminate)
QUORVIK_LAUNCHER_EVENT(OnGameBackground)
QUORVIK_LAUNCHER_EVENT(OnGameForeground)
QUORVIK_LAUNCHER_EVENT(OnGameFocus, bool)
#undef QUORVIK_LAUNCHER_EVENT

GameLauncher* GameLauncher::Launcher() { return Instance().get(); }

// Stricter than Launcher(): an instance that exists but is inactive counts as not live, so the
// static getters return 0 and Reload and Exit do nothing.
bool GameLauncher::Live(GameLauncher*& live) {
    live = Launcher();
    return live != nullptr && live->sceneObject() != nullptr && live->sceneObject()->activeInHierarchy();
}

float GameLauncher::TimeAwake() {
    GameLauncher* live = nullptr;
    return Live(live) ? live->timeAwake : 0.0f;
}

float GameLauncher::TimeLaunch() {
    GameLauncher* live = nullptr;
    return Live(live) ? live->timeLaunch : 0.0f;
}

float GameLauncher::PercentLaunch() {
    GameLauncher* live = nullptr;
    return Live(live) ? live->percentLaunch : 0.0f;
}

void GameLauncher::Reload(int32_t scene) {
    GameLauncher* live = nullptr;
    if (!Live(live)) return;
    // Once deactivated the launcher is no longer live, so a second Reload or Exit on it has no
    // effect.
    live->sceneObject()->SetActive(false);
    Vantor::SceneManager::LoadScene(scene, Vantor::LoadSceneMode::Single);
}

void GameLauncher::Exit(int32_t exit) {
    GameLauncher* live = nullptr;
    if (!Live(live)) return;
    live->sceneObject()->SetActive(false);
    Vantor::Application::Quit(exit);
}

// Returns at once when no launcher is live; it does not wait for one to appear.
Vantor::Routine GameLauncher::Wait() {
    GameLauncher* live = nullptr;
    if (!Live(live)) co_return;
    co_await live->WaitLaunch();
}

Vantor::Routine GameLauncher::WaitLaunch() {
    // Ends with the launcher too: a launcher gone mid-wait has nothing more to wait for.
    const Vantor::Ref<GameLauncher> self(this);
    while (self && !self->launchGame) co_await Vantor::NextFrame{};
}

// An empty set counts as complete: Percent(0, 0) is 1. Dividing as doubles keeps the fraction, so
// Percent(1, 4) is 0.25, and the clamp turns 5 of 4 into 1.
float GameLauncher::Percent(int32_t a, int32_t b) {
    if (b == 0) return 1.0f;
    return static_cast<float>(std::clamp(static_cast<double>(a) / static_cast<double>(b), 0.0, 1.0));
}

void GameLauncher::Message(const std::string& text) {
    if (auto* log = Dev::Log()) log->Message(*this, text);
}

void GameLauncher::Error(const std::string& text) {
    if (auto* log = Dev::Log()) log->Error(*this, text);
}

// ---- engine callbacks ----

GameLauncher::~GameLauncher() { Dev::OnDebugRemove(debugHandle); }

void GameLauncher::Awake() {
    timeAwake = Vantor::Time::realtimeSinceStartup();
    Message("Awake");
    Instance() = Vantor::Ref<GameLauncher>(this);
    launchGame = false;
    backgroundGame = false;
    // Removing the old handle first keeps a repeated Awake from registering the menu twice.
    Dev::OnDebugRemove(debugHandle);
    debugHandle = Dev::OnDebugAdd(&GameLauncher::OnDebug);
}

// Managers are found and woken between the two events, so OnGameWillAwake listeners run before any
// AwakeManager of this pass and OnGameDidAwake listeners after all of them.
void GameLauncher::OnEnable() {
    Message("OnEnable");
    OnGameWillAwake().Raise();
    Discover();
    OnGameDidAwake().Raise();
}

// Looks only at direct children of parentManagers or, without one, at the scene's root objects,
// and takes one manager from each. The order found here is the order of launch, start and update;
// stopping runs backwards through it.
void GameLauncher::Discover() {
    loadedManagers.clear();
    cacheManagers.clear();
    std::vector<Vantor::SceneObject*> holders;
    if (parentManagers) {
        for (int32_t i = 0; i < parentManagers->childCount(); ++i)
            holders.push_back(parentManagers->GetChild(i)->sceneObject());
    } else if (sceneObject() != nullptr) {
        holders = sceneObject()->scene().GetRootObjects();
    }
    for (Vantor::SceneObject* holder : holders) {
        AbstractManager* manager = holder ? holder->GetComponent<AbstractManager>() : nullptr;
        if (manager == nullptr) continue;
        manager->AwakeManager();
        loadedManagers.emplace_back(manager);
    }
}

void GameLauncher::Start() { StartCoroutine(LaunchRoutine()); }

Vantor::Routine GameLauncher::LaunchRoutine() {
    Message("Yield:<App:Scene:WaitGlobal>");
    if (App::AppScene* scene = App::Scene()) co_await scene->WaitGlobal();

    // Loads the interface scene only when the game scene was opened first. GUILauncher makes the
    // mirrored check, so whichever scene opens first brings in the other.
    if (Vantor::SceneManager::sceneCount() > 0 && Vantor::SceneManager::GetSceneAt(0) == sceneObject()->scene()) {
        Message("Yield:<" + sceneUI.NameScene().Name() + ">");
        co_await sceneUI.Load();
    }

    OnGameWillLaunch().Raise();
    Message("Yield:<WaitForEndOfFrame>");
    co_await Vantor::NextFrame{};

    percentLaunch = 0.0f;
    OnGameProgressLaunch().Raise(0.0f);
    // The copy matters because this routine suspends many times, and OnDisable clears
    // loadedManagers; iterating the member across a suspension could leave the loop on freed
    // elements.
    const auto managers = loadedManagers;
    for (const auto& manager : managers) {
        if (!manager) continue;
        // A missing status is only logged here; the manager is launched all the same.
        if (!manager->IsStatus(GameLauncherExtension::IsCreate))
            Error("Check:<" + manager->Name() + "> method:<AwakeManager>");
        Message("Yield:<" + manager->Name() + ">");
        // Both coroutines run on the manager and are not awaited, so a slow manager does not delay
        // the launch of the next one.
        manager->StartCoroutine(manager->LaunchManager());
        manager->StartCoroutine(manager->ThirdManager());
    }
    const int32_t total = static_cast<int32_t>(managers.size());
    int32_t count = 0;
    while (count < total) {
        // Each pass counts from zero and raises progress after every manager. With three managers
        // and the first two launched, listeners see 1/3, 2/3, 2/3, and the next pass begins at 1/3
        // again, so the value can step back. With no managers the loop is skipped.
        count = 0;
        for (const auto& manager : managers) {
            if (manager && manager->IsStatus(GameLauncherExtension::IsLaunch)) ++count;
            percentLaunch = Percent(count, total);
            OnGameProgressLaunch().Raise(percentLaunch);
        }
        co_await Vantor::NextFrame{};
    }
    percentLaunch = 1.0f;
    OnGameProgressLaunch().Raise(1.0f);

    // Both requests are awaited one after the other, so no StartManager call is made until they
    // have finished.
    if (!TrackNative::ExternalConsent()) {
        Message("Yield:<RequestGdpr>");
        co_await TrackNative::RequestGdpr();
        Message("Yield:<RequestTrack>");
        co_await TrackNative::RequestTrack();
    }

    for (const auto& manager : managers) {
        if (!manager) continue;
        if (!manager->IsStatus(GameLauncherExtension::IsLaunch))
            Error("Check:<" + manager->Name() + "> method:<LaunchManager>");
        manager->StartManager();
    }
    // Set after every StartManager call, so Update cannot reach a manager before all have been
    // started. It also releases WaitLaunch, which therefore ends before the interface and logo
    // waits and before OnGameDidLaunch.
    launchGame = true;
    timeLaunch = Vantor::Time::realtimeSinceStartup();
    Message("Launch:<True>");

    Message("Yield:<Wait>");
    co_await GUILauncher::Wait();
    Message("Yield:<Wait>");
    co_await LogoLauncher::Wait();

    Message("Game:<Start>");
    OnGameDidLaunch().Raise();
    // By now each manager should be active; one that is not is logged by name, and Update passes
    // over it until its status changes.
    for (const auto& manager : managers) {
        if (manager && !manager->IsStatus(GameLauncherExtension::IsActive))
            Error("Check:<" + manager->Name() + "> method:<StartManager>");
    }
}

// Runs on a copy, since a manager's update may disable the launcher and so empty the list under
// the loop. OnGameUpdate comes after all managers have updated.
void GameLauncher::Update() {
    if (!launchGame || backgroundGame) return;
    const auto managers = loadedManagers;
    for (const auto& manager : managers)
        if (manager && manager->IsStatus(GameLauncherExtension::IsActive)) manager->UpdateManager();
    OnGameUpdate().Raise();
}

void GameLauncher::OnDisable() {
    Message("OnDisable");
    // Cleared before anything is stopped, so no further Update reaches managers that are being
    // taken down.
    launchGame = false;
    const auto managers = loadedManagers;
    OnGameWillStop().Raise();
    // Managers A, B and C stop as C, B, A, so a later one can still use an earlier one while
    // stopping. The second loop destroys in the same order, and only after all have stopped.
    for (auto it = managers.rbegin(); it != managers.rend(); ++it)
        if (*it) (*it)->StopManager();
    OnGameDidStop().Raise();
    OnGameWillDestroy().Raise();
    for (auto it = managers.rbegin(); it != managers.rend(); ++it)
        if (*it) (*it)->DestroyManager();
    OnGameDidDestroy().Raise();
    // Emptied last, so listeners of the events above still find the managers in the lists.
    loadedManagers.clear();
    cacheManagers.clear();
}

void GameLauncher::OnDestroy() {
    Message("OnDestroy");
    Dev::OnDebugRemove(debugHandle);
    debugHandle = {};
    // A newer launcher may have taken the holder in its own Awake; it is left in place.
    if (Instance().get() == this) Instance().reset();
}

void GameLauncher::OnApplicationPause(bool paused) {
    // The flag halts Update before listeners hear of the pause, and saving comes after them, so
    // preferences they write in response are part of the save.
    if (paused) {
        backgroundGame = true;
        OnGameBackground().Raise();
        PlayerPrefsUtils::Save();
    } else {
        backgroundGame = false;
        OnGameForeground().Raise();
    }
}

void GameLauncher::OnApplicationFocus(bool focused) {
    OnGameFocus().Raise(focused);
    if (!focused) PlayerPrefsUtils::Save();
}

void GameLauncher::OnApplicationQuit() {
    PlayerPrefsUtils::Save();
    OnGameTerminate().Raise();
}

void GameLauncher::OnLowMemory() {
    PlayerPrefsUtils::Save();
    OnGameMemoryWarning().Raise();
}

// ---- developer menu ----

namespace {

// Scalars as their own text; containers have none worth showing.
std::string ValueText(const JsonValue& value) {
    // Each accessor is tried in turn and a null result means another type, so the first match
    // decides the text; whatever matches none gives an empty string.
    if (const std::string* text = value.AsString()) return *text;
    if (const bool* flag = value.AsBoolean()) return StringExtension::ExtToString(*flag);
    if (const int64_t* number = value.AsInteger()) return std::to_string(*number);
    if (const uint64_t* number = value.AsUnsigned()) return std::to_string(*number);
    if (const float* number = value.AsSingle()) return StringExtension::ExtToString(*number);
    if (const double* number = value.AsDouble()) return StringExtension::ExtToString(*number);
    return std::string();
}

// Removes every occurrence in one pass, searching on from the point of removal: GameManagerAudio
// becomes GameAudio. Text joined across a cut is not looked at again, so ManManagerager ends as
// Manager.
std::string WithoutManager(std::string text) {
    static const std::string word = "Manager";
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at)) text.erase(at, word.size());
    return text;
}

}  // namespace

void GameLauncher::OnDebug(IDevDebug& debug) {
    GameLauncher* live = nullptr;
    if (!Live(live)) return;
    // The callbacks capture nothing and look the launcher up again when they run, because it may
    // have been disabled or replaced since the menu was built.
    debug.Menu("Managers", [](IDevMenu& menu) {
        menu.Window("State", [](IDevWindow& window) {
            GameLauncher* launcher = nullptr;
            if (!Live(launcher)) return;
            for (const auto& manager : launcher->loadedManagers) {
                if (!manager) continue;
                window.Label(manager->Name() + "\nStatus=" + manager->StateStatus() + "\nThird=" +
                             manager->StateThird());
            }
        });
        menu.Window("Redirect", [](IDevWindow& window) {
            GameLauncher* launcher = nullptr;
            if (!Live(launcher)) return;
            std::string text;
            // Resolved and decoded anew on each run of the callback; if either step fails the
            // window stays without labels.
            if (!BundleGlobal::ResolveRuntime(launcher->redirectManagers, text)) return;
            std::shared_ptr<JsonObject> object;
            if (!JsonUtils::ObjectDecode(text, object) || !object) return;
            for (const auto& [key, value] : *object) {
                window.Label(WithoutManager(key) + "\n" + WithoutManager(ValueText(value)));
            }
        });
    });
}

// ---- lookup ----

bool GameLauncher::TryCache(const std::string& name, AbstractManager*& manager) const {
    manager = nullptr;
    auto it = cacheManagers.find(name);
    if (it == cacheManagers.end()) return false;
    // An entry can outlive its manager. A null reference is reported as a miss, just like an
    // absent name, so callers need no second check.
    manager = it->second.get();
    return manager != nullptr;
}

void GameLauncher::Cache(const std::string& name, AbstractManager* manager) {
    // Overwrites an existing entry, which lets a stale reference be replaced under the same name.
    cacheManagers[name] = Vantor::Ref<AbstractManager>(manager);
}

// Follows one step only: with A mapped to B and B to C, asking for A gives B. When the table
// cannot be resolved or decoded, or has no such name, the name comes back unchanged.
std::string GameLauncher::Redirect(const std::string& name) const {
    std::string text;
    if (!BundleGlobal::ResolveRuntime(redirectManagers, text)) return name;
    std::shared_ptr<JsonObject> object;
    if (!JsonUtils::ObjectDecode(text, object) || !object) return name;
    std::string find;
    // An entry that is not a text leaves the name as it is.
    if (!JsonExtension::JsonTryGetValue(object.get(), name, find)) return name;
    return find;
}

}  // namespace Quorvik::Engine
