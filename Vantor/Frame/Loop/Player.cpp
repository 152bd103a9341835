/*
 * Drives the application frame by frame and handles its shutdown and reset. Step and Run call
 * RunFrame, which reads the clock, sets the shared Time values and then runs the phases in a fixed
 * order, from queued work through fixed steps, updates and rendering to pending destroys. Platform
 * events go out through Lifecycle broadcasts and Application callbacks. A quit raised inside a
 * frame is only recorded, and the loop finishes it between frames. Once stopped, Step and Run
 * start no frame until Reset.
 */
#include "Vantor/Frame/Loop/Player.h"

#include <exception>
#include <string>
#include <vector>

#include "Vantor/Async/MainThread.h"
#include "Vantor/Async/Timers.h"
#include "Vantor/Core/Lifecycle.h"
#include "Vantor/Core/Object.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Frame/Loop/Application.h"
#include "Vantor/Frame/RoutineRunner.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Frame/TimeState.h"
#include "Vantor/Frame/VirtualClock.h"
#include "Vantor/Input/Input.h"
#include "Vantor/Physics/Physics.h"
#include "Vantor/Profiling/ProfilerRecorder.h"
#include "Vantor/Render/QualitySettings.h"
#include "Vantor/Tween/Tweens.h"
#include "Vantor/Resources/Addressables.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/GUI.h"
#include "Vantor/UI/LayoutRebuilder.h"

namespace Vantor {
namespace {

struct State {
    std::shared_ptr<Clock> clock = std::make_shared<VirtualClock>();
    std::function<void()> input;
    double last = 0.0;
    bool stopped = false;
    bool inFrame = false;
    bool runWhilePaused = false;
};

State& S() {
    // Allocated once and never freed, so the state outlives static destruction at exit.
    static State* s = new State;
    return *s;
}

// Logs whatever `f` throws and returns normally, so one failing phase or callback does not stop
// the steps after it.
template <class F>
void Guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::Log(LogType::Error, std::string(what) + " threw: " + e.what());
    } catch (...) {
        Debug::Log(LogType::Error, std::string(what) + " threw");
    }
}

}  // namespace

void Player::SetClock(std::shared_ptr<Clock> clock) {
    if (!clock) return;
    S().clock = std::move(clock);
    // Measures the next frame from the new clock's present reading; a value left from the old
    // clock would give a meaningless delta.
    S().last = S().clock->Now();
}

Clock& Player::clock() { return *S().clock; }
VirtualClock* Player::virtualClock() { return dynamic_cast<VirtualClock*>(S().clock.get()); }
void Player::SetRunWhilePaused(bool run) { S().runWhilePaused = run; }
void Player::SetInputHook(std::function<void()> hook) { S().input = std::move(hook); }
bool Player::stopped() { return S().stopped; }

void Player::RunFrame() {
    auto& s = S();
    auto& t = Time::Shared();
    s.inFrame = true;
    RoutineRunner::BeginFrame();
    double now = s.clock->NextFrame();
    double raw = now - s.last;
    // A clock that steps back yields a zero delta, so unscaledTime never decreases here.
    if (raw < 0.0) raw = 0.0;
    s.last = now;
    t.realtime = now;
    t.unscaledDeltaTime = raw;
    t.unscaledTime += raw;
    // The cap applies before the scale: a raw delta of 0.5 with a maximum of 0.1 and a scale of 2
    // gives a deltaTime of 0.2, while unscaledDeltaTime stays 0.5.
    double clamped = raw < t.maximumDeltaTime ? raw : t.maximumDeltaTime;
    t.deltaTime = clamped * t.timeScale;
    t.time += t.deltaTime;

    // The time values are complete by now, so actions, timers and scene loads already see this
    // frame's.
    Guarded("Main-thread action", [] { MainThread::Drain(); });
    Guarded("Timer", [now] { Timers::Tick(now); });
    Guarded("Scene load", [] { SceneManager::Tick(); });
    if (s.input) Guarded("Input hook", [&] { s.input(); });

    // Fixed steps catch fixedTime up with time, as many as fit.
    const double epsilon = 1e-9;
    // With steps of 0.02, fixedTime 0 and time 0.05, two steps run and the remaining 0.01 waits
    // for a later frame. The epsilon keeps rounding from delaying a step that is just due, and the
    // limit of 1000 bounds the work of one frame.
    for (int i = 0; i < 1000 && t.fixedTime + t.fixedDeltaTime <= t.time + epsilon; ++i) {
        t.fixedTime += t.fixedDeltaTime;
        t.inFixed = true;
        Lifecycle::RunFixedUpdate();
        Guarded("Physics", [] { Physics::Simulate(); });
        t.inFixed = false;
    }

    Lifecycle::RunStarts();
    Lifecycle::RunUpdate();
    Guarded("Tween", [] { Tweens::Tick(); });
    RoutineRunner::ResumeAfterUpdate();
    Lifecycle::RunLateUpdate();
    Guarded("Before-render callback", [] { Application::beforeRender.Invoke(); });
    Guarded("Canvas render", [] { Canvas::RenderCanvases(); });
    GUI::BeginPass();
    Lifecycle::RunGUI();
    GUI::EndPass();
    RoutineRunner::ResumeEndOfFrame();
    Object::ProcessPendingDestroys();
    ProfilerRecorder::SampleFrame(raw);
    // Raised last, so code running in the frame sees the number of frames finished before it.
    ++t.frameCount;
    s.inFrame = false;
}

void Player::Step(int32_t frames) {
    MainThread::Bind();
    if (!S().stopped) Application::SetPlaying(true);
    for (int32_t i = 0; i < frames; ++i) {
        // Checked before each frame: a pause raised during one ends the call early, where Run
        // would keep looping.
        if (S().stopped || (Application::isPaused() && !S().runWhilePaused)) return;
        RunFrame();
        if (Application::quitRequested()) {
            FinishQuit();
            return;
        }
    }
}

int32_t Player::Run(int32_t maxFrames) {
    MainThread::Bind();
    if (!S().stopped) Application::SetPlaying(true);
    for (int32_t n = 0; (maxFrames < 0 || n < maxFrames) && !S().stopped; ++n) {
        // Tested ahead of the pause, so a paused player can still quit.
        if (Application::quitRequested()) {
            FinishQuit();
            break;
        }
        if (Application::isPaused() && !S().runWhilePaused) {
            // Paused turns count toward maxFrames and advance the clock but not `last`, so the
            // first frame after resuming has the whole gap in its raw delta.
            S().clock->NextFrame();
            continue;
        }
        RunFrame();
    }
    // Catches a quit requested in the last permitted frame, after which the loop does not test
    // again.
    if (Application::quitRequested() && !S().stopped) FinishQuit();
    return Application::exitCode();
}

void Player::FinishQuit() {
    auto& s = S();
    if (s.stopped) return;
    // Set before the broadcast, so a quit handler that calls Player::Quit returns at once instead
    // of starting a second teardown.
    s.stopped = true;
    Lifecycle::BroadcastQuit();
    Guarded("Quitting callback", [] { Application::quitting.Invoke(); });
    // Tear everything down, persistent objects included.
    std::vector<Scene> scenes;
    for (int32_t i = 0; i < SceneManager::sceneCount(); ++i) scenes.push_back(SceneManager::GetSceneAt(i));
    if (SceneManager::PersistentScene().IsValid()) scenes.push_back(SceneManager::PersistentScene());
    for (Scene scene : scenes) {
        // Roots are gathered before any is destroyed, so the teardown does not alter the list
        // being walked; a Ref that has become null is skipped.
        std::vector<Ref<SceneObject>> roots;
        for (SceneObject* o : scene.GetRootObjects()) roots.emplace_back(o);
        for (auto& r : roots)
            if (SceneObject* o = r.get()) Object::DestroyImmediate(o);
    }
    Object::ProcessPendingDestroys();
    Application::SetPlaying(false);
}

void Player::Pause(bool paused) {
    if (Application::isPaused() == paused) return;
    // Stored before anyone is told, so handlers that read isPaused get the new value.
    Application::SetPaused(paused);
    Lifecycle::BroadcastPause(paused);
    Guarded("Pause callback", [paused] { Application::pauseChanged.Invoke(paused); });
}

void Player::Focus(bool focused) {
    if (Application::isFocused() == focused) return;
    Application::SetFocused(focused);
    Lifecycle::BroadcastFocus(focused);
    Guarded("Focus callback", [focused] { Application::focusChanged.Invoke(focused); });
}

void Player::LowMemory() {
    Lifecycle::BroadcastLowMemory();
    Guarded("Low-memory callback", [] { Application::lowMemory.Invoke(); });
}

void Player::OpenDeepLink(std::string url) {
    Application::SetAbsoluteURL(url);
    Guarded("Deep-link callback", [&url] { Application::deepLinkActivated.Invoke(url); });
}

void Player::Quit(int32_t exitCode) {
    Application::Quit(exitCode);
    // Inside a frame the teardown would destroy objects that the running phases still use, so it
    // is left to Step or Run.
    if (!S().inFrame) FinishQuit();
}

void Player::Reset() {
    MainThread::Bind();
    MainThread::Drain();  // leftovers run against the old state, which is still whole
    RoutineRunner::Reset();
    Physics::ResetContacts();
    Object::ResetAll();
    SceneManager::Reset();
    Templates::Reset();
    Addressables::Reset();
    QualitySettings::Reset();
    GUI::Reset();
    LayoutRebuilder::Reset();
    Timers::Reset();
    Tweens::Reset();
    Time::Reset();
    Input::Reset();
    Application::Reset();
    // Must follow Application::Reset, which sets playing to false.
    Application::SetPlaying(true);
    auto& s = S();
    s.clock = std::make_shared<VirtualClock>();
    s.input = nullptr;
    s.last = 0.0;
    s.stopped = false;
    s.inFrame = false;
    s.runWhilePaused = false;
}

}  // namespace Vantor
