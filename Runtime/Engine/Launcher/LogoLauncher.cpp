/*
 * Runs the startup sequence behind the logo scene: it waits for the global scene, loads the game
 * scene and then the UI scene, waits for GUILauncher and holds the logo for a minimum time. Each
 * stage raises a loading value taken from a queue. Awake publishes the instance that the static
 * queries read, and launchLogo releases the callers of Wait just before the logo scene is
 * unloaded.
 */
#include "Runtime/Engine/Launcher/LogoLauncher.h"

#include "Runtime/Engine/App/Global/AppScene.h"
#include "Runtime/Engine/Async/Global/AsyncGlobal.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Vantor/Frame/Time.h"

namespace Quorvik::Engine {
namespace {

Vantor::Ref<LogoLauncher>& Instance() {
    static Vantor::Ref<LogoLauncher> launcher;
    return launcher;
}

}  // namespace

LogoLauncher::LogoLauncher() : progressQueue(std::begin(ProgressValues), std::end(ProgressValues)) {}

LogoLauncher* LogoLauncher::Launcher() { return Instance().get(); }

// Live also requires an active scene object, so the time getters give 0 for a launcher that exists
// but is inactive.
bool LogoLauncher::Live(LogoLauncher*& live) {
    live = Launcher();
    return live != nullptr && live->sceneObject() != nullptr && live->sceneObject()->activeInHierarchy();
}

float LogoLauncher::TimeGui() {
    LogoLauncher* live = nullptr;
    return Live(live) ? live->timeGui : 0.0f;
}

float LogoLauncher::TimeGame() {
    LogoLauncher* live = nullptr;
    return Live(live) ? live->timeGame : 0.0f;
}

// The instance is read again each frame, so the wait also ends when the launcher is destroyed.
Vantor::Routine LogoLauncher::Wait() {
    while (Launcher() != nullptr && !Launcher()->launchLogo) co_await Vantor::NextFrame{};
}

void LogoLauncher::Message(const std::string& text) {
    if (auto* log = Dev::Log()) log->Message(*this, text);
}

// Each call uses up one queued value; once the queue is empty, further calls report the maximum.
void LogoLauncher::UpdateLoading() {
    float value = MaxProgressValue;
    if (!progressQueue.empty()) {
        value = progressQueue.front();
        progressQueue.pop_front();
    }
    OnLoading.Raise(value);
}

void LogoLauncher::Awake() {
    Message("Awake");
    Instance() = Vantor::Ref<LogoLauncher>(this);
    launchLogo = false;
}

void LogoLauncher::Start() { StartCoroutine(LogoRoutine()); }

void LogoLauncher::OnDestroy() {
    Message("OnDestroy");
    // Clears the slot only if it still holds this object, so a newer launcher that has registered
    // itself is kept.
    if (Instance().get() == this) Instance().reset();
}

Vantor::Routine LogoLauncher::WaitInitCallFetch() { co_return; }

// Taking the scene by value gives the coroutine its own copy, independent of this launcher's
// member.
Vantor::Routine LogoLauncher::UnloadCopy(SceneMode scene) { co_await scene.Unload(); }

Vantor::Routine LogoLauncher::LogoRoutine() {
    UpdateLoading();
    Message("Yield:<App:Scene:WaitGlobal>");
    if (App::AppScene* scene = App::Scene()) co_await scene->WaitGlobal();

    UpdateLoading();
    // The minimum display time counts from here, after the global scene is ready.
    const double mark = Vantor::Time::realtimeSinceStartupAsDouble();
    Message("Yield:<Nullable>");
    co_await Vantor::NextFrame{};

    timeGame = Vantor::Time::realtimeSinceStartup();
    Message("Yield:<" + sceneGame.NameScene().Name() + ">");
    co_await sceneGame.Load();

    UpdateLoading();
    timeGui = Vantor::Time::realtimeSinceStartup();
    Message("Yield:<" + sceneUI.NameScene().Name() + ">");
    co_await sceneUI.Load();

    UpdateLoading();
    Message("Game:<WaitForEndOfFrame>");
    co_await Vantor::NextFrame{};

    Message("Yield:<GUILauncher>");
    co_await GUILauncher::Wait();

    UpdateLoading();
    Message("Yield:<WaitInitCallFetch>");
    co_await WaitInitCallFetch();

    // Loading time counts towards the delay: with a delay of 3 and 1.2 seconds spent, 1.8 remain;
    // after 4 seconds there is no wait.
    const double remain = static_cast<double>(delay) - (Vantor::Time::realtimeSinceStartupAsDouble() - mark);
    if (remain > 0.0) {
        Message("Yield:<WaitForSecondsRealtime>");
        co_await Vantor::WaitForSecondsRealtime{static_cast<float>(remain)};
    }

    UpdateLoading();
    launchLogo = true;
    Message("Launch:<True>");
    Message("Yield:<" + sceneLogo.NameScene().Name() + ">");
    AsyncGlobal::StartCoroutine(UnloadCopy(sceneLogo), nullptr);
}

}  // namespace Quorvik::Engine
