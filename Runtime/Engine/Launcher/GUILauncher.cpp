/*
 * Brings the interface scene from awake to launched, then passes frame callbacks on to static
 * events. Awake publishes the instance that the static getters read, and Start runs a routine that
 * waits for the global services, then polls the root canvases until all have started. The
 * launchGui flag gates everything after that: frame and focus events stay silent until it is set,
 * and disabling clears it.
 */
#include "Runtime/Engine/Launcher/GUILauncher.h"

#include "Runtime/Engine/App/Global/AppScene.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Frame/CustomYield.h"
#include "Vantor/Frame/Time.h"

namespace Quorvik::Engine {
namespace {

// Holds the current launcher: Awake sets it and OnDestroy clears it. The function-local static is
// built on first use, so it does not depend on static initialisation order.
Vantor::Ref<GUILauncher>& Instance() {
    static Vantor::Ref<GUILauncher> launcher;
    return launcher;
}

GUILauncher::CanvasProbe& Probe() {
    static GUILauncher::CanvasProbe probe;
    return probe;
}

// One real-time wait, made once and reset for each tick.
class RealtimeWait : public Vantor::CustomYield {
public:
    // Reset sets a new deadline from the present moment, so a reused wait measures from its last
    // Reset and not from its creation.
    explicit RealtimeWait(double seconds) : seconds(seconds) { Reset(); }
    void Reset() { due = Vantor::Time::realtimeSinceStartupAsDouble() + seconds; }
    bool keepWaiting() override { return Vantor::Time::realtimeSinceStartupAsDouble() < due; }

private:
    double seconds;
    double due = 0.0;
};

}  // namespace

Vantor::Event<float, float>& GUILauncher::OnUpdate() {
    static Vantor::Event<float, float> event;
    return event;
}
Vantor::Event<float, float>& GUILauncher::OnLateUpdate() {
    static Vantor::Event<float, float> event;
    return event;
}
Vantor::Event<float, float>& GUILauncher::OnPostUpdate() {
    static Vantor::Event<float, float> event;
    return event;
}
Vantor::Event<float, float>& GUILauncher::OnUserUpdate() {
    static Vantor::Event<float, float> event;
    return event;
}
Vantor::Event<bool>& GUILauncher::OnFocus() {
    static Vantor::Event<bool> event;
    return event;
}

GUILauncher* GUILauncher::Launcher() { return Instance().get(); }

void GUILauncher::SetCanvasProbe(CanvasProbe probe) { Probe() = std::move(probe); }

// Fills live even when it returns false; the result also demands a scene object that is active in
// the hierarchy, so the time and percent getters give 0 for a disabled launcher.
bool GUILauncher::Live(GUILauncher*& live) {
    live = Launcher();
    return live != nullptr && live->sceneObject() != nullptr && live->sceneObject()->activeInHierarchy();
}

float GUILauncher::TimeAwake() {
    GUILauncher* live = nullptr;
    return Live(live) ? live->timeAwake : 0.0f;
}
float GUILauncher::TimeLaunch() {
    GUILauncher* live = nullptr;
    return Live(live) ? live->timeLaunch : 0.0f;
}
float GUILauncher::PercentLaunch() {
    GUILauncher* live = nullptr;
    return Live(live) ? live->percentLaunch : 0.0f;
}

// With no launcher at all this finishes without waiting, so a game run without the interface scene
// is not held up.
Vantor::Routine GUILauncher::Wait() {
    // Asks the live launcher afresh each frame: a launcher gone ends the wait.
    while (Launcher() != nullptr && !Launcher()->launchGui) co_await Vantor::NextFrame{};
}

void GUILauncher::Message(const std::string& text) {
    if (auto* log = Dev::Log()) log->Message(*this, text);
}

void GUILauncher::Awake() {
    timeAwake = Vantor::Time::realtimeSinceStartup();
    Message("Awake");
    launchGui = false;
    Instance() = Vantor::Ref<GUILauncher>(this);
}

void GUILauncher::OnEnable() {
    Message("OnEnable");
    StopAllCoroutines();
}

void GUILauncher::Start() { StartCoroutine(LaunchRoutine()); }

Vantor::Routine GUILauncher::LaunchRoutine() {
    Message("Yield:<App:Scene:WaitGlobal>");
    if (App::AppScene* scene = App::Scene()) co_await scene->WaitGlobal();

    percentLaunch = 0.0f;
    // The roots are gathered once, so objects added to the scene later are not waited for. The
    // loop below skips entries that have become null in the meantime.
    std::vector<Vantor::Ref<Vantor::SceneObject>> roots;
    for (Vantor::SceneObject* root : sceneObject()->scene().GetRootObjects()) roots.emplace_back(root);
    co_await Vantor::NextFrame{};

    for (;;) {
        // Both counts restart each frame. With 1 of 4 canvases started the percentage is 0.25 and
        // the wait goes on; with no probe or no canvas, 0 equals 0 and the wait ends on the first
        // pass.
        int32_t canvases = 0;
        int32_t started = 0;
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
            bool done = false;
            if (!*it || !Probe() || !Probe()(it->get(), done)) continue;
            ++canvases;
            if (done) ++started;
        }
        percentLaunch = GameLauncher::Percent(started, canvases);
        launchGui = started == canvases;
        if (launchGui) break;
        co_await Vantor::NextFrame{};
    }

    percentLaunch = 1.0f;
    timeLaunch = Vantor::Time::realtimeSinceStartup();
    launchGui = true;
    Message("Launch:<True>");
    Message("Yield:<WaitForEndOfFrame>");
    co_await Vantor::NextFrame{};

    // Holds only when this scene is the first one loaded. When the game scene came first, it has
    // loaded this one itself and must not be loaded again. Frame events already flow during the
    // load, as launchGui is set.
    if (Vantor::SceneManager::sceneCount() > 0 && Vantor::SceneManager::GetSceneAt(0) == sceneObject()->scene()) {
        Message("Yield:<" + sceneGame.NameScene().Name() + ">");
        co_await sceneGame.Load();
    }
    StartCoroutine(UserRoutine());
}

// Ticks come a little over UserInterval apart, since one more frame passes after each wait. The
// deltas raised are those of the current frame, not the time since the last tick.
Vantor::Routine GUILauncher::UserRoutine() {
    RealtimeWait wait(UserInterval);
    while (launchGui) {
        co_await wait;
        wait.Reset();
        co_await Vantor::NextFrame{};
        OnUserUpdate().Raise(DateGlobal::DeltaTime(), DateGlobal::UnscaledDeltaTime());
    }
}

void GUILauncher::Update() {
    if (!launchGui) return;
    // The game clock's deltas: the unscaled one is capped after a stall, as the game's is.
    const float delta = DateGlobal::DeltaTime();
    const float unscaled = DateGlobal::UnscaledDeltaTime();
    OnUpdate().Raise(delta, unscaled);
    OnPostUpdate().Raise(delta, unscaled);
}

void GUILauncher::LateUpdate() {
    if (launchGui) OnLateUpdate().Raise(DateGlobal::DeltaTime(), DateGlobal::UnscaledDeltaTime());
}

void GUILauncher::OnApplicationFocus(bool focused) {
    if (launchGui) OnFocus().Raise(focused);
}

void GUILauncher::OnDisable() {
    Message("OnDisable");
    launchGui = false;
    StopAllCoroutines();
}

void GUILauncher::OnDestroy() {
    Message("OnDestroy");
    // Clears the holder only if it still points here, so a launcher that awoke later keeps its
    // place.
    if (Instance().get() == this) Instance().reset();
}

}  // namespace Quorvik::Engine
