/*
 * Runs each global service through its launch steps, with a log line before and after the hooks.
 * Awake calls the first hook at once, Start hands the next ones to the FirstFrame coroutine, and
 * the scene's WaitGlobal joins the services before their post-launch step. Duplicate compares a
 * service with the one the scene has registered for its type.
 */
#include "Runtime/Engine/App/Global/AppSceneGlobal.h"

#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Vantor/Core/SceneObject.h"

namespace Quorvik::Engine {

Vantor::Routine App::AppScene::Global::LaunchGlobal() {
    // Set before the first suspension, so the service counts as launched before this routine ends.
    isLaunch = true;
    co_await Vantor::NextFrame{};
}

std::string App::AppScene::Global::Name() const { return Dev::TypeName(typeid(*this)); }

bool App::AppScene::Global::Duplicate() const {
    Global* registered = nullptr;
    // An unregistered type, the registered service itself or a platform that is not runtime gives
    // false.
    return App::Scene() != nullptr && App::Scene()->TryGlobal(Type(), registered) && registered != this &&
           App::Platform().IsRuntime();
}

void App::AppScene::Global::Log(const std::string& text) const {
    if (auto* log = Dev::Log()) log->Message(Name(), text);
}

void App::AppScene::Global::Awake() {
    Vantor::Object::DontDestroyOnLoad(sceneObject());
    if (App::Platform().IsDebug() && Duplicate()) {
        if (auto* log = Dev::Log()) log->Error(Name(), "More than one of " + Name());
    }
    Log("Awake prepare:" + Name());
    AwakeGlobal();
    Log("Awake complete:" + Name());
}

void App::AppScene::Global::OnEnable() { Log("Vantor lifecycle enable:" + Name()); }

void App::AppScene::Global::OnDisable() { Log("Vantor lifecycle disable:" + Name()); }

void App::AppScene::Global::Start() { StartCoroutine(FirstFrame()); }

Vantor::Routine App::AppScene::Global::FirstFrame() {
    Log("PreLaunchGlobal prepare:" + Name());
    PreLaunchGlobal();
    Log("PreLaunchGlobal complete:" + Name());
    co_await Vantor::NextFrame{};
    Log("Launch prepare:" + Name());
    // Started, not awaited: the next log line can appear while the launch is still running.
    StartCoroutine(LaunchGlobal());
    Log("Launch complete:" + Name());
    // A service whose override never runs the base LaunchGlobal keeps the others waiting here.
    if (App::Scene() != nullptr) co_await App::Scene()->WaitGlobal();
    co_await Vantor::NextFrame{};
    Log("PostLaunch prepare:" + Name());
    PostLaunchGlobal();
    Log("PostLaunch complete:" + Name());
}

void App::AppScene::Global::OnDestroy() {
    if (Duplicate()) {
        if (auto* log = Dev::Log()) log->Error(Name(), "More than one of " + Name());
    }
    Log("Destroy prepare:" + Name());
    DestroyGlobal();
    Log("Destroy complete:" + Name());
}

}  // namespace Quorvik::Engine
