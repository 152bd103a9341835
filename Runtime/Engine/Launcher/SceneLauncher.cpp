/*
 * Waits for the global services, then loads a scene additively either by itself (loadOnAwake) or
 * through LoadScene. Both ways share LoadRoutine.
 */
#include "Runtime/Engine/Launcher/SceneLauncher.h"


#include "Runtime/Engine/App/Global/AppScene.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Values/ValueText.h"

namespace Quorvik::Engine {

void SceneLauncher::Message(const std::string& text) {
    if (auto* log = Dev::Log()) log->Message(*this, text);
}

void SceneLauncher::Awake() { Message("Awake"); }

void SceneLauncher::Start() { StartCoroutine(FirstFrame()); }

void SceneLauncher::LoadScene() { StartCoroutine(LoadRoutine()); }

Vantor::Routine SceneLauncher::FirstFrame() {
    Message("Yield:<App:Scene:WaitGlobal>");
    // Without a global scene there is nothing to wait for, and the start goes on.
    if (App::AppScene* global = App::Scene()) co_await global->WaitGlobal();
    Message("Game:<Start>");
    co_await Vantor::NextFrame{};
    if (loadOnAwake) co_await LoadRoutine();
}

Vantor::Routine SceneLauncher::LoadRoutine() {
    Message("Yield:<WaitForEndOfFrame>");
    // The delay starts counting only after the current frame has ended.
    co_await Vantor::WaitForEndOfFrame{};
    Message("Yield:<" + ValueText::Float(delay) + ">");
    co_await Vantor::WaitForSeconds{delay};
    // A copy: a second load routine runs beside this one with its own record.
    SceneName load = scene;
    Message("Yield:<" + load.Name() + ">");
    co_await load.SceneAsyncAdditive();
    if (unloadOnComplete) {
        // The own scene goes last, once the awaited load is over. Its name is read from the
        // object, so no field has to repeat it.
        SceneName self(sceneObject()->scene().name());
        Message("Yield:<" + self.Name() + ">");
        co_await self.SceneAsyncUnload();
    }
}

}  // namespace Quorvik::Engine
